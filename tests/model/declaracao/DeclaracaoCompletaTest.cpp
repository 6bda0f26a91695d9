/*
 * Tests the full-model declaration's deductions, tax, credits, filing obligation and pending
 * items. DeclaracaoTeste wraps a DeclaracaoCompleta with helpers that add income rows, dependants,
 * payments and monthly rows. It exposes the declaration through -> and its in-memory repositories
 * and id as registros and id. Each test or case builds a fresh wrapper, so nothing carries between
 * them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "model/comum/Validador.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "tests/apoio/DeclaracaoTeste.h"
#include "tests/apoio/PendenciaTeste.h"

using Completa = DeclaracaoTeste<DeclaracaoCompleta>;

TEST(DeclaracaoCompleta, DependentesEPrevidenciaPrivadaLimitada)
{
    Completa d;
    d.Rendimento(30000);
    d.Dependentes(3);
    d.Pagar("13", 5000);  // private pension, capped at 12% of the taxable income
    // Three dependants give 3816.00, or 1272.00 each, and the 5000 pension is cut to 12% of 30000,
    // which is 3600. Taking 3816 + 3600 = 7416 off leaves a base of 22584.
    EXPECT_DOUBLE_EQ(d->CalcularTotalRendTributaveis(), 30000.00);
    EXPECT_DOUBLE_EQ(d->CalcularDeducaoDependentes(), 3816.00);
    EXPECT_DOUBLE_EQ(d->CalcularDeducaoPrevidenciaPrivada(), 3600.00);
    EXPECT_DOUBLE_EQ(d->CalcularDeducoes(), 7416.00);
    EXPECT_DOUBLE_EQ(d->CalcularBaseCalculo(), 22584.00);
    EXPECT_DOUBLE_EQ(d->CalcularImpostoTabela(d->CalcularBaseCalculo()), 1483.20);
    EXPECT_DOUBLE_EQ(d->CalcularImpostoDevido(), 1483.20);
    // With nothing withheld, the balance equals the tax due.
    EXPECT_DOUBLE_EQ(d->CalcularSaldoImposto(), 1483.20);
}

TEST(DeclaracaoCompleta, PrevidenciaOficialSemLimite)
{
    Completa d;
    d.Rendimento(20000, 0, 4000);
    d.Rendimento(10000, 0, 1000, true);
    d.Dependentes(3);
    // The third Rendimento argument is official pension, and the fourth marks a dependant's row.
    // Both count in full: 4000 + 1000 + 3816 = 8816, leaving a base of 30000 − 8816 = 21184.
    EXPECT_DOUBLE_EQ(d->CalcularPrevidenciaOficialTitular(), 4000.00);
    EXPECT_DOUBLE_EQ(d->CalcularPrevidenciaOficialDependentes(), 1000.00);
    EXPECT_DOUBLE_EQ(d->CalcularTotalPrevidenciaOficial(), 5000.00);
    EXPECT_DOUBLE_EQ(d->CalcularDeducoes(), 8816.00);
    EXPECT_DOUBLE_EQ(d->CalcularBaseCalculo(), 21184.00);
    EXPECT_DOUBLE_EQ(d->CalcularImpostoDevido(), 1273.20);
}

TEST(DeclaracaoCompleta, SemDependentesNemDeducoes)
{
    Completa d;
    EXPECT_DOUBLE_EQ(d->CalcularDeducaoDependentes(), 0);
    EXPECT_DOUBLE_EQ(d->CalcularDeducoes(), 0);
    EXPECT_DOUBLE_EQ(d->CalcularBaseCalculo(), 0);
    EXPECT_DOUBLE_EQ(d->CalcularImpostoDevido(), 0);
    EXPECT_FALSE(d->EhObrigatoriaEntrega());
    // An empty declaration owes nothing and need not be filed, yet asking for its withheld tax
    // throws std::logic_error.
    EXPECT_THROW(d->CalcularImpostoRetidoFonte(), std::logic_error);
}

TEST(DeclaracaoCompleta, PrevidenciaPrivadaNoLimiteComTolerancia)
{
    const struct {
        double previdencia, fapi, deducao;
    } casos[] = {
        {3600.00, 0, 3600.00},
        {3600.001, 0, 3600.00},  // above the cap by at most 0.001: counted in full, then cut
        {3000.00, 600.01, 3600.00},
        {1000.00, 500.00, 1500.00},
    };
    // Private pension (13) and FAPI (14) share the one 3600 cap on 30000. So 3000 + 600.01 is cut
    // to 3600, while 1000 + 500 stays 1500.
    for (const auto& caso : casos) {
        Completa d;
        d.Rendimento(30000);
        d.Pagar("13", caso.previdencia);
        if (caso.fapi) d.Pagar("14", caso.fapi);
        EXPECT_DOUBLE_EQ(d->CalcularDeducaoPrevidenciaPrivada(), caso.deducao) << caso.previdencia;
    }
}

TEST(DeclaracaoCompleta, Instrucao)
{
    Completa d;
    // Education is capped at 1998.00 per person; the third argument is the person's key. Dependant
    // 1 pays 1500 + 1000 = 2500, cut to 1998, dependant 2 keeps 800, and key 0 sums to 700.
    // Alimentando 1 and the titular are each cut to 1998. The titular's own total stays the
    // uncapped 2100.
    d.Pagar("03", 1500, 1);
    d.Pagar("04", 1000, 1);  // the same dependant: 2,500.00, counted once and capped
    d.Pagar("03", 800, 2);
    d.Pagar("03", 300, 0);   // a deleted dependant's payments count as one more beneficiary
    d.Pagar("03", 400, 0);
    d.Pagar("05", 2500, 1);  // an alimentando with the same key number is another person
    d.Pagar("01", 2100);     // the titular
    EXPECT_DOUBLE_EQ(d->CalcularDespesaInstrucaoTitular(), 2100.00);
    EXPECT_DOUBLE_EQ(d->CalcularDeducaoInstrucao(), 1998.00 + 800.00 + 700.00 + 1998.00 + 1998.00);
    // Dependants 1 and 2 and the deleted key 0 make three; the alimentando is counted apart.
    EXPECT_EQ(d->ContarDependentesDespesaInstrucao(), 3);
    EXPECT_EQ(d->ContarAlimentandosDespesaInstrucao(), 1);
}

TEST(DeclaracaoCompleta, OutrasDeducoes)
{
    Completa d;
    d.Rendimento(100000);
    d.Pagar("07", 1000.10);
    d.Pagar("11", 500, 0, 200);  // the reimbursed part is taken off
    d.Pagar("12", 1200);
    d.Mes(3)->SetLivroCaixa(300);
    d.Mes(4, true)->SetLivroCaixa(200);
    // Medical expenses add code 07 and code 11 less its reimbursed 200: 1000.10 + 300 = 1300.10.
    // The titular's and dependants' book-keeping stay apart, 300 and 200, and their 500 joins the
    // deductions.
    EXPECT_DOUBLE_EQ(d->CalcularDeducaoDespesasMedicas(), 1300.10);
    EXPECT_DOUBLE_EQ(d->CalcularDeducaoPensaoAlimenticia(), 1200.00);
    EXPECT_DOUBLE_EQ(d->CalcularTotalLivroCaixa(false), 300.00);
    EXPECT_DOUBLE_EQ(d->CalcularTotalLivroCaixa(true), 200.00);
    EXPECT_DOUBLE_EQ(d->CalcularDeducoes(), 1300.10 + 1200.00 + 500.00);
}

// Within a computation memory the first group of payments asked for keeps all the others from
// the same walk: each keeps its own total, whichever is asked first.
TEST(DeclaracaoCompleta, GruposDePagamentosNaMemoria)
{
    Completa d;
    d.Rendimento(100000);
    const struct {
        const char* codigo;
        double pago;
        double dedutivel = 0;
    } pagamentos[] = {{"01", 410}, {"02", 20}, {"07", 1000.10}, {"08", 100, 300}, {"11", 500, 200}, {"12", 1200},
                      {"13", 1300}, {"14", 140}, {"15", 150}, {"16", 160}, {"17", 170, 0.5}};
    // Every payment goes to key 0 with dedutivel as the fourth argument. Code 17's total, 170 −
    // 0.5 = 169.5, shows that value taken off.
    for (const auto& p : pagamentos) d.Pagar(p.codigo, p.pago, 0, p.dedutivel);
    using Total = double (DeclaracaoCompleta::*)();
    const Total totais[] = {&DeclaracaoCompleta::CalcularDespesaInstrucaoTitular,
                            &DeclaracaoCompleta::CalcularDeducaoDespesasMedicas,
                            &DeclaracaoCompleta::CalcularDeducaoPensaoAlimenticia,
                            &DeclaracaoCompleta::CalcularTotalPrevidenciaPrivada,
                            &DeclaracaoCompleta::CalcularTotalFAPI,
                            &DeclaracaoCompleta::CalcularTotalPagamentosCodigo15,
                            &DeclaracaoCompleta::CalcularTotalPagamentosCodigo16,
                            &DeclaracaoCompleta::CalcularTotalPagamentosCodigo17};
    const auto todos = [&] {
        std::vector<double> valores;
        for (Total total : totais) valores.push_back((d.declaracao.*total)());
        return valores;
    };
    // Totals read with no memory in place are the reference that each memory-scoped pass must
    // reproduce.
    const std::vector<double> semMemoria = todos();
    EXPECT_EQ(semMemoria, (std::vector<double>{430, 1100.10, 1200, 1300, 140, 150, 160, 169.5}));
    // Each pass opens a new MemoriaCalculo and asks one total first. It then reads all totals
    // while the memory is alive; the memory ends with the loop body.
    for (Total primeiro : totais) {
        MemoriaCalculo memoria(d.declaracao);
        (d.declaracao.*primeiro)();
        EXPECT_EQ(todos(), semMemoria);
    }
}

TEST(DeclaracaoCompleta, IncentivosLimitadosA6PorCentoDoImposto)
{
    Completa d;
    d.Rendimento(30000);
    d.Pagar("15", 300);
    d.Pagar("17", 200);
    EXPECT_DOUBLE_EQ(d->CalcularTotalIncentivos(), 500.00);
    // Incentives are capped at 6% of the table tax: 3173.10 × 0.06 = 190.386, cut to 190.38 rather
    // than rounded. The tax due is then 3173.10 − 190.38 = 2982.72.
    EXPECT_DOUBLE_EQ(d->CalcularImpostoTabela(d->CalcularBaseCalculo()), 3173.10);
    EXPECT_DOUBLE_EQ(d->CalcularDeducaoIncentivo(), 190.38);
    EXPECT_DOUBLE_EQ(d->CalcularImpostoDevido(), 2982.72);
}

TEST(DeclaracaoCompleta, ImpostoPagoNoExterior)
{
    const struct {
        double exterior, pagoExterior, limite, creditado;
    } casos[] = {
        {10000, 1000, 2750.00, 1000.00},
        {10000, 4000, 2750.00, 2750.00},
        {0, 1000, 0, 0},  // no income from abroad: nothing is credited
    };
    for (const auto& caso : casos) {
        Completa d;
        d.Rendimento(30000, 2000);
        d.Mes(6)->SetRendExterior(caso.exterior);
        d->SetImpostoPagoExterior(caso.pagoExterior);
        d->SetImpostoComplementar(100);
        // The credit is the smaller of the tax paid abroad and the 2750 limit for 10000 of foreign
        // income. Tax paid adds 2000 withheld and the complementary 100.
        EXPECT_DOUBLE_EQ(d->CalcularLimiteImpostoPagoExterior(), caso.limite) << caso.pagoExterior;
        EXPECT_DOUBLE_EQ(d->CalcularImpostoPagoExteriorDedutivel(), caso.creditado) << caso.pagoExterior;
        EXPECT_DOUBLE_EQ(d->CalcularImpostoPago(), 2000 + 100 + caso.creditado) << caso.pagoExterior;
    }
}

TEST(DeclaracaoCompleta, IsentosEExclusivosCortados)
{
    Completa d;
    d->GetRendIsentosNaoTributaveis()->SetIsentoLucros(1000.50);
    d->GetRendIsentosNaoTributaveis()->SetRendDependentes(0.999);
    d->GetRendTribExclusiva()->SetOutros(10.999);
    d.Rendimento(1000, 0, 0, false, 700);
    d.Rendimento(1000, 0, 0, true, 300);
    // Sums are cut to cents: 1000.50 + 0.999 = 1001.499 gives 1001.49, and 10.999 + 700 + 300
    // gives 1010.99.
    EXPECT_DOUBLE_EQ(d->CalcularTotalIsentos(), 1001.49);
    EXPECT_DOUBLE_EQ(d->CalcularTotalExclusivos(), 1010.99);  // 13th salaries carried from both lists
}

TEST(DeclaracaoCompleta, ObrigacaoDeEntregar)
{
    Completa rendimentos;
    // 12696.00 of taxable income does not oblige filing; one cent more does.
    rendimentos.Rendimento(12696.01);
    EXPECT_TRUE(rendimentos->EhObrigatoriaEntrega());

    Completa abaixo;
    abaixo.Rendimento(12696.00);
    EXPECT_FALSE(abaixo->EhObrigatoriaEntrega());

    Completa isentos;
    isentos->GetRendIsentosNaoTributaveis()->SetIsentoPoupanca(30000);
    // Exempt and exclusive income of 40000.01 together, or assets worth 80000.01, also make filing
    // compulsory.
    isentos->GetRendTribExclusiva()->SetRendAplicacoesFinanceiras(10000.01);
    EXPECT_TRUE(isentos->EhObrigatoriaEntrega());

    Completa bens;
    auto bem = std::make_unique<Bem>();
    bem->SetValorAnoAtual(80000.01);
    bens.registros.bens.Incluir(bens.id, std::move(bem));
    EXPECT_TRUE(bens->EhObrigatoriaEntrega());
}

TEST(DeclaracaoCompleta, LivroCaixaMaiorQueRendimentos)
{
    Completa d;
    // Book-keeping of 10000 against income of 8000 must add this error among the pending items.
    d.Mes(1)->SetRendPF(8000);
    d.Mes(2)->SetLivroCaixa(10000);
    ListaPendencias lista;
    d->VerificarPendencias(lista);
    const Pendencia esperada = Erro("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior", "LivroCaixa",
                                    "Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas físicas e "
                                    "do exterior",
                                    1);
    EXPECT_NE(std::find(lista.begin(), lista.end(), esperada), lista.end());
}

TEST(DeclaracaoCompleta, ValoresDoImpostoPago)
{
    Completa d;
    d->SetImpostoPagoExterior(-1);
    d->SetImpostoComplementar(-2);
    ListaPendencias lista;
    d->VerificarPendencias(lista);
    const Pendencia exterior = Erro("Imposto Pago", "02. Imposto Pago no Exterior", "Imposto Pago no Exterior: Valor negativo", 0);
    const Pendencia complementar = Erro("Imposto Pago", "01. Imposto Complementar", "Imposto Complementar: Valor negativo", 0);
    const auto posicao = [&](const Pendencia& p) { return std::find(lista.begin(), lista.end(), p) - lista.begin(); };
    // The exterior item must be present, and the complementary item must come right after it.
    ASSERT_LT(posicao(exterior), static_cast<long>(lista.size()));
    EXPECT_EQ(posicao(complementar), posicao(exterior) + 1);

    // A third decimal makes the complementary tax invalid.
    d->SetImpostoComplementar(1.005);
    EXPECT_THROW(d->ValidarImpostoComplementar(), EErroKiru);
}

// A malformed amount on the exclusive-income sheet becomes one pending item; the sheets after it
// are still examined.
TEST(DeclaracaoCompleta, ValorMalFormadoNaoInterrompeAsPendencias)
{
    // 1.234 has a third decimal and 1e12 exceeds the field. In both cases the exclusive sheet
    // reports exactly one item, and the Imposto Pago sheet is still checked.
    for (double valor : {1.234, 1e12}) {
        Completa d;
        d->GetRendTribExclusiva()->SetRendAplicacoesFinanceiras(valor);
        d->SetImpostoComplementar(-2);
        ListaPendencias lista;
        ASSERT_NO_THROW(d->VerificarPendencias(lista)) << valor;
        const auto conta = [&](const std::string& campo, const std::string& ficha) {
            return std::count_if(lista.begin(), lista.end(),
                                 [&](const Pendencia& p) { return p.Campo == campo && p.Ficha == ficha; });
        };
        EXPECT_EQ(conta("Rendimentos de Aplicações Financeiras", RendTribExclusiva::Ficha), 1) << valor;
        EXPECT_EQ(conta("01. Imposto Complementar", "Imposto Pago"), 1) << valor;
    }
}

TEST(DeclaracaoCompleta, CarregarESalvarFichas)
{
    Completa d;
    d->CarregarFichas();
    d.Rendimento(1000);
    d.Dependentes(1);
    d.Pagar("01", 10);
    d->GetRendIsentosNaoTributaveis()->SetIsentoBolsa(5);
    d->GetRendTribExclusiva()->SetOutros(7);
    d->SalvarFichas();
    // After loading and filling, SalvarFichas must have written one dependant row, one payment
    // row, and the exempt and exclusive amounts to the test repositories.
    EXPECT_EQ(d.registros.repDependentes->Salvo(d.id->IDDeclaracao()).size(), 1u);
    EXPECT_EQ(d.registros.repPagamentos->Salvo(d.id->IDDeclaracao()).size(), 1u);
    EXPECT_DOUBLE_EQ(d.registros.repIsentos->Salvo(d.id->IDDeclaracao()).GetIsentoBolsa(), 5);
    EXPECT_DOUBLE_EQ(d.registros.repExclusiva->Salvo(d.id->IDDeclaracao()).GetOutros(), 7);
}

TEST(DeclaracaoCompleta, PrejuizoRuralNoExteriorObrigaAEntregar)
{
    Completa d;
    EXPECT_FALSE(d->EhObrigatoriaEntrega());
    d->RecuperarResultadoARExterior()->SetPrejuizoExercicioAnterior(1000);
    // A loss carried from an earlier year gives a rural result of −1000, and alone makes filing
    // compulsory.
    EXPECT_DOUBLE_EQ(d->CalcularResultadoAR(), -1000.00);
    EXPECT_DOUBLE_EQ(d->CalcularResultadoTributavelAR(), 0);  // a loss adds nothing to the taxable income
    EXPECT_DOUBLE_EQ(d->CalcularTotalRendTributaveis(), 0);
    EXPECT_TRUE(d->EhObrigatoriaEntrega());
}

// The carried lines of the exempt and exclusive sheets follow the statements' totals.
TEST(DeclaracaoCompleta, LinhasTransportadasDosDemonstrativos)
{
    Completa d;
    TransportesGanhoCapital ganhos;
    ganhos.SetTotalUnicoImovel(1000);
    ganhos.SetTotalPequenoValor(200);
    ganhos.SetTotalReducao(30);
    ganhos.SetTotalExclusivo(400);
    d.registros.ganhosCapital.SalvarTransportes(d.id, ganhos);
    TransportesVariacaoCambial variacao;
    variacao.SetIsentoBens(5);
    variacao.SetExclusivoBens(60);
    variacao.SetExclusivoEspecie(7);
    d.registros.variacaoCambial.SalvarTransportes(d.id, variacao);

    RendIsentosNaoTributaveis* isentos = d->GetRendIsentosNaoTributaveis();
    isentos->SetAvisoUnico(1);
    // The exchange-variation 5 plus the 30 reduction make 35. Adding the 1000 and 200 totals gives
    // 1235 carried, and the single notice of 1 makes 1236.
    EXPECT_DOUBLE_EQ(isentos->CalcularAvisoOutrosTransportado(), 35);
    EXPECT_DOUBLE_EQ(isentos->CalcularGCTotalTransportado(), 1235);
    EXPECT_DOUBLE_EQ(isentos->CalcularGCIsento(), 1236);
    EXPECT_DOUBLE_EQ(d->CalcularTotalIsentos(), 1236);

    RendTribExclusiva* exclusiva = d->GetRendTribExclusiva();
    EXPECT_DOUBLE_EQ(exclusiva->ObterGanhoCapital(), 400);
    // Exclusive income adds the capital gain of 400 and exchange variation of 60 + 7, for 467.
    EXPECT_DOUBLE_EQ(d->CalcularTotalExclusivos(), 467);
}

TEST(DeclaracaoCompleta, DecimoTerceiroDaDeclaracaoSimplificadaNaoEhTransportado)
{
    DeclaracaoTeste<DeclaracaoSimplificada> d;
    d.Rendimento(1000, 0, 0, false, 700);
    d.Rendimento(1000, 0, 0, true, 300);
    // In the simplified model, neither row's 13th salary reaches the exclusive sheet.
    RendTribExclusiva* exclusiva = d.registros.exclusiva.RecuperarRendTribExclusiva(d.id);
    EXPECT_DOUBLE_EQ(exclusiva->ObterDecimoTerceiroTitular(), 0);
    EXPECT_DOUBLE_EQ(exclusiva->ObterDecimoTerceiroDependentes(), 0);
}
