#pragma once
// Repository of the titular's twelve months. The collection stays the store's: callers edit its
// records in place, then save.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "model/rendpf/ColecaoRendimentosPF.h"

class IRepositorioRendPF {
public:
    virtual ~IRepositorioRendPF() = default;

    // Without effect (the getter answers false).
    virtual bool GetIgnorarErros() const = 0;
    virtual void SetIgnorarErros(bool ignorar) = 0;
    virtual std::shared_ptr<ColecaoRendimentosPF> Recuperar(const IdDeclaracaoPtr& id) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id) = 0;
};
