#pragma once
// The twelve months of the rural activity in Brazil: created by the store with the rural
// section, never added or removed.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"

class IRepositorioReceitasDespesasAR {
public:
    virtual ~IRepositorioReceitasDespesasAR() = default;

    // The live iterator over the declaration's month rows.
    virtual std::shared_ptr<IIteratorReceitasDespesasAR> Recuperar(const IdDeclaracaoPtr& id) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id) = 0;
};
