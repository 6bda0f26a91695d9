/*
 * Tests the exclusive-taxation income record: its three amounts and total, the holder's share, the
 * static field validators, the pending-item checks, and the registry keeping one record per
 * declaration over an in-memory repository. Expected items are built with Erro from the sheet name
 * and the field labels defined below.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/erros/Excecoes.h"
#include "model/rendexclusiva/CadastroRendTribExclusiva.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/RepositorioRendTribExclusivaMemoria.h"

namespace {
const std::string Ficha = RendTribExclusiva::Ficha;
const std::string Aplicacoes = "Rendimentos de Aplicações Financeiras";
const std::string Outros = "Outros (Especifique):";
const std::string Dependentes = "Rendimento Tributação Exclusiva Recebido pelos Dependentes";
}  // namespace

TEST(RendTribExclusiva, TotalEDescricaoDeOutrosCortada)
{
    RendTribExclusiva r;
    // 10.999 + 0.5 + 0.25 gives exactly 11.749, so the amounts reach the total without being cut
    // to cents.
    r.SetOutros(10.999);
    r.SetRendAplicacoesFinanceiras(0.5);
    r.SetRendDependentes(0.25);
    EXPECT_DOUBLE_EQ(r.CalcularTotal(), 11.749);
    // A 61-character description is cut to 60.
    r.SetDescricaoOutros(std::string(61, 'd'));
    EXPECT_EQ(r.GetDescricaoOutros(), std::string(60, 'd'));
}

TEST(RendTribExclusiva, TitularNuncaNegativo)
{
    RendTribExclusiva r;
    // The holder's share is the total minus the dependants' income, floored at 0: 1200 - 1000 =
    // 200, and with Outros at -300 the difference becomes 0.
    r.SetRendDependentes(1000);
    r.SetOutros(200);
    EXPECT_DOUBLE_EQ(r.CalcularTotal(), 1200);
    EXPECT_DOUBLE_EQ(r.CalcularTotalTitular(), 200);
    r.SetOutros(-300);
    EXPECT_DOUBLE_EQ(r.CalcularTotalTitular(), 0);
}

TEST(RendTribExclusiva, ValidarValorNaoNegativo)
{
    EXPECT_NO_THROW(RendTribExclusiva::ValidarOutros(12.34));
    try {
        // The validators are static; a negative value throws EErroKiru with "Valor negativo", and
        // FAIL catches the case where nothing is thrown.
        RendTribExclusiva::ValidarRendAplicacoesFinanceiras(-1);
        FAIL();
    } catch (const EErroKiru& e) {
        EXPECT_STREQ(e.what(), "Valor negativo");
    }
    // A malformed amount keeps the validator's exception on field exit.
    EXPECT_THROW(RendTribExclusiva::ValidarOutros(1.234), EValorMonetarioInvalido);
}

TEST(RendTribExclusiva, Pendencias)
{
    const struct {
        // The expected lists fix the order: the own negative checks for Aplicações then Outros,
        // then the money checks for Aplicações, Outros and Dependentes. Dependentes appears once
        // because only the money check covers it. VerificarPendencias must not throw for any row.
        double aplicacoes, outros, dependentes;
        ListaPendencias esperadas;
    } casos[] = {
        {0, 0, 0, {}},
        // A negative typed amount is listed twice, by its own check and by the money check.
        {-1, 0, 0, {Erro(Ficha, Aplicacoes, "Valor negativo", 0), Erro(Ficha, Aplicacoes, "Valor negativo", 0)}},
        {0, -1, -1,
         {Erro(Ficha, Outros, "Valor negativo", 0), Erro(Ficha, Outros, "Valor negativo", 0),
          Erro(Ficha, Dependentes, "Valor negativo", 0)}},
        // A malformed amount becomes one item and the checks after it still run.
        {1.234, -1, 0,
         {Erro(Ficha, Outros, "Valor negativo", 0), Erro(Ficha, Aplicacoes, "Parte fracionária com mais de dois dígitos", 0),
          Erro(Ficha, Outros, "Valor negativo", 0)}},
        {1e12, 0, 5,
         {Erro(Ficha, Aplicacoes, "Valor informado excede o tamanho do campo", 0)}},
    };
    // In the 1e12 row only the size item appears, and the positive dependants' amount adds
    // nothing.
    for (const auto& caso : casos) {
        RendTribExclusiva r;
        r.SetRendAplicacoesFinanceiras(caso.aplicacoes);
        r.SetOutros(caso.outros);
        r.SetRendDependentes(caso.dependentes);
        ListaPendencias lista;
        EXPECT_NO_THROW(r.VerificarPendencias(lista));
        EXPECT_EQ(lista, caso.esperadas) << caso.aplicacoes << " " << caso.outros;
    }
}

TEST(CadastroRendTribExclusiva, RegistroPorDeclaracao)
{
    auto repositorio = std::make_shared<RepositorioRendTribExclusivaMemoria>();
    // The registry hands out a record bound to the given declaration. The saved copy keeps -2, and
    // the same value is then reported once by VerificarPendencias for that id.
    CadastroRendTribExclusiva cadastro(repositorio);
    const auto a = std::make_shared<IdDeclaracao>("11144477735");
    RendTribExclusiva* r = cadastro.RecuperarRendTribExclusiva(a);
    EXPECT_EQ(r->GetIdDeclaracao(), a);
    r->SetRendDependentes(-2);
    cadastro.SalvarRendTribExclusiva(a);
    EXPECT_DOUBLE_EQ(repositorio->Salvo("11144477735").GetRendDependentes(), -2);
    ListaPendencias lista;
    cadastro.VerificarPendencias(a, lista);
    EXPECT_EQ(lista, (ListaPendencias{Erro(Ficha, Dependentes, "Valor negativo", 0)}));
}
