/*
 * Tests ColecaoBens, a view over a vector of Bem pointers that it shares with its caller.
 * Navigation and IndiceDe find items by pointer identity, not by code, so two assets with the same
 * code stay distinct. Localizar finds items by exact code. Index access, lookup and the sort key
 * are checked against out-of-range positions and empty lists. The last test shows that each call
 * reads the shared vector as it is at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/bens/ColecaoBens.h"

namespace {

// Fixture with three assets where a and c share code "11", so a lookup by code and a lookup by
// identity give different answers.
struct Lista {
    Bem a, b, c;
    // The test keeps its own handle on the vector so it can rewrite the list after the collection
    // has been built.
    std::shared_ptr<std::vector<Bem*>> itens = std::make_shared<std::vector<Bem*>>();
    // Members are initialized in declaration order, so itens already exists when colecao takes it.
    ColecaoBens colecao{itens};

    Lista()
    {
        a.SetCodigo("11");
        b.SetCodigo("21");
        c.SetCodigo("11");
        *itens = {&a, &b, &c};
    }
};

}  // namespace

TEST(ColecaoBens, NavegaPorIdentidade)
{
    Lista l;
    Bem fora;
    EXPECT_EQ(l.colecao.Primeiro(), &l.a);
    EXPECT_EQ(l.colecao.Ultimo(), &l.c);
    EXPECT_EQ(l.colecao.Proximo(&l.a), &l.b);
    EXPECT_EQ(l.colecao.Proximo(&l.c), nullptr);
    EXPECT_EQ(l.colecao.Anterior(&l.b), &l.a);
    EXPECT_EQ(l.colecao.Anterior(&l.a), nullptr);
    EXPECT_TRUE(l.colecao.TemProximo(&l.b));
    EXPECT_FALSE(l.colecao.TemProximo(&l.c));
    EXPECT_TRUE(l.colecao.TemAnterior(&l.c));
    EXPECT_FALSE(l.colecao.TemAnterior(&l.a));
    EXPECT_EQ(l.colecao.IndiceDe(&l.c), 2);
    EXPECT_EQ(l.colecao.Obter(1), &l.b);
    EXPECT_EQ(l.colecao.Quantidade(), 3);

    // An asset that is not in the list (even one equal to a listed one) is not found.
    fora.SetCodigo("11");
    EXPECT_EQ(l.colecao.Proximo(&fora), nullptr);
    EXPECT_EQ(l.colecao.Anterior(&fora), nullptr);
    EXPECT_FALSE(l.colecao.TemProximo(&fora));
    EXPECT_FALSE(l.colecao.TemAnterior(&fora));
    EXPECT_EQ(l.colecao.IndiceDe(&fora), -1);
    EXPECT_EQ(l.colecao.IndiceDe(nullptr), -1);
}

TEST(ColecaoBens, PosicaoForaDaListaLevantaErroDeIndice)
{
    Lista l;
    // Valid positions are 0..2 here; both 3 and -1 raise EIndiceInvalido rather than returning
    // null.
    EXPECT_THROW(l.colecao.Obter(3), EIndiceInvalido);
    EXPECT_THROW(l.colecao.Obter(-1), EIndiceInvalido);

    ColecaoBens vazia(std::make_shared<std::vector<Bem*>>());
    // On an empty list Primeiro and Ultimo throw, while Proximo and Anterior at the ends of a
    // filled list return null.
    EXPECT_THROW(vazia.Primeiro(), EIndiceInvalido);
    EXPECT_THROW(vazia.Ultimo(), EIndiceInvalido);
    EXPECT_THROW(vazia.Obter(0), EIndiceInvalido);
    EXPECT_EQ(vazia.Quantidade(), 0);
}

TEST(ColecaoBens, LocalizarPorCodigo)
{
    Lista l;
    EXPECT_EQ(l.colecao.Localizar("11"), &l.a);  // the first of two with the code
    EXPECT_EQ(l.colecao.Localizar("21"), &l.b);
    try {
        // "1" is a prefix of the stored "11" but does not match, and the error message carries the
        // code that was asked for.
        l.colecao.Localizar("1");
        FAIL() << "sem exceção";
    } catch (const Ekiru& e) {
        EXPECT_STREQ(e.what(), "Bem com código 1 não encontrado.");
    }
    EXPECT_THROW(l.colecao.Localizar("11 "), Ekiru);  // exact text

    ColecaoBens vazia(std::make_shared<std::vector<Bem*>>());
    // A miss on an empty collection returns null, whereas a miss on a filled one throws Ekiru.
    EXPECT_EQ(vazia.Localizar("11"), nullptr);
}

TEST(ColecaoBens, ChaveDeOrdenacaoEhOCodigoNumerico)
{
    const struct {
        const char* codigo;
        long long chave;
    } casos[] = {{"21", 21}, {"03", 3}, {"x", 0}, {"", 0}, {"1a", 0}, {"-2", -2}};
    for (const auto& caso : casos) {
        Bem bem;
        bem.SetCodigo(caso.codigo);
        EXPECT_EQ(ColecaoBens::ChaveOrdenacao(bem), caso.chave) << caso.codigo;
    }
}

// The live list changes under the collection between two steps of a walk.
TEST(ColecaoBens, NavegaAposMudancasNaLista)
{
    Lista l;
    EXPECT_EQ(l.colecao.IndiceDe(&l.c), 2);
    *l.itens = {&l.c, &l.a};  // re-ordered, one item gone
    // The index is recomputed from the current vector: c moved from 2 to 0, and b, now removed,
    // gives -1.
    EXPECT_EQ(l.colecao.IndiceDe(&l.c), 0);
    EXPECT_EQ(l.colecao.Proximo(&l.c), &l.a);
    EXPECT_EQ(l.colecao.IndiceDe(&l.b), -1);
    l.itens->clear();
    EXPECT_EQ(l.colecao.IndiceDe(&l.a), -1);
    EXPECT_FALSE(l.colecao.TemProximo(&l.a));
}
