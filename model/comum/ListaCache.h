#pragma once
// The cached list of one sheet, kept by its repository (the store's, or a test's in memory):
//  - the master list owns the entities, in document order followed by insertions;
//  - the view holds the same entities in the current sort order (Ordem.h);
//  - one iterator (the family's collection) runs over the view and is handed out by every
//    retrieval, so callers see later changes through it.
// Sorting by code uses the collection's static ChaveOrdenacao(entity) -> long when it has one;
// a family without it keeps the list's order in that mode.

#include <algorithm>
#include <memory>
#include <vector>

#include "model/comum/Ordem.h"

template <typename T, typename Colecao>
class ListaCache {
public:
    using Interface = typename Colecao::Interface;

    ListaCache() : visao_(std::make_shared<std::vector<T*>>()), iterador_(std::make_shared<Colecao>(visao_)) {}
    ~ListaCache() { visao_->clear(); }  // an iterator kept after the cache sees an empty list
    ListaCache(const ListaCache&) = delete;
    ListaCache& operator=(const ListaCache&) = delete;

    std::shared_ptr<Interface> Iterador() const { return iterador_; }
    const std::vector<std::unique_ptr<T>>& Mestre() const { return mestre_; }
    int Ordem() const { return ordem_; }

    // Frees every entity and empties both lists; the sort mode stays.
    void Limpar()
    {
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

    // The cache takes the entity over; a list sorted by code is sorted again.
    T* Incluir(std::unique_ptr<T> item)
    {
        T* ponteiro = item.get();
        mestre_.push_back(std::move(item));
        visao_->push_back(ponteiro);
        AplicarOrdem(Ordem::Atual);
        return ponteiro;
    }

    // Removes the entity from both lists and frees it; false when the cache does not hold it.
    bool Excluir(const T* item)
    {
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
        ordem_ = ordem;
        if (ordem == Ordem::Documento) {
            CopiarMestreParaVisao();
        } else if (ordem == Ordem::Codigo) {
            if constexpr (requires(const T& t) { Colecao::ChaveOrdenacao(t); }) {
                std::stable_sort(visao_->begin(), visao_->end(), [](const T* a, const T* b) {
                    return Colecao::ChaveOrdenacao(*a) < Colecao::ChaveOrdenacao(*b);
                });
            }
        }
    }

private:
    void CopiarMestreParaVisao()
    {
        visao_->clear();
        for (const auto& item : mestre_) visao_->push_back(item.get());
    }

    std::vector<std::unique_ptr<T>> mestre_;
    std::shared_ptr<std::vector<T*>> visao_;
    std::shared_ptr<Colecao> iterador_;
    int ordem_ = Ordem::Documento;
};
