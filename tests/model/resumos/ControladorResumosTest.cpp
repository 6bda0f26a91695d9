/*
 * Tests the controller that fills the full, simplified and transport summaries of one declaration.
 * DeclaracaoTeste sets up income, dependants, payments and monthly amounts, and the declaration is
 * served through a repository that holds only it. A summary asked for the other model stays all
 * zero. Each figure of the full summary equals the declaration's own calculation, and a later
 * summary reflects a change made in between.
 */
#include <gtest/gtest.h>

#include "model/comum/Ordem.h"
#include "model/resumos/ControladorResumos.h"
#include "tests/apoio/DeclaracaoTeste.h"
#include "tests/apoio/RepositorioUmaDeclaracao.h"

namespace {

// A new controller is built for each call, reading the declaration as it stands at that moment.
ControladorResumos Controlador(Declaracao& declaracao)
{
    return ControladorResumos(std::make_shared<CadastroDeclaracoes>(std::make_shared<RepositorioUmaDeclaracao>(declaracao)));
}

}  // namespace

TEST(ControladorResumos, ResumoCompleta)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    d.Rendimento(30000, 2000);
    d.Rendimento(1000, 100, 0, true);
    d.Dependentes(3);
    d.Pagar("13", 5000);
    d.Mes(2)->SetCarneLeao(50);
    auto bem = std::make_unique<Bem>();
    bem->SetValorAnoAnterior(100);
    bem->SetValorAnoAtual(150);
    d.registros.bens.Incluir(d.id, std::move(bem));

    CalculosResumoCompleta r(d.id);
    Controlador(d.declaracao).CalcularResumoCompleta(r);
    // 30000 + 1000 is taxable. The dependant deduction of 3816 is 3 × 1272. Pension 3720 is 12% of
    // 31000, below the 5000 paid. The deductions total 7536, leaving a base of 23464. Tax paid is
    // 2000 + 100 + 50 = 2150, and 2150 - 1615.20 = 534.80 to refund.
    EXPECT_DOUBLE_EQ(r.TotalRendTributaveis, 31000.00);
    EXPECT_DOUBLE_EQ(r.RendPJTitular, 30000.00);
    EXPECT_DOUBLE_EQ(r.RendPJDependentes, 1000.00);
    EXPECT_DOUBLE_EQ(r.DeducaoDependentes, 3816.00);
    EXPECT_DOUBLE_EQ(r.PrevidenciaPrivada, 3720.00);
    EXPECT_DOUBLE_EQ(r.TotalDeducoes, 7536.00);
    EXPECT_DOUBLE_EQ(r.BaseCalculo, 23464.00);
    EXPECT_DOUBLE_EQ(r.ImpostoTabela, 1615.20);
    EXPECT_DOUBLE_EQ(r.ImpostoDevido, 1615.20);
    EXPECT_DOUBLE_EQ(r.CarneLeao, 50.00);
    EXPECT_DOUBLE_EQ(r.ImpostoRetidoFonteTitular, 2000.00);
    EXPECT_DOUBLE_EQ(r.ImpostoRetidoFonteDependentes, 100.00);
    EXPECT_DOUBLE_EQ(r.TotalImpostoPago, 2150.00);
    EXPECT_DOUBLE_EQ(r.ImpostoARestituir, 534.80);
    EXPECT_DOUBLE_EQ(r.ImpostoAPagar, 0);
    EXPECT_DOUBLE_EQ(r.BensAnoAnterior, 100);
    EXPECT_DOUBLE_EQ(r.BensAnoAtual, 150);
    EXPECT_EQ(r.IdDeclaracao, d.id);

    // A full-model summary of a simplified declaration stays all zero.
    DeclaracaoTeste<DeclaracaoSimplificada> s;
    s.Rendimento(30000);
    CalculosResumoCompleta vazio(s.id);
    Controlador(s.declaracao).CalcularResumoCompleta(vazio);
    EXPECT_DOUBLE_EQ(vazio.TotalRendTributaveis, 0);
    EXPECT_DOUBLE_EQ(vazio.BaseCalculo, 0);
}

