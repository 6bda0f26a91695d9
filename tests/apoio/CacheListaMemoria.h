#pragma once
// The in-memory store of one cached list, shared by the in-memory repositories: saved copies by
// owner (a declaration's identifier, or the identifier plus the list's name) and one cache
// (ListaCache) holding one owner's list at a time, reloaded from the saved copy when another
// owner is asked for. Edits, insertions and deletions reach the saved copy only on Gravar.
// A list whose iterator keeps an order-number counter saves and reloads it with its items.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/comum/ListaCache.h"

template <typename T, typename Colecao>
class CacheListaMemoria {
public:
    // Makes the cache hold the owner's list; true when it had to be loaded.
    bool Garantir(const std::string& dono)
    {
        if (Detem(dono)) return false;
        std::vector<std::unique_ptr<T>> itens;
        for (const T& item : salvos_[dono]) itens.push_back(std::make_unique<T>(item));
        cache_.Carregar(std::move(itens));
        if constexpr (TemContador) cache_.Iterador()->SetUltimoNroOrdem(contadores_[dono]);
        dono_ = dono;
        ++carregamentos_;
        return true;
    }

    bool Detem(const std::string& dono) const { return dono_ == dono; }

    // Drops the cached list, unsaved changes included; the next Garantir loads again.
    void Esquecer()
    {
        cache_.Limpar();
        dono_.reset();
    }

    // Copies the cache, in document order, over its owner's saved copy.
    void Gravar()
    {
        std::vector<T>& salvo = salvos_[dono_.value()];
        salvo.clear();
        for (const auto& item : cache_.Mestre()) salvo.push_back(*item);
        if constexpr (TemContador) contadores_[dono_.value()] = cache_.Iterador()->GetUltimoNroOrdem();
    }

    ListaCache<T, Colecao>& Lista() { return cache_; }
    const std::vector<T>& Salvo(const std::string& dono) { return salvos_[dono]; }
    bool TemSalvo(const std::string& dono) const { return salvos_.count(dono) != 0; }
    void DefinirSalvo(const std::string& dono, std::vector<T> itens) { salvos_[dono] = std::move(itens); }
    int Carregamentos() const { return carregamentos_; }
    // The order-number counter the last Gravar wrote for the owner (lists that keep one).
    int32_t ContadorSalvo(const std::string& dono) { return contadores_[dono]; }

private:
    static constexpr bool TemContador = requires(typename Colecao::Interface& i) { i.SetUltimoNroOrdem(i.GetUltimoNroOrdem()); };

    ListaCache<T, Colecao> cache_;
    std::optional<std::string> dono_;  // none before the first load
    std::map<std::string, std::vector<T>> salvos_;
    std::map<std::string, int32_t> contadores_;
    int carregamentos_ = 0;
};
