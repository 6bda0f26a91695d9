#pragma once
// The cursor behind the three table iterators. It borrows the list it walks: it keeps the
// list alive through its shared owner, but neither copies nor changes the list or its rows.

#include "model/erros/Excecoes.h"
#include "model/tabelas/IIteratorCursor.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class Linha>
class ColecaoCursor : public IIteratorCursor<Linha> {
public:
    using Lista = typename IIteratorCursor<Linha>::Lista;

    explicit ColecaoCursor(std::shared_ptr<const Lista> lista) : lista_(std::move(lista)) {}

    const Linha* Proximo() override
    {
        if (posicao_ < 0 || posicao_ >= Quantidade()) {
            char mensagem[64];
            std::snprintf(mensagem, sizeof mensagem, "Índice de lista fora dos limites (%d)", posicao_);
            throw EIndiceInvalido(mensagem);
        }
        return (*lista_)[static_cast<size_t>(posicao_++)];
    }
    bool TemProximo() const override { return posicao_ < Quantidade(); }
    void SetPosicao(int posicao) override { posicao_ = posicao; }
    int Quantidade() const override { return static_cast<int>(lista_->size()); }
    const Lista& GetLista() const override { return *lista_; }

private:
    std::shared_ptr<const Lista> lista_;
    int posicao_ = 0;
};
