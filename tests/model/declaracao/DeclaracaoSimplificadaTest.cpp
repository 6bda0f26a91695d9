/*
 * Checks the simplified declaration through the DeclaracaoTeste wrapper. It covers the standard
 * discount, the tax computed from its base, and the totals read from the annual sheet of other
 * incomes and tax paid. It also covers the totals carried over from the capital gains and exchange
 * variation statements, and how tax on those statements or a rural asset affects delivery and
 * pending items. Tests that need a declaration build their own, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rural/bens/BemAR.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"
#include "tests/apoio/DeclaracaoTeste.h"

using Simplificada = DeclaracaoTeste<DeclaracaoSimplificada>;

TEST(DeclaracaoSimplificada, Desconto)
{
    // Expected discounts are 20% of income, cut (not rounded) to cents and held at 9,400.00. For
    // example, 46,999.99 gives 9,399.998, cut to 9,399.99, and 10,000.03 gives 2,000.006, cut to
    // 2,000.00. 60,000 hits the ceiling.
    const struct {
        double rendimentos, desconto;
    } casos[] = {
        {30000.00, 6000.00}, {47000.00, 9400.00}, {60000.00, 9400.00}, {10000.03, 2000.00}, {46999.99, 9399.99}, {0, 0},
    };
    for (const auto& caso : casos) EXPECT_DOUBLE_EQ(DeclaracaoSimplificada::CalcularDesconto(caso.rendimentos), caso.desconto);
}

TEST(DeclaracaoSimplificada, ImpostoSobreRendimentosDePessoaJuridica)
{
    Simplificada d;
    // Per the expectations below, this gives 30,000 of taxable income and 1,000 of tax paid. The
    // deduction is the 20% discount, 6,000, which leaves a base of 24,000.
    d.Rendimento(30000, 1000);
    EXPECT_DOUBLE_EQ(d->CalcularTotalRendTributaveis(), 30000.00);
    EXPECT_DOUBLE_EQ(d->CalcularDeducoes(), 6000.00);
    EXPECT_DOUBLE_EQ(d->CalcularBaseCalculo(), 24000.00);
    // 24,000 falls in the 15% band of the annual table above 12,696, so 11,304 × 0.15 = 1,695.60.
    // Less the 1,000 paid, that leaves a balance of 695.60.
    EXPECT_DOUBLE_EQ(d->CalcularImpostoDevido(), 1695.60);
    EXPECT_DOUBLE_EQ(d->CalcularImpostoPago(), 1000.00);
    EXPECT_DOUBLE_EQ(d->CalcularSaldoImposto(), 695.60);
    // At 50 per quota, as in SaldoEQuotas, 695.60 would give 13, yet the maximum expected here is
    // 6.
    EXPECT_EQ(d->CalcularNumeroMaximoQuotas(), 6);
    EXPECT_TRUE(d->EhObrigatoriaEntrega());
}

TEST(DeclaracaoSimplificada, BaseAbaixoDaTabela)
{
    Simplificada d;
    // 15,000 less the 3,000 discount gives a base of 12,000, under the table's 12,696 floor, so no
    // tax is due.
    d.Rendimento(15000);
    EXPECT_DOUBLE_EQ(d->CalcularBaseCalculo(), 12000.00);
    EXPECT_DOUBLE_EQ(d->CalcularImpostoDevido(), 0);
}

TEST(DeclaracaoSimplificada, RendimentosEImpostoDaFichaAnual)
{
    Simplificada d;
    d.Rendimento(10000, 300);
    d.Rendimento(5000, 200, 0, true);
    // The sheet is reached through the declaration, and the values set on it feed straight into
    // the totals checked below.
    RendImpostoPago* r = d->GetRendImpostoPago();
    r->SetRendTribPFImpPago(2000);
    r->SetRendTribPFImpPagoDependentes(1000);
    r->SetImpComplementarPFImpPago(150);
    r->SetImpComplementarPFImpPagoDependentes(50);
    r->SetRendTribIsenNTribPFImpPago(700);
    r->SetRendTribIsenNTribDependentes(300);
    r->SetRendTribExclPFImpPago(400);
    r->SetRendTribExcl13Titular(100);
    r->SetRendTribExclDependentes(60);
    r->SetRendTribExcl13Dependentes(40);
    // Trace: taxable is 10,000 + 5,000 + 2,000 + 1,000 = 18,000, and carnê-leão is 150 + 50 = 200.
    // Withheld is 300 + 200 = 500, and tax paid is 500 + 200 = 700. Exempt is 700 + 300 = 1,000.
    // Exclusive is 400 + 100 for the holder plus 60 + 40 for dependants, 600 in all.
    EXPECT_DOUBLE_EQ(d->CalcularTotalRendimentosPFExterior(), 3000);
    EXPECT_DOUBLE_EQ(d->CalcularTotalRendTributaveis(), 18000);
    EXPECT_DOUBLE_EQ(d->CalcularTotalCarneLeao(), 200);
    EXPECT_DOUBLE_EQ(d->CalcularImpostoRetidoFonte(), 500);
    EXPECT_DOUBLE_EQ(d->CalcularImpostoPago(), 700);
    EXPECT_DOUBLE_EQ(d->CalcularTotalIsentos(), 1000);
    EXPECT_DOUBLE_EQ(d->CalcularTotalIsentosTitular(), 700);
    EXPECT_DOUBLE_EQ(d->CalcularTotalExclusivos(), 600);
    EXPECT_DOUBLE_EQ(d->CalcularTotalExclusivosTitular(), 500);
    EXPECT_DOUBLE_EQ(d->CalcularTotalExclusivosDependentes(), 100);
}

TEST(DeclaracaoSimplificada, TotaisTransportadosDosDemonstrativos)
{
    Simplificada d;
    TransportesGanhoCapital ganhos;
    ganhos.SetTotalUnicoImovel(1000);
    ganhos.SetTotalPequenoValor(200);
    ganhos.SetTotalReducao(30);
    ganhos.SetTotalExclusivo(400);
    // Transports are stored in the registry under the declaration id, not on the declaration
    // object.
    d.registros.ganhosCapital.SalvarTransportes(d.id, ganhos);
    TransportesVariacaoCambial variacao;
    variacao.SetIsentoBens(5);
    variacao.SetExclusivoBens(60);
    variacao.SetExclusivoEspecie(7);
    d.registros.variacaoCambial.SalvarTransportes(d.id, variacao);
    // Exempt gains appear even with nothing informed on the sheet.
    EXPECT_DOUBLE_EQ(d->ObterGanhoCapitalIsento(), 1230);
    // The exempt subtotal adds the 5 from exchange variation to the 1,230 of gains (1,000 + 200 +
    // 30), giving 1,235. The exclusive subtotal is 400 + 60 + 7 = 467.
    EXPECT_DOUBLE_EQ(d->CalcularSubtotalIsentosTransportados(), 1235);
    EXPECT_DOUBLE_EQ(d->CalcularSubtotalExclusivosTransportados(), 467);
    // With the sheet empty, the grand totals equal the carried subtotals.
    EXPECT_DOUBLE_EQ(d->CalcularTotalIsentos(), 1235);
    EXPECT_DOUBLE_EQ(d->CalcularTotalExclusivos(), 467);
}

TEST(Declaracao, ImpostoDosDemonstrativosObrigaAEntregar)
{
    {
        Simplificada d;
        EXPECT_FALSE(d->PossuiImpostoGanhoCapital());
        // Two zero-tax assets come first, so the check has to look past them: one non-zero asset
        // anywhere is enough.
        for (double imposto : {0.0, 0.0, 12.5}) {
            auto bem = std::make_unique<BemMovelGanhoCapital>();
            bem->SetImpostoDevido(imposto);
            d.registros.ganhosCapital.IncluirBemMovel(d.id, std::move(bem));
        }
        EXPECT_TRUE(d->PossuiImpostoGanhoCapital());
        EXPECT_TRUE(d->EhObrigatoriaEntrega());
    }
    {
        Simplificada d;
        // A statement with zero tax alone leaves the flag false, and adding one with tax turns it
        // true.
        VariacaoCambialReais semImposto, comImposto;
        comImposto.SetTotalImpostoDevido(3);
        d.registros.variacaoCambial.IncluirReais(d.id, semImposto);
        EXPECT_FALSE(d->PossuiImpostoVariacaoCambial());
        d.registros.variacaoCambial.IncluirReais(d.id, comImposto);
        EXPECT_TRUE(d->PossuiImpostoVariacaoCambial());
    }
    {
        Simplificada d;
        VariacaoCambialMista mista;
        // Only the foreign-currency part of the mixed statement carries tax here, and that is
        // enough.
        mista.GetApuracaoEstrangeira().SetTotalImpostoDevido(1);
        d.registros.variacaoCambial.IncluirMista(d.id, mista);
        EXPECT_TRUE(d->PossuiImpostoVariacaoCambial());
    }
    {
        Simplificada d;
        Especie especie;
        // Even a cent of tax on a cash-currency entry counts.
        especie.SetImposto(0.01);
        d.registros.variacaoCambial.IncluirEspecie(d.id, especie);
        EXPECT_TRUE(d->PossuiImpostoVariacaoCambial());
    }
}

TEST(Declaracao, BemRuralSemImovelEhAPrimeiraPendencia)
{
    Simplificada d;
    // The last argument, false, stores the asset on the Brazil side, as opposed to true for the
    // asset below.
    d.registros.bensAR.Incluir(d.id, std::make_unique<BemAR>(), false);
    ListaPendencias lista;
    d->VerificarPendencias(lista);
    ASSERT_FALSE(lista.empty());
    // Index 0 is compared, so this item must come before any other pending item the declaration
    // raises.
    EXPECT_EQ(lista[0], Pendencia::CreateComMensagem(true, "Dados e Identificação do Imóvel Explorado - Brasil", "Código da Atividade",
                                                     "Ficha Identificação em branco e outra ficha da Atividade Rural preenchida.", 0));

    // A rural asset abroad does not count for the Brazil side.
    Simplificada exterior;
    exterior.registros.bensAR.Incluir(exterior.id, std::make_unique<BemAR>(), true);
    EXPECT_NO_THROW(exterior->VerificarFichaIdentificacaoAR());
}

TEST(Declaracao, ResultadoRural)
{
    const struct {
        double brasil, exterior, resultado;
    } casos[] = {{1000, -400, 1000}, {-400, 1000, 1000}, {-400, -100, -500}, {300, 200, 500}};
    // Expected combinations: a loss on one side is ignored when the other side has a profit, so
    // 1,000 and −400 give 1,000. Two losses add (−400 − 100 = −500), and two profits add (300 +
    // 200 = 500).
    for (const auto& caso : casos) EXPECT_DOUBLE_EQ(CadastroResultadoAR::CombinarResultados(caso.brasil, caso.exterior), caso.resultado);
    Simplificada d;
    // An empty declaration gives zero for both rural results.
    EXPECT_DOUBLE_EQ(d->CalcularResultadoAR(), 0);
    EXPECT_DOUBLE_EQ(d->CalcularResultadoTributavelAR(), 0);
}
