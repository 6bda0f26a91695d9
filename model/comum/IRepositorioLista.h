#pragma once
// Repository interface of a sheet that holds a list: declared by the model, implemented by the
// store. The key comes first; entities handed out belong to the repository's cache: an entity
// given to Incluir passes to the cache, Excluir frees the one it removes, and Atualizar marks
// the cache changed after the caller edited an entity in place. A family declares its own
// interface as `class IRepositorioBem : public IRepositorioLista<Bem, IIteratorBem> {};`.

#include <memory>

#include "model/comum/IdDeclaracao.h"

template <typename T, typename IIterator>
class IRepositorioLista {
public:
    using Entidade = T;
    using Iterador = IIterator;

    virtual ~IRepositorioLista() = default;

    // Without effect in the sheet repositories (the getter answers false).
    virtual void SetIgnorarErros(bool ignorar) = 0;
    virtual bool GetIgnorarErros() const = 0;
    // The live iterator over the declaration's list, in the sort mode `ordem` (Ordem.h).
    virtual std::shared_ptr<IIterator> Recuperar(const IdDeclaracaoPtr& id, int ordem) = 0;
    // Opens the declaration; false on any failure.
    virtual bool Selecionar(const IdDeclaracaoPtr& id) = 0;
    virtual void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<T> item) = 0;
    virtual void Excluir(const IdDeclaracaoPtr& id, T* item) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id) = 0;
    virtual void Atualizar(const IdDeclaracaoPtr& id, T* item) = 0;
    virtual void Ordenar(const IdDeclaracaoPtr& id, int ordem) = 0;
};
