#pragma once
// A sheet kept as two lists (IRepositorioListaDupla: the rural statement's Brazil and abroad
// lists) over the declaration document: one ListaXML per list, each with its own container,
// cache kind and messages. Retrieving or sorting one list makes the cache hold both lists of
// the declaration, in one sort mode. Each list keeps its own modified mark, so a save of one
// list never hides unsaved changes of the other: both are written before another declaration
// opens and when the repository goes.
//
//   class RepositorioBensARXML : public RepositorioListaDuplaXML<IRepositorioBensAR, ColecaoBensAR, FabricaBemAR> {
//   public:
//       explicit RepositorioBensARXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
//   };

#include <memory>

#include "store/comum/ListaXML.h"

template <typename IRepositorio, typename Colecao, typename Fabrica>
class RepositorioListaDuplaXML : public IRepositorio {
public:
    using T = typename IRepositorio::Entidade;
    using Iterador = typename IRepositorio::Iterador;

    RepositorioListaDuplaXML(const std::shared_ptr<IRepositorioKIRUXML>& raiz, const DescricaoListaXML& primeira,
                             const DescricaoListaXML& segunda)
        : primeira_(raiz, primeira), segunda_(raiz, segunda)
    {
    }

    // The chosen list is loaded first, so a failure carries its message.
    std::shared_ptr<Iterador> Recuperar(const IdDeclaracaoPtr& id, bool segunda, int ordem) override
    {
        std::shared_ptr<Iterador> iterador = Lista(segunda).Recuperar(id, ordem);
        Lista(!segunda).Recuperar(id, ordem);
        return iterador;
    }

    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<T> item, bool segunda) override
    {
        Lista(segunda).Incluir(id, std::move(item));
    }

    void Excluir(const IdDeclaracaoPtr& id, T* item, bool segunda) override { Lista(segunda).Excluir(id, item); }
    void Atualizar(const IdDeclaracaoPtr& id, T*, bool segunda) override { Lista(segunda).Atualizar(id); }
    void Salvar(const IdDeclaracaoPtr& id, bool segunda) override { Lista(segunda).Salvar(id); }

    void Ordenar(const IdDeclaracaoPtr& id, bool segunda, int ordem) override
    {
        Lista(segunda).Ordenar(id, ordem);
        Lista(!segunda).Ordenar(id, ordem);
    }

    // The list has changes not yet written into the document.
    bool Modificado(bool segunda) const { return segunda ? segunda_.Modificado() : primeira_.Modificado(); }

private:
    ListaXML<Colecao, Fabrica>& Lista(bool segunda) { return segunda ? segunda_ : primeira_; }

    ListaXML<Colecao, Fabrica> primeira_;
    ListaXML<Colecao, Fabrica> segunda_;
};
