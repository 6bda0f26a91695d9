#pragma once
// The collection behind every sheet iterator: navigation over a list of items (entity pointers,
// or shared keys) that it shares with its owner. A repository hands out one collection over its
// cached view, so callers see later insertions, deletions and re-orderings (a live view); a
// collection built over a list nobody else holds simply owns it.
//
// Interface is the family's iterator interface (IIteratorLista<Item> plus, say, Localizar); the
// operations below implement it whether or not that interface declares positional access.
// Families add their search on top, with LocalizarOuLancar or LocalizarPrimeiro.
//
// The items of a list read from a document may be made on first use (Adiar): until then the
// collection knows only how many there are.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/comum/IIteratorLista.h"
#include "model/erros/Excecoes.h"

template <typename Item, typename InterfaceIterador = IIteratorLista<Item>>
class ColecaoLista : public InterfaceIterador {
public:
    using Interface = InterfaceIterador;
    using Lista = std::vector<Item>;

    // A null list counts as an empty one.
    explicit ColecaoLista(std::shared_ptr<const Lista> lista)
        : lista_(lista ? std::move(lista) : std::make_shared<const Lista>()) {}
    ColecaoLista(const ColecaoLista&) = delete;
    ColecaoLista& operator=(const ColecaoLista&) = delete;

    // The owner makes the items on first use: until then Quantidade answers `quantidade`, and
    // any other access first runs `fazer`, which fills the shared list. No function: nothing
    // waits to be made.
    void Adiar(int quantidade, std::function<void()> fazer)
    {
        quantidadeAdiada_ = quantidade;
        fazer_ = std::move(fazer);
    }

    Item Primeiro() const { return Obter(0); }
    Item Ultimo() const { return Obter(Quantidade() - 1); }

    Item Proximo(const Item& item) const
    {
        const int i = IndiceDe(item);
        return (i >= 0 && i + 1 < Quantidade()) ? Itens()[i + 1] : Item{};
    }

    Item Anterior(const Item& item) const
    {
        const int i = IndiceDe(item);
        return i > 0 ? Itens()[i - 1] : Item{};
    }

    bool TemProximo(const Item& item) const
    {
        const int i = IndiceDe(item);
        return i >= 0 && i + 1 < Quantidade();
    }

    bool TemAnterior(const Item& item) const { return IndiceDe(item) > 0; }

    int Quantidade() const { return fazer_ ? quantidadeAdiada_ : static_cast<int>(lista_->size()); }

    // Items are distinct, so a walk's next step is found at the last position or right after
    // it without searching the whole list (a walk stays linear).
    int IndiceDe(const Item& item) const
    {
        const Lista& lista = Itens();
        for (size_t i = ultimo_; i < lista.size() && i <= ultimo_ + 1; ++i)
            if (lista[i] == item) return Lembrar(i);
        for (size_t i = 0; i < lista.size(); ++i)
            if (lista[i] == item) return Lembrar(i);
        return -1;
    }

    Item Obter(int posicao) const
    {
        const Lista& lista = Itens();
        if (posicao < 0 || posicao >= static_cast<int>(lista.size()))
            throw EIndiceInvalido("Índice fora dos limites da lista (" + std::to_string(posicao) + ")");
        return lista[static_cast<size_t>(posicao)];
    }

    const Lista& Itens() const
    {
        if (fazer_) {
            std::function<void()> fazer;
            fazer.swap(fazer_);
            fazer();
        }
        return *lista_;
    }

protected:
    // The family's search: none for an empty list; otherwise the first item, from the first,
    // that satisfies the predicate; when none does, raises Excecao with the message.
    template <typename Excecao, typename Predicado>
    Item LocalizarOuLancar(Predicado&& predicado, const std::string& mensagem) const
    {
        if (Itens().empty()) return Item{};
        for (const Item& item : Itens())
            if (predicado(*item)) return item;
        throw Excecao(mensagem);
    }

    // The first item, from the first, that satisfies the predicate; none when no item does.
    template <typename Predicado>
    Item LocalizarPrimeiro(Predicado&& predicado) const
    {
        for (const Item& item : Itens())
            if (predicado(*item)) return item;
        return Item{};
    }

private:
    int Lembrar(size_t posicao) const
    {
        ultimo_ = posicao;
        return static_cast<int>(posicao);
    }

    std::shared_ptr<const Lista> lista_;
    mutable size_t ultimo_ = 0;  // where the last item was found
    mutable std::function<void()> fazer_;
    int quantidadeAdiada_ = 0;
};
