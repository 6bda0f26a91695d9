#pragma once
// Repository interface of a sheet kept as two lists per declaration, chosen by a Boolean
// `segunda` (the rural statement's `exterior`: false Brazil, true abroad). The store caches
// both lists of a declaration together and they share one sort mode; otherwise every
// operation is that of IRepositorioLista on the chosen list. A family declares
//
//   class IRepositorioBensAR : public IRepositorioListaDupla<BemAR, IIteratorBensAR> {};

#include <memory>

#include "model/comum/IdDeclaracao.h"

template <typename T, typename IIterator>
class IRepositorioListaDupla {
public:
    using Entidade = T;
    using Iterador = IIterator;

    virtual ~IRepositorioListaDupla() = default;

    // The live iterator over the chosen list, in the sort mode `ordem` (Ordem.h).
    virtual std::shared_ptr<IIterator> Recuperar(const IdDeclaracaoPtr& id, bool segunda, int ordem) = 0;
    virtual void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<T> item, bool segunda) = 0;
    virtual void Excluir(const IdDeclaracaoPtr& id, T* item, bool segunda) = 0;
    virtual void Atualizar(const IdDeclaracaoPtr& id, T* item, bool segunda) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id, bool segunda) = 0;
    virtual void Ordenar(const IdDeclaracaoPtr& id, bool segunda, int ordem) = 0;
};
