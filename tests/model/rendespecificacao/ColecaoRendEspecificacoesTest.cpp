/*
 * Tests the collection over a shared vector of specification-line pointers: navigation by
 * identity, index access with range checks, and the order-number counter that hands out new keys.
 * The lines live in the test, and the collection only holds pointers to them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "model/erros/Excecoes.h"
#include "model/rendespecificacao/ColecaoRendEspecificacoes.h"

namespace {

// Builds a line whose only set field is its key.
RendEspecificacao Linha(int32_t chave)
{
    RendEspecificacao linha;
    linha.SetChave(chave);
    return linha;
}

}  // namespace

TEST(ColecaoRendEspecificacoes, NavegacaoEPosicoes)
{
    RendEspecificacao a = Linha(1), b = Linha(2), deOutraLista = Linha(1);
    ColecaoRendEspecificacoes colecao(std::make_shared<std::vector<RendEspecificacao*>>(std::vector<RendEspecificacao*>{&a, &b}));
    EXPECT_EQ(colecao.Anterior(&a), nullptr);
    EXPECT_FALSE(colecao.TemAnterior(&a));
    EXPECT_EQ(colecao.Proximo(&a), &b);
    // Position is found by pointer, not by key: a line with key 1 that is not in the list gives
    // -1.
    EXPECT_EQ(colecao.IndiceDe(&deOutraLista), -1);
    EXPECT_EQ(colecao.Obter(1), &b);
    // Index 2 is past the two-element list; on the empty list even index 0, Primeiro and Ultimo
    // throw.
    EXPECT_THROW(colecao.Obter(2), EIndiceInvalido);

    ColecaoRendEspecificacoes vazia(std::make_shared<std::vector<RendEspecificacao*>>());
    EXPECT_THROW(vazia.Primeiro(), EIndiceInvalido);
    EXPECT_THROW(vazia.Ultimo(), EIndiceInvalido);
    EXPECT_THROW(vazia.Obter(0), EIndiceInvalido);
    EXPECT_EQ(vazia.GetUltimoNroOrdem(), 0);
}

TEST(ColecaoRendEspecificacoes, ProximoNumeroDeOrdemNuncaRepeteChave)
{
    // The next number is one above the larger of the stored counter and the highest key. Counter 5
    // with keys {1,2} gives 6, counter 0 with {3,7,2} gives 8, and a key of -5 leaves counter 2 to
    // give 3. The result is stored, so a second call gives one more.
    const struct {
        const char* caso;
        int32_t ultimo;
        std::vector<int32_t> chaves;
        int32_t proximo;
    } casos[] = {
        {"lista nova", 0, {}, 1},
        {"linhas excluídas não voltam", 5, {1, 2}, 6},
        {"contador atrás das linhas", 0, {3, 7, 2}, 8},
        {"chaves negativas", 2, {-5}, 3},
    };
    for (const auto& caso : casos) {
        std::vector<RendEspecificacao> linhas;
        for (int32_t chave : caso.chaves) linhas.push_back(Linha(chave));
        auto lista = std::make_shared<std::vector<RendEspecificacao*>>();
        for (auto& linha : linhas) lista->push_back(&linha);
        ColecaoRendEspecificacoes colecao(lista);
        colecao.SetUltimoNroOrdem(caso.ultimo);
        EXPECT_EQ(colecao.RecuperarProximoNumeroOrdem(), caso.proximo) << caso.caso;
        EXPECT_EQ(colecao.GetUltimoNroOrdem(), caso.proximo) << caso.caso;
        EXPECT_EQ(colecao.RecuperarProximoNumeroOrdem(), caso.proximo + 1) << caso.caso;
    }
}

TEST(ColecaoRendEspecificacoes, NumerosDeOrdemEsgotados)
{
    ColecaoRendEspecificacoes colecao(std::make_shared<std::vector<RendEspecificacao*>>());
    // From max-1 the counter yields max once; the next request throws EIndiceInvalido instead of
    // wrapping, and the counter stays at max.
    colecao.SetUltimoNroOrdem(std::numeric_limits<int32_t>::max() - 1);
    EXPECT_EQ(colecao.RecuperarProximoNumeroOrdem(), std::numeric_limits<int32_t>::max());
    EXPECT_THROW(colecao.RecuperarProximoNumeroOrdem(), EIndiceInvalido);
    EXPECT_EQ(colecao.GetUltimoNroOrdem(), std::numeric_limits<int32_t>::max());
}
