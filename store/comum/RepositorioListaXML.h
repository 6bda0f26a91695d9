#pragma once
// A list sheet's repository over the declaration document: the family's repository interface
// (IRepositorioLista) served by one ListaXML. A family's repository is its description:
//
//   class RepositorioBemXML : public RepositorioListaXML<IRepositorioBem, ColecaoBens, FabricaBem> {
//   public:
//       explicit RepositorioBemXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
//   };

#include <memory>

#include "store/comum/ListaXML.h"

template <typename IRepositorio, typename Colecao, typename Fabrica>
class RepositorioListaXML : public IRepositorio {
public:
    using T = typename IRepositorio::Entidade;
    using Iterador = typename IRepositorio::Iterador;

    RepositorioListaXML(std::shared_ptr<IRepositorioKIRUXML> raiz, const DescricaoListaXML& descricao)
        : lista_(std::move(raiz), descricao)
    {
    }

    void SetIgnorarErros(bool) override {}
    bool GetIgnorarErros() const override { return false; }
    std::shared_ptr<Iterador> Recuperar(const IdDeclaracaoPtr& id, int ordem) override { return lista_.Recuperar(id, ordem); }
    bool Selecionar(const IdDeclaracaoPtr& id) override { return lista_.Selecionar(id); }
    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<T> item) override { lista_.Incluir(id, std::move(item)); }
    void Excluir(const IdDeclaracaoPtr& id, T* item) override { lista_.Excluir(id, item); }
    void Salvar(const IdDeclaracaoPtr& id) override { lista_.Salvar(id); }
    void Atualizar(const IdDeclaracaoPtr& id, T*) override { lista_.Atualizar(id); }
    void Ordenar(const IdDeclaracaoPtr& id, int ordem) override { lista_.Ordenar(id, ordem); }

    // The cache has changes not yet written into the document.
    bool Modificado() const { return lista_.Modificado(); }

protected:
    ListaXML<Colecao, Fabrica>& Lista() { return lista_; }

private:
    ListaXML<Colecao, Fabrica> lista_;
};
