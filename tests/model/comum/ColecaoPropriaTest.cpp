/*
 * Tests that ColecaoPropria owns its items: copy assignment builds separate copies,
 * self-assignment keeps the items, and move assignment takes over the same objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/comum/ColecaoPropria.h"

namespace {

struct Item {
    int valor = 0;
};

// Builds an owning collection with one heap item per value, in the order given.
ColecaoPropria<Item> Colecao(std::initializer_list<int> valores)
{
    ColecaoPropria<Item> colecao;
    for (int valor : valores) colecao.Incluir(std::make_unique<Item>(Item{valor}));
    return colecao;
}

}  // namespace

TEST(ColecaoPropria, AtribuicaoCopiaOuTomaOsItens)
{
    const ColecaoPropria<Item> origem = Colecao({1, 2});
    ColecaoPropria<Item> destino = Colecao({9});
    destino = origem;
    ASSERT_EQ(destino.Quantidade(), 2);
    EXPECT_EQ(destino.Obter(1)->valor, 2);
    // Different addresses show that each item was copied, not shared.
    EXPECT_NE(destino.Obter(0), origem.Obter(0));  // its own copies
    // Self-assignment must keep both items rather than clear the collection.
    destino = destino;
    EXPECT_EQ(destino.Quantidade(), 2);

    ColecaoPropria<Item> movida = Colecao({5, 6, 7});
    Item* primeiro = movida.Obter(0);
    destino = std::move(movida);
    ASSERT_EQ(destino.Quantidade(), 3);
    // After the move, the destination holds the very object that was first in the source.
    EXPECT_EQ(destino.Obter(0), primeiro);
}
