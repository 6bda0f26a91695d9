#pragma once
// In-memory implementation of a two-list repository (IRepositorioListaDupla), with the store's
// observable semantics: both lists of one declaration cached together and reloaded from the
// saved copies when another declaration is asked for; one live iterator per list; one sort
// mode for both; edits, insertions and deletions reach the saved copy of a list only on its
// Salvar; deleting, updating or saving for a declaration the cache does not hold raises the
// store's message, which names the list.
//
//   RepositorioListaDuplaMemoria<IRepositorioBensAR, ColecaoBensAR> bens("Bens Rurais Brasil", "Bens Rurais Exterior");

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/erros/Excecoes.h"
#include "tests/apoio/CacheListaMemoria.h"

template <typename IRepositorio, typename Colecao>
class RepositorioListaDuplaMemoria : public IRepositorio {
public:
    using T = typename IRepositorio::Entidade;
    using Iterador = typename IRepositorio::Iterador;

    // Each list's name in the messages ("Bens Rurais Brasil").
    RepositorioListaDuplaMemoria(std::string primeira, std::string segunda) : nomes_{std::move(primeira), std::move(segunda)} {}

    std::shared_ptr<Iterador> Recuperar(const IdDeclaracaoPtr& id, bool segunda, int ordem) override
    {
        Garantir(id);
        AplicarOrdem(ordem);
        return caches_[segunda].Lista().Iterador();
    }

    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<T> item, bool segunda) override
    {
        Garantir(id);
        caches_[segunda].Lista().Incluir(std::move(item));
    }

    void Excluir(const IdDeclaracaoPtr& id, T* item, bool segunda) override
    {
        Exigir(id, "Excluir", segunda);
        caches_[segunda].Lista().Excluir(item);
    }

    void Atualizar(const IdDeclaracaoPtr& id, T*, bool segunda) override { Exigir(id, "Atualizar", segunda); }

    void Salvar(const IdDeclaracaoPtr& id, bool segunda) override
    {
        Exigir(id, "Salvar", segunda);
        caches_[segunda].Gravar();
    }

    void Ordenar(const IdDeclaracaoPtr& id, bool, int ordem) override
    {
        Garantir(id);
        AplicarOrdem(ordem);
    }

    // What the last Salvar of the list wrote for the declaration, in document order.
    const std::vector<T>& Salvo(const std::string& identificador, bool segunda) { return caches_[segunda].Salvo(identificador); }
    // Puts records in the saved copy of a list, as a document read from disk would have them.
    void DefinirSalvo(const std::string& identificador, bool segunda, std::vector<T> itens)
    {
        caches_[segunda].DefinirSalvo(identificador, std::move(itens));
    }
    // How many times the cache was loaded from the saved copies (both lists count once).
    int Carregamentos() const { return caches_[0].Carregamentos(); }

private:
    void Garantir(const IdDeclaracaoPtr& id)
    {
        for (auto& cache : caches_) cache.Garantir(id->IDDeclaracao());
    }

    void AplicarOrdem(int ordem)
    {
        for (auto& cache : caches_) cache.Lista().AplicarOrdem(ordem);
    }

    void Exigir(const IdDeclaracaoPtr& id, const std::string& operacao, bool segunda) const
    {
        const std::string& nome = nomes_[segunda];
        if (!caches_[segunda].Detem(id->IDDeclaracao()))
            throw ERepositorioXMLError("Repositório XML - " + operacao + " " + nome + " antes de Recuperar " + nome);
    }

    std::array<std::string, 2> nomes_;
    std::array<CacheListaMemoria<T, Colecao>, 2> caches_;
};
