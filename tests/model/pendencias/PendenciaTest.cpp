/*
 * Tests VerificarCampo, which runs a check and records an error or warning exception as a pending
 * item for the given sheet, field and item. Any other exception escapes VerificarCampo, and
 * Pendencia::Create with no exception yields an empty warning.
 */
#include <gtest/gtest.h>

#include "model/pendencias/Pendencia.h"

TEST(Pendencia, ErroOuAvisoConformeAExcecao)
{
    ListaPendencias lista;
    VerificarCampo(lista, "Dependentes", "Nome do Dependente", 3, [] { throw EErroKiru("Nome em branco"); });
    VerificarCampo(lista, "Dependentes", "CPF do Dependente", 3, [] { throw EAvisoKiru("CPF repetido"); });
    VerificarCampo(lista, "Dependentes", "Data", 3, [] {});
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_TRUE(lista[0].EhErro);
    EXPECT_EQ(lista[0].Mensagem, "Nome em branco");
    EXPECT_EQ(lista[0].Item, 3);
    EXPECT_EQ(lista[0].Ficha, "Dependentes");
    EXPECT_FALSE(lista[1].EhErro);
    EXPECT_EQ(lista[1].Campo, "CPF do Dependente");
}

TEST(Pendencia, OutrasExcecoesEncerramAVarredura)
{
    ListaPendencias lista;
    // ECpfInvalido satisfies EXPECT_THROW as an EInvalido. Neither exception in this test is
    // recorded, so the list stays empty.
    EXPECT_THROW(VerificarCampo(lista, "F", "C", 0, [] { throw ECpfInvalido("x"); }), EInvalido);
    EXPECT_THROW(VerificarCampo(lista, "F", "C", 0, [] { throw ENaturezaOcupacaoEspolio("x"); }),
                 ENaturezaOcupacaoEspolio);
    EXPECT_TRUE(lista.empty());
}

TEST(Pendencia, SemExcecaoFicaAviso)
{
    const Pendencia p = Pendencia::Create(nullptr, "Identificação do Contribuinte", "Nome", 0);
    EXPECT_FALSE(p.EhErro);
    EXPECT_TRUE(p.Mensagem.empty());
    EXPECT_EQ(p.Item, 0);
}
