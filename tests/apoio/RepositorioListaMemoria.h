#pragma once
// In-memory implementation of any list repository (IRepositorioLista), with the store's
// observable semantics: one cache per repository holding one declaration at a time, reloaded
// from the saved copy when another declaration is asked for; the same live iterator for every
// retrieval; sort modes; edits, insertions and deletions reach the saved copy only on Salvar;
// deleting, updating or saving a declaration the cache does not hold raises the store's message.
//
//   auto repositorio = std::make_shared<RepositorioListaMemoria<IRepositorioBem, ColecaoBens>>("Bens");

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/erros/Excecoes.h"
#include "tests/apoio/CacheListaMemoria.h"

template <typename IRepositorio, typename Colecao>
class RepositorioListaMemoria : public IRepositorio {
public:
    using T = typename IRepositorio::Entidade;
    using Iterador = typename IRepositorio::Iterador;

    // plural names the family in the messages ("Bens").
    explicit RepositorioListaMemoria(std::string plural) : plural_(std::move(plural)) {}

    void SetIgnorarErros(bool) override {}
    bool GetIgnorarErros() const override { return false; }

    std::shared_ptr<Iterador> Recuperar(const IdDeclaracaoPtr& id, int ordem) override
    {
        cache_.Garantir(id->IDDeclaracao());
        cache_.Lista().AplicarOrdem(ordem);
        return cache_.Lista().Iterador();
    }

    bool Selecionar(const IdDeclaracaoPtr&) override { return true; }

    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<T> item) override
    {
        cache_.Garantir(id->IDDeclaracao());
        cache_.Lista().Incluir(std::move(item));
    }

    void Excluir(const IdDeclaracaoPtr& id, T* item) override
    {
        Exigir(id, "Excluir");
        cache_.Lista().Excluir(item);
    }

    void Atualizar(const IdDeclaracaoPtr& id, T*) override { Exigir(id, "Atualizar"); }

    void Salvar(const IdDeclaracaoPtr& id) override
    {
        Exigir(id, "Salvar");
        cache_.Gravar();
    }

    void Ordenar(const IdDeclaracaoPtr& id, int ordem) override
    {
        cache_.Garantir(id->IDDeclaracao());
        cache_.Lista().AplicarOrdem(ordem);
    }

    // What the last Salvar wrote for the declaration, in document order.
    const std::vector<T>& Salvo(const std::string& identificador) { return cache_.Salvo(identificador); }
    // How many times the cache was loaded from the saved copies.
    int Carregamentos() const { return cache_.Carregamentos(); }
    // The order-number counter the last Salvar wrote for the declaration (lists that keep one).
    int32_t ContadorSalvo(const std::string& identificador) { return cache_.ContadorSalvo(identificador); }

private:
    void Exigir(const IdDeclaracaoPtr& id, const std::string& operacao) const
    {
        if (!cache_.Detem(id->IDDeclaracao()))
            throw ERepositorioXMLError("Repositório XML - " + operacao + " " + plural_ + " antes de Recuperar " + plural_);
    }

    std::string plural_;
    CacheListaMemoria<T, Colecao> cache_;
};
