#pragma once
// The herds of both sides in the declaration document: container RebanhosAR of each rural
// section, always the five kinds of animal, cache kinds 12 (Brazil) and 35 (abroad). The side
// last asked for is the one held (GetTipoCache); the other side's rows stay cached with their
// unsaved changes, so asking for it again gives them back and its Salvar still works. Changes
// reach the document only through Salvar.

#include <memory>

#include "model/rural/rebanho/ColecaoRebanhoAR.h"
#include "model/rural/rebanho/IRepositorioRebanhoAR.h"
#include "store/comum/ListaXML.h"
#include "store/rural/FabricaRebanhoAR.h"

class RepositorioRebanhoARXML : public IRepositorioRebanhoAR {
public:
    explicit RepositorioRebanhoARXML(const std::shared_ptr<IRepositorioKIRUXML>& raiz);

    int GetTipoCache() const override { return exterior_ ? TipoCacheExterior : TipoCacheBrasil; }
    std::shared_ptr<IIteratorRebanhoAR> Recuperar(const IdDeclaracaoPtr& id, bool exterior) override;
    void Salvar(const IdDeclaracaoPtr& id, bool exterior) override;

private:
    ListaXML<ColecaoRebanhoAR, FabricaRebanhoAR>& Lado(bool exterior) { return exterior ? externo_ : brasil_; }

    ListaXML<ColecaoRebanhoAR, FabricaRebanhoAR> brasil_;
    ListaXML<ColecaoRebanhoAR, FabricaRebanhoAR> externo_;
    bool exterior_ = false;
};
