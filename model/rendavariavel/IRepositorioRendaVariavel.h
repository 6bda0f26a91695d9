#pragma once
// Repository of the variable-income statement: declared by the model, implemented by the store.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"

class IRepositorioRendaVariavel {
public:
    virtual ~IRepositorioRendaVariavel() = default;

    // The declaration's months: the same collection on every call (the repository's cache).
    virtual std::shared_ptr<ColecaoRendaVariavel> Recuperar(const IdDeclaracaoPtr& id) = 0;
    // Writes the twelve months and saves the document.
    virtual void Salvar(const IdDeclaracaoPtr& id) = 0;
};
