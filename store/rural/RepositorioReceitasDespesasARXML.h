#pragma once
// The months of the rural activity in Brazil in the declaration document: container RDsAR of
// the Brazil section, always the twelve months, cache kind 13. Changes reach the document only
// through Salvar.

#include <memory>

#include "model/rural/receitas/ColecaoReceitasDespesasAR.h"
#include "model/rural/receitas/IRepositorioReceitasDespesasAR.h"
#include "store/comum/ListaXML.h"
#include "store/rural/FabricaReceitaDespesaAR.h"

class RepositorioReceitasDespesasARXML : public IRepositorioReceitasDespesasAR {
public:
    explicit RepositorioReceitasDespesasARXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    std::shared_ptr<IIteratorReceitasDespesasAR> Recuperar(const IdDeclaracaoPtr& id) override;
    void Salvar(const IdDeclaracaoPtr& id) override { meses_.Salvar(id); }

private:
    ListaXML<ColecaoReceitasDespesasAR, FabricaReceitaDespesaAR> meses_;
};
