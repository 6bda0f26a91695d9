/*
 * Tests the exempt and non-taxable income record. It covers setters that cut amounts to cents and
 * descriptions to 60 characters, the total and its derived parts, and the line-7 limit. It also
 * covers the order of pending items and a registry that keeps one record per declaration. Items
 * are compared in full against lists built with Erro from the sheet name and field labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/rendisentos/CadastroRendIsentosNaoTributaveis.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/RepositorioRendIsentosNaoTributaveisMemoria.h"

namespace {
// The label has a double space after "Parcela" and must match exactly.
const std::string Ficha = RendIsentosNaoTributaveis::Ficha;
const std::string Aposentadoria =
    "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante com 65 Anos ou mais";
}  // namespace

TEST(RendIsentosNaoTributaveis, SettersCortamCentavosExcetoDependentes)
{
    RendIsentosNaoTributaveis r;
    // 10.999 becomes 10.99 and -3.456 becomes -3.45, so the cut truncates toward zero rather than
    // rounding; the dependants' setter keeps 10.999.
    r.SetIsentoLucros(10.999);
    r.SetAvisoOutros(-3.456);
    r.SetRendDependentes(10.999);
    EXPECT_DOUBLE_EQ(r.GetIsentoLucros(), 10.99);
    EXPECT_DOUBLE_EQ(r.GetAvisoOutros(), -3.45);
    EXPECT_DOUBLE_EQ(r.GetRendDependentes(), 10.999);
    // The description keeps its first 60 characters: 20 a and 40 b.
    r.SetIsentoDescricao(std::string(20, 'a') + std::string(60, 'b'));
    EXPECT_EQ(r.GetIsentoDescricao(), std::string(20, 'a') + std::string(40, 'b'));
    // The accented character past position 60 is dropped together with the rest of the tail.
    r.SetIsentoDescricao(std::string(70, 'x') + "é");
    EXPECT_EQ(r.GetIsentoDescricao(), std::string(60, 'x'));
}

TEST(RendIsentosNaoTributaveis, TotalSomaTodasAsLinhas)
{
    RendIsentosNaoTributaveis r;
    double esperado = 0;
    // The fourteen setters receive i*100 for i from 1 to 14 in the listed order, so the four Aviso
    // setters get 1100 to 1400; adding the dependants' 1500 gives the full total.
    int i = 1;
    for (auto setter :
         {&RendIsentosNaoTributaveis::SetIsentoLucros, &RendIsentosNaoTributaveis::SetIsentoIndenizacao,
          &RendIsentosNaoTributaveis::SetIsentoPeculio, &RendIsentosNaoTributaveis::SetIsentoAposentadoria,
          &RendIsentosNaoTributaveis::SetIsentoPoupanca, &RendIsentosNaoTributaveis::SetIsentoPensao,
          &RendIsentosNaoTributaveis::SetIsentoPatrimonio, &RendIsentosNaoTributaveis::SetIsentoOutros,
          &RendIsentosNaoTributaveis::SetIsentoBolsa, &RendIsentosNaoTributaveis::SetIsentoSocio,
          &RendIsentosNaoTributaveis::SetAvisoUnico, &RendIsentosNaoTributaveis::SetAvisoMoeda,
          &RendIsentosNaoTributaveis::SetAvisoPequeno, &RendIsentosNaoTributaveis::SetAvisoOutros}) {
        (r.*setter)(i * 100.0);
        esperado += i * 100.0;
        ++i;
    }
    r.SetRendDependentes(1500);
    esperado += 1500;
    EXPECT_DOUBLE_EQ(r.CalcularTotal(), esperado);
    // Without the statements, line 04 is the typed amounts only and line 06 is 0.
    EXPECT_DOUBLE_EQ(r.CalcularGCIsento(), 1100 + 1200 + 1300 + 1400);
    EXPECT_DOUBLE_EQ(r.CalcularResultadoNaoTributavelAR(), 0);
    // The holder's total is the full total minus the dependants' 1500.
    EXPECT_DOUBLE_EQ(r.CalcularTotalIsentoTitular(), esperado - 1500);
}

TEST(RendIsentosNaoTributaveis, TitularNuncaNegativo)
{
    RendIsentosNaoTributaveis r;
    // 500 - 200 = 300 for the total, while the holder's share of -200 is floored at 0.
    r.SetRendDependentes(500);
    r.SetIsentoLucros(-200);
    EXPECT_DOUBLE_EQ(r.CalcularTotal(), 300);
    EXPECT_DOUBLE_EQ(r.CalcularTotalIsentoTitular(), 0);
}

TEST(RendIsentosNaoTributaveis, LimiteDaLinha7)
{
    const struct {
        double valor;
        ListaPendencias esperadas;
    } casos[] = {
        {13754.00, {}},
        {13754.01, {Erro(Ficha, Aposentadoria, "O valor da linha 7 não pode ser superior a R$13.754,00.", 0)}},
        {-10, {Erro(Ficha, Aposentadoria, "Valor negativo", 0)}},
    };
    for (const auto& caso : casos) {
        RendIsentosNaoTributaveis r;
        r.SetIsentoAposentadoria(caso.valor);
        ListaPendencias lista;
        r.VerificarPendencias(lista);
        EXPECT_EQ(lista, caso.esperadas) << caso.valor;
        EXPECT_DOUBLE_EQ(r.CalcularTotal(), caso.valor);  // counted in full, also above the limit
    }
}

TEST(RendIsentosNaoTributaveis, PendenciasNaOrdemDaFicha)
{
    RendIsentosNaoTributaveis r;
    // The dependants' -1 is overwritten below by 1.234. The expected items follow the sheet's own
    // order (Indenização, Lucros, Moeda, Patrimônio, Dependentes), not the order of the setter
    // calls.
    r.SetRendDependentes(-1);
    r.SetIsentoPatrimonio(-1);
    r.SetIsentoLucros(-1);
    r.SetIsentoIndenizacao(-1);
    r.SetAvisoMoeda(-1);
    r.SetRendDependentes(1.234);  // not cut by its setter: the check sees three decimals
    ListaPendencias lista;
    r.VerificarPendencias(lista);
    // The Indenizações label ends with a trailing space that must match.
    EXPECT_EQ(lista, (ListaPendencias{
                         Erro(Ficha,
                              "Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por "
                              "Acidente de Trabalho; e FGTS ",
                              "Valor negativo", 0),
                         Erro(Ficha, "Lucros e Dividendos Recebidos", "Valor negativo", 0),
                         Erro(Ficha, "Moeda Estrangeira em Espécie", "Valor negativo", 0),
                         Erro(Ficha,
                              "Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade "
                              "Conjugal ou da Unidade Familiar",
                              "Valor negativo", 0),
                         Erro(Ficha, "Rendimento Isento Recebidos pelos Dependentes",
                              "Parte fracionária com mais de dois dígitos", 0),
                     }));
}

TEST(CadastroRendIsentosNaoTributaveis, RegistroPorDeclaracaoSalvoERecuperado)
{
    auto repositorio = std::make_shared<RepositorioRendIsentosNaoTributaveisMemoria>();
    CadastroRendIsentosNaoTributaveis cadastro(repositorio);
    const auto a = std::make_shared<IdDeclaracao>("11144477735");
    const auto b = std::make_shared<IdDeclaracao>("22233344405");

    RendIsentosNaoTributaveis* r = cadastro.RecuperarRendIsentosNaoTributaveis(a);
    EXPECT_EQ(r->GetIdDeclaracao(), a);
    r->SetIsentoPoupanca(-5);
    cadastro.SalvarRendIsentosNaoTributaveis(a);
    // A second declaration gets its own zeroed record, so -5 stays with a.
    EXPECT_DOUBLE_EQ(cadastro.RecuperarRendIsentosNaoTributaveis(b)->GetIsentoPoupanca(), 0);

    ListaPendencias lista;
    // Items are checked for a only; its -5 is reported once.
    cadastro.VerificarPendencias(a, lista);
    EXPECT_EQ(lista, (ListaPendencias{Erro(Ficha, "Rendimentos de Cadernetas de Poupança e Letras Hipotecárias",
                                           "Valor negativo", 0)}));
}