TEST(ControladorResumos, ResumoSimplesETransporte)
{
    DeclaracaoTeste<DeclaracaoSimplificada> d;
    d.Rendimento(30000, 1945.60);
    // With no complementary tax paid, only the 1945.60 withheld counts as paid.
    d->GetRendImpostoPago()->SetImpComplementarPFImpPago(0);
    TransportesGanhoCapital ganhos;
    ganhos.SetTotalUnicoImovel(1000);
    ganhos.SetTotalExclusivo(400);
    d.registros.ganhosCapital.SalvarTransportes(d.id, ganhos);

    CalculosResumoSimples r(d.id);
    Controlador(d.declaracao).CalcularResumoSimples(r);
    EXPECT_DOUBLE_EQ(r.TotalRendTributaveis, 30000.00);
    // The discount of 6000 is 20% of 30000, leaving a base of 24000. The 1945.60 withheld exceeds
    // the 1695.60 due.
    EXPECT_DOUBLE_EQ(r.Desconto, 6000.00);
    EXPECT_DOUBLE_EQ(r.BaseCalculo, 24000.00);
    EXPECT_DOUBLE_EQ(r.ImpostoDevido, 1695.60);
    EXPECT_DOUBLE_EQ(r.ImpostoARestituir, 250.00);  // a balance of -250.00
    EXPECT_DOUBLE_EQ(r.ImpostoAPagar, 0);
    // The single-property gain counts as exempt and the exclusive gain as exclusive, in both the
    // summary and the transport.
    EXPECT_DOUBLE_EQ(r.TotalIsentos, 1000);
    EXPECT_DOUBLE_EQ(r.TotalExclusivos, 400);

    CalculosTransporte t(d.id);
    Controlador(d.declaracao).CalcularTransporte(t);
    EXPECT_DOUBLE_EQ(t.GanhoCapitalIsento, 1000);
    EXPECT_DOUBLE_EQ(t.GanhoCapitalExclusivo, 400);
    EXPECT_DOUBLE_EQ(t.SubtotalIsentos, 1000);
    EXPECT_DOUBLE_EQ(t.SubtotalExclusivos, 400);

    // Nor does a simplified summary change for a full declaration.
    DeclaracaoTeste<DeclaracaoCompleta> c;
    c.Rendimento(30000);
    CalculosResumoSimples vazio(c.id);
    CalculosTransporte transporteVazio(c.id);
    Controlador(c.declaracao).CalcularResumoSimples(vazio);
    Controlador(c.declaracao).CalcularTransporte(transporteVazio);
    EXPECT_DOUBLE_EQ(vazio.TotalRendTributaveis, 0);
    EXPECT_DOUBLE_EQ(transporteVazio.SubtotalIsentos, 0);
}

// Each total is computed once per summary: the figures equal the declaration's own calls, the
// education of beneficiaries interleaved in the list included, and a later summary sees a change.
TEST(ControladorResumos, UmCalculoPorResumo)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    d.Rendimento(48000.37, 3100.11, 2100.05);
    d.Rendimento(5200.19, 300, 0, true);
    d.Dependentes(2);
    d.Pagar("05", 1200.33, 1);
    d.Pagar("03", 1500.10, 1);
    d.Pagar("05", 900.01, 1);  // the alimentando's second payment: 2,100.34, capped
    d.Pagar("04", 300.07, 2);
    d.Pagar("03", 250.13, 1);
    d.Pagar("01", 1700.21);
    d.Pagar("07", 830.47, 0, 30.10);
    d.Pagar("13", 2000.99);
    d.Pagar("15", 90.55);
    d.Mes(3)->SetRendExterior(4000.42);
    d.Mes(5)->SetCarneLeao(120.30);
    d->SetImpostoPagoExterior(600.17);
    // Sorting by code mixes the two beneficiaries' payments, so each beneficiary's sums must be
    // collected across the list.
    d.registros.pagamentos.Ordenar(d.id, Ordem::Codigo);

    const auto conferir = [&] {
        CalculosResumoCompleta r(d.id);
        Controlador(d.declaracao).CalcularResumoCompleta(r);
        // EXPECT_EQ, not a tolerance, so the summary must reach each figure by the same arithmetic
        // as the declaration.
        EXPECT_EQ(r.TotalRendTributaveis, d->CalcularTotalRendTributaveis());
        EXPECT_EQ(r.DeducaoInstrucao, d->CalcularDeducaoInstrucao());
        EXPECT_EQ(r.DespesasMedicas, d->CalcularDeducaoDespesasMedicas());
        EXPECT_EQ(r.PrevidenciaPrivada, d->CalcularDeducaoPrevidenciaPrivada());
        EXPECT_EQ(r.TotalDeducoes, d->CalcularDeducoes());
        EXPECT_EQ(r.BaseCalculo, d->CalcularBaseCalculo());
        EXPECT_EQ(r.DeducaoIncentivo, d->CalcularDeducaoIncentivo());
        EXPECT_EQ(r.ImpostoDevido, d->CalcularImpostoDevido());
        EXPECT_EQ(r.ImpostoPagoExterior, d->CalcularImpostoPagoExteriorDedutivel());
        EXPECT_EQ(r.TotalImpostoPago, d->CalcularImpostoPago());
        EXPECT_EQ(r.ImpostoAPagar - r.ImpostoARestituir, d->CalcularSaldoImposto());
        return r.ImpostoDevido;
    };
    // Code 05 sums 1200.33 + 900.01 = 2100.34, capped at 1998.00. Code 03 for beneficiary 1 sums
    // 1500.10 + 250.13 = 1750.23. Code 04 adds 300.07 and code 01 adds 1700.21.
    EXPECT_DOUBLE_EQ(d->CalcularDeducaoInstrucao(), 1998.00 + 1750.23 + 300.07 + 1700.21);
    const double antes = conferir();
    d.Pagar("07", 10000);
    // The new payment lowers the tax due, so the second summary saw it.
    EXPECT_LT(conferir(), antes);
}
