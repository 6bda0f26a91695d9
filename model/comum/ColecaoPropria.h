#pragma once
// A list collection that owns its items: the sub-lists an entity holds (instalments, reduction
// lines, sales of a currency) and the lists a retrieval hands over to its caller. Navigation is
// ColecaoLista's (by identity; EIndiceInvalido past the end). The items live as long as the
// collection; copying a collection copies its items, assigning one frees the items it held.
//
//   using ColecaoPrazoVCReal = ColecaoPropria<PrazoVC>;
//   ColecaoPrazoVCReal prazos;
//   prazos.Incluir(std::make_unique<PrazoVC>());

#include <memory>
#include <utility>
#include <vector>

#include "model/comum/ColecaoLista.h"

template <typename T, typename InterfaceIterador = IIteratorLista<T*>>
class ColecaoPropria : public ColecaoLista<T*, InterfaceIterador> {
public:
    ColecaoPropria() : ColecaoPropria(std::make_shared<std::vector<T*>>()) {}

    // Takes the items over, in the list's order (null entries are skipped).
    explicit ColecaoPropria(std::vector<std::unique_ptr<T>> itens) : ColecaoPropria()
    {
        for (auto& item : itens) Incluir(std::move(item));
    }

    ColecaoPropria(const ColecaoPropria& outra) : ColecaoPropria()
    {
        for (const T* item : outra.GetLista()) Incluir(std::make_unique<T>(*item));
    }

    ColecaoPropria(ColecaoPropria&& outra) : ColecaoPropria() { Trocar(outra); }

    ColecaoPropria& operator=(const ColecaoPropria& outra)
    {
        if (this == &outra) return *this;
        std::vector<std::unique_ptr<T>> copias;
        for (const T* item : outra.GetLista()) copias.push_back(std::make_unique<T>(*item));
        visao_->clear();
        donos_.clear();
        for (auto& item : copias) Incluir(std::move(item));
        return *this;
    }

    ColecaoPropria& operator=(ColecaoPropria&& outra)
    {
        if (this != &outra) {
            visao_->clear();
            donos_.clear();
            Trocar(outra);
        }
        return *this;
    }

    // Appends the item and takes it over; null is not added.
    T* Incluir(std::unique_ptr<T> item)
    {
        if (!item) return nullptr;
        T* ponteiro = item.get();
        donos_.push_back(std::move(item));
        visao_->push_back(ponteiro);
        return ponteiro;
    }

    // The items in the order they were added.
    const std::vector<T*>& GetLista() const { return this->Itens(); }

private:
    explicit ColecaoPropria(std::shared_ptr<std::vector<T*>> visao)
        : ColecaoLista<T*, InterfaceIterador>(visao), visao_(std::move(visao)) {}

    void Trocar(ColecaoPropria& outra)
    {
        visao_->swap(*outra.visao_);
        donos_.swap(outra.donos_);
    }

    std::shared_ptr<std::vector<T*>> visao_;
    std::vector<std::unique_ptr<T>> donos_;
};
