#pragma once
// The cached list of one sheet, kept by its repository (the store's, or a test's in memory):
//  - the master list owns the entities, in document order followed by insertions;
//  - the view holds the same entities in the current sort order (Ordem.h);
//  - one iterator (the family's collection) runs over the view and is handed out by every
//    retrieval, so callers see later changes through it.
// Sorting by code uses the collection's static ChaveOrdenacao(entity) -> long long when it has one;
// a family without it keeps the list's order in that mode.
//
// A list read from a document may have its entities made on first use (CarregarAdiado): the
// iterator's count is known at once, and the first other use of the iterator or the cache makes
// them, leaving the cache as Carregar would have.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/comum/Ordem.h"

template <typename T, typename Colecao>
class ListaCache {
public:
    using Interface = typename Colecao::Interface;

    ListaCache() : visao_(std::make_shared<std::vector<T*>>()), iterador_(std::make_shared<Colecao>(visao_)) {}
    ~ListaCache()
    {
        // An iterator kept after the cache sees an empty list.
        NadaAdiado();
        visao_->clear();
    }
    ListaCache(const ListaCache&) = delete;
    ListaCache& operator=(const ListaCache&) = delete;

    std::shared_ptr<Interface> Iterador() const { return iterador_; }
    const std::vector<std::unique_ptr<T>>& Mestre() const
    {
        Fazer();
        return mestre_;
    }
    int Ordem() const { return ordem_; }

    // Frees every entity and empties both lists; the sort mode stays.
    void Limpar()
    {
        ler_ = nullptr;
        NadaAdiado();
        visao_->clear();
        mestre_.clear();
    }

    // Replaces the content by the entities read from the document, in document order.
    void Carregar(std::vector<std::unique_ptr<T>> itens)
    {
        Limpar();
        mestre_ = std::move(itens);
        CopiarMestreParaVisao();
    }

    using Leitura = std::function<std::vector<std::unique_ptr<T>>()>;

    // The same, with the `quantidade` entities that `ler` makes on first use.
    void CarregarAdiado(int quantidade, Leitura ler)
    {
        Limpar();
        ler_ = std::move(ler);
        iterador_->Adiar(quantidade, [this] { Fazer(); });
    }

    // Makes the entities now when they still wait to be made.
    void Fazer() const
    {
        if (!ler_) return;
        Leitura ler;
        ler.swap(ler_);
        NadaAdiado();
        mestre_ = ler();
        CopiarMestreParaVisao();
    }

    // The cache takes the entity over; a list sorted by code is sorted again.
    T* Incluir(std::unique_ptr<T> item)
    {
        Fazer();
        T* ponteiro = item.get();
        mestre_.push_back(std::move(item));
        visao_->push_back(ponteiro);
        AplicarOrdem(Ordem::Atual);
        return ponteiro;
    }

    // Removes the entity from both lists and frees it; false when the cache does not hold it.
    bool Excluir(const T* item)
    {
        Fazer();
        auto it = std::find_if(mestre_.begin(), mestre_.end(), [&](const auto& p) { return p.get() == item; });
        if (it == mestre_.end()) return false;
        visao_->erase(std::remove(visao_->begin(), visao_->end(), item), visao_->end());
        mestre_.erase(it);
        return true;
    }

    void AplicarOrdem(int ordem)
    {
        if (ordem == Ordem::Atual) ordem = ordem_;
        if (ordem == Ordem::Documento && ordem_ == Ordem::Documento) return;
        Fazer();
        ordem_ = ordem;
        if (ordem == Ordem::Documento) {
            CopiarMestreParaVisao();
        } else if (ordem == Ordem::Codigo) {
            if constexpr (requires(const T& t) { Colecao::ChaveOrdenacao(t); }) {
                // Each item's key once per sort (it parses the code), not once per comparison.
                std::vector<std::pair<long long, T*>> chaves;
                chaves.reserve(visao_->size());
                for (T* item : *visao_) chaves.emplace_back(Colecao::ChaveOrdenacao(*item), item);
                std::stable_sort(chaves.begin(), chaves.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                for (size_t i = 0; i < chaves.size(); ++i) (*visao_)[i] = chaves[i].second;
            }
        }
    }

private:
    static constexpr bool Adiavel = requires(Colecao& c) { c.Adiar(0, nullptr); };

    void NadaAdiado() const
    {
        if constexpr (Adiavel) iterador_->Adiar(0, nullptr);
    }

    void CopiarMestreParaVisao() const
    {
        visao_->clear();
        for (const auto& item : mestre_) visao_->push_back(item.get());
    }

    mutable std::vector<std::unique_ptr<T>> mestre_;
    mutable Leitura ler_;  // the entities still to be made
    std::shared_ptr<std::vector<T*>> visao_;
    std::shared_ptr<Colecao> iterador_;
    int ordem_ = Ordem::Documento;
};
