#pragma once
// The cursor behind the three table iterators. It borrows the rows it walks: it keeps them
// alive through their shared owner, but neither copies nor changes the list or its rows.

#include "model/erros/Excecoes.h"
#include "model/tabelas/IIteratorCursor.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Rows whose list is built only when first needed; their number is known before.
template <class Linha>
class FonteLinhas {
public:
    using Lista = typename IIteratorCursor<Linha>::Lista;

    virtual ~FonteLinhas() = default;
    virtual int Quantidade() const = 0;
    // Builds the rows on the first call; later calls return the same list.
    virtual const Lista& Linhas() const = 0;
};

template <class Linha>
class ColecaoCursor : public IIteratorCursor<Linha> {
public:
    using Lista = typename IIteratorCursor<Linha>::Lista;

    explicit ColecaoCursor(std::shared_ptr<const Lista> lista) : lista_(std::move(lista)) {}
    explicit ColecaoCursor(std::shared_ptr<const FonteLinhas<Linha>> fonte) : fonte_(std::move(fonte)) {}

    const Linha* Proximo() override
    {
        if (posicao_ < 0 || posicao_ >= Quantidade()) {
            char mensagem[64];
            std::snprintf(mensagem, sizeof mensagem, "Índice de lista fora dos limites (%d)", posicao_);
            throw EIndiceInvalido(mensagem);
        }
        return Itens()[static_cast<size_t>(posicao_++)];
    }
    bool TemProximo() const override { return posicao_ < Quantidade(); }
    void SetPosicao(int posicao) override { posicao_ = posicao; }
    int Quantidade() const override { return lista_ ? static_cast<int>(lista_->size()) : fonte_->Quantidade(); }
    const Lista& GetLista() const override { return Itens(); }

private:
    const Lista& Itens() const
    {
        if (!lista_)
            lista_ = std::shared_ptr<const Lista>(fonte_, &fonte_->Linhas());
        return *lista_;
    }

    std::shared_ptr<const FonteLinhas<Linha>> fonte_;
    mutable std::shared_ptr<const Lista> lista_; // once known
    int posicao_ = 0;
};
