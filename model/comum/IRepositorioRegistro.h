#pragma once
// Repository interface of a sheet that holds one record per declaration (identification, estate
// administrator, spouse): the record is cached by the store; callers edit it in place and save.

#include "model/comum/IdDeclaracao.h"

template <typename T>
class IRepositorioRegistro {
public:
    using Entidade = T;

    virtual ~IRepositorioRegistro() = default;

    // The declaration's cached record, loaded when needed.
    virtual T* Recuperar(const IdDeclaracaoPtr& id) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id) = 0;
    // Opens the declaration; false on any failure.
    virtual bool Selecionar(const IdDeclaracaoPtr& id) = 0;
};
