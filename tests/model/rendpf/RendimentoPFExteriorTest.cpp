/*
 * Tests one month record and the collection that holds them. The dependants' deduction must be a
 * multiple of 106. Each amount has its own pending checks, reported in a fixed order with its
 * field label and the month as item number. Lookup by month returns the first record that matches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/erros/Excecoes.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/PendenciaTeste.h"

namespace {

// The sheet name that every pending item of a month record carries.
const char* const Ficha = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
// The same text serves as the thrown exception's message and as the pending item's message.
const char* const MensagemDeducao = "O valor mensal para cada dependente é R$106,00. Corrija o valor informado.";

}  // namespace

TEST(RendimentoPFExterior, DeducaoDeDependentesEmMultiplosDe106)
{
    // Zeros of either sign, negative multiples and 2120000000 (106 × 20000000) pass. So does
    // 106.000000000001, which shows an offset of about 1e-12 from a multiple is tolerated.
    for (double valido : {0.0, -0.0, 106.0, 212.0, -106.0, -212.0, 2120000000.0, 106.000000000001})
        EXPECT_NO_THROW(RendimentoPFExterior::ValidarDeducaoDependentes(valido)) << valido;

    // In contrast, 1e-7 fails even though it is that close to zero. NaN and infinity are rejected
    // as well.
    const double invalidos[] = {
        100, 106.5, -100, 1e12, 1e-7, 0.5,
        2147483680,  // a multiple of 106 beyond the 32-bit range
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    };
    for (double invalido : invalidos) {
        // EsperarExcecao alone would not say which value failed, so the trace prints it.
        SCOPED_TRACE(invalido);
        EsperarExcecao<EErroKiru>([&] { RendimentoPFExterior::ValidarDeducaoDependentes(invalido); }, MensagemDeducao);
    }
}

TEST(RendimentoPFExterior, PendenciasDeUmMes)
{
    RendimentoPFExterior mes;
    ListaPendencias lista;
    // A default record has all amounts at zero and yields nothing.
    mes.VerificarPendencias(lista, 5);
    EXPECT_TRUE(lista.empty());

    // A negative deduction that is not a multiple gets one item from each check.
    mes.SetDeducaoDependentes(-100);
    mes.VerificarPendencias(lista, 5);
    // The multiple check comes first, then the sign check.
    EXPECT_EQ(lista, (ListaPendencias{Erro(Ficha, "Dependentes", MensagemDeducao, 5), Erro(Ficha, "Dependentes", "Valor negativo", 5)}));

    // Every amount, in its order and with its label.
    RendimentoPFExterior todos;
    todos.SetRendPF(-1);
    todos.SetRendExterior(0.001);
    todos.SetPrevidenciaOficial(-1);
    todos.SetDeducaoDependentes(-106);
    todos.SetPensaoAlimenticia(-1);
    todos.SetLivroCaixa(1e11);
    todos.SetCarneLeao(-1);
    lista.clear();
    todos.VerificarPendencias(lista, 1);
    const ListaPendencias esperadas = {
        Erro(Ficha, "RendPF", "Valor negativo", 1),
        Erro(Ficha, "RendExterior", "Parte fracionária com mais de dois dígitos", 1),
        Erro(Ficha, "PrevOficial", "Valor negativo", 1),
        Erro(Ficha, "Dependentes", "Valor negativo", 1),
        Erro(Ficha, "Pensao", "Valor negativo", 1),
        Erro(Ficha, "LivroCaixa", "Valor informado excede o tamanho do campo", 1),
        Erro(Ficha, "CarneLeao", "Valor negativo", 1),
    };
    EXPECT_EQ(lista, esperadas);
}

// Records are held by pointer, so the expected results are compared by address.
TEST(ColecaoRendimentosPF, RecuperarPorMes)
{
    RendimentoPFExterior jan, fev, fev2;
    jan.SetMes(1);
    fev.SetMes(2);
    fev2.SetMes(2);
    auto lista = std::make_shared<std::vector<RendimentoPFExterior*>>(std::vector<RendimentoPFExterior*>{&jan, &fev, &fev2});
    ColecaoRendimentosPF colecao(lista);
    EXPECT_EQ(colecao.RecuperarPorMes(1), &jan);
    // fev and fev2 share a month, and the lookup stops at the first in list order.
    EXPECT_EQ(colecao.RecuperarPorMes(2), &fev);  // the first with the month
    EXPECT_EQ(colecao.RecuperarPorMes(3), nullptr);
    EXPECT_EQ(colecao.GetLista().size(), 3u);
    EXPECT_TRUE(colecao.GetCPFDependentes().empty());

    RendimentoPFExterior fora;
    // A record that is not in the list has no next record and gives null instead of raising.
    EXPECT_EQ(colecao.Proximo(&fora), nullptr);
    EXPECT_FALSE(colecao.TemProximo(&fora));

    ColecaoRendimentosPF vazia(std::make_shared<std::vector<RendimentoPFExterior*>>());
    // An empty collection raises on lookup and on Primeiro, instead of returning null.
    EXPECT_THROW(vazia.RecuperarPorMes(1), EIndiceInvalido);
    EXPECT_THROW(vazia.Primeiro(), EIndiceInvalido);
}
