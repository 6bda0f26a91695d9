#pragma once
// Repository of the two income lists of a declaration; `tipo` 0 is the titular's list, 1 the
// dependants'. Entities given to Incluir pass to the cache; Excluir frees the one it removes.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "model/rendpj/IIteratorRendPJ.h"

class IRepositorioRendPJ {
public:
    static constexpr int Titular = 0;
    static constexpr int Dependentes = 1;

    virtual ~IRepositorioRendPJ() = default;

    virtual std::shared_ptr<IIteratorRendPJ> Recuperar(const IdDeclaracaoPtr& id, int tipo) = 0;
    virtual void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, int tipo) = 0;
    virtual void Excluir(const IdDeclaracaoPtr& id, RendPJ* rend, int tipo) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id, int tipo) = 0;
};
