#pragma once

#include <memory>

#include "model/pendencias/Pendencia.h"
#include "model/rural/rebanho/IRepositorioRebanhoAR.h"

class CadastroRebanhoAR {
public:
    explicit CadastroRebanhoAR(std::shared_ptr<IRepositorioRebanhoAR> repositorio) : repositorio_(std::move(repositorio)) {}

    // The side's rows, each carrying its side's Pais.
    std::shared_ptr<IIteratorRebanhoAR> Recuperar(const IdDeclaracaoPtr& id, bool exterior);
    void Salvar(const IdDeclaracaoPtr& id, bool exterior) { repositorio_->Salvar(id, exterior); }

    // The Brazil rows numbered from 1, then the abroad rows numbered from 1; the side held
    // before is held again afterwards.
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);

private:
    std::shared_ptr<IRepositorioRebanhoAR> repositorio_;
};
