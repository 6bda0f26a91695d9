/*
 * Tests the monthly variable-income figures: result, carried loss, base, tax, loss to offset and
 * day-trade withholding, plus the yearly totals and pending items built from them. The fixture
 * stores the months in an in-memory repository and reaches them through the controller, whose
 * register is also held by raw pointer for the yearly totals. Each month takes over the previous
 * month's leftover loss and withholding, so a month's figures depend on every month before it, as
 * the carry and missing-month tests show. In these cases the tax works out to 20% of the base, cut
 * to cents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/rendavariavel/ControladorRendaVariavel.h"
#include "tests/apoio/RepositorioRendaVariavelMemoria.h"

namespace {

class CadastroRendaVariavelTest : public ::testing::Test {
protected:
    std::shared_ptr<RepositorioRendaVariavelMemoria> repositorio = std::make_shared<RepositorioRendaVariavelMemoria>();
    // Built before controlador, which takes ownership on the next line; members initialise in
    // declaration order. The raw pointer stays valid while controlador lives.
    CadastroRendaVariavel* cadastro = new CadastroRendaVariavel(repositorio);
    ControladorRendaVariavel controlador{std::unique_ptr<CadastroRendaVariavel>(cadastro)};
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");

    // Back to a new statement: twelve empty months.
    void Reiniciar()
    {
        std::vector<RendaVariavel> meses;
        for (int mes = 1; mes <= 12; ++mes) meses.emplace_back(mes);
        repositorio->Gravar(id->IDDeclaracao(), meses);
    }
    // Goes through the controller on each call, so every edit lands in the collection that the
    // controller computes from.
    RendaVariavel& Mes(int mes) { return *controlador.RecuperarRendaVariavel(id)->RecuperarPorMes(mes); }
    // The month's net result of one group, all on one market line.
    void Resultado(int mes, bool dayTrade, double valor)
    {
        // Puts the whole result on the spot-shares line of the chosen group, which is enough to
        // set that month's net result.
        RendaVariavel& m = Mes(mes);
        (dayTrade ? m.GetGCDayTrade() : m.GetGCComuns()).SetMercVistaAcoes(valor);
    }
    // Sets January's loss carried in from before the year, for one group.
    void PrejuizoJaneiro(bool dayTrade, double valor)
    {
        if (dayTrade)
            Mes(1).SetResultNegAteMesAnteriorOpDayTrade(valor);
        else
            Mes(1).SetResultNegAteMesAnteriorOpComuns(valor);
    }
};

// One group's five January figures, in the order the cases list them.
struct Figuras {
    double resultado, negativo, base, imposto, prejuizo;
};

}  // namespace

TEST_F(CadastroRendaVariavelTest, BaseImpostoEPrejuizoDoMes)
{
    // In January, 100 carried and a result of -50 grow the loss to 150, and a result of 40 shrinks
    // it to 60 with no base. A result of 250 gives a base of 250 - 100 = 150 and a tax of 30. A
    // result of 100.119 gives a base cut to 100.11 and a tax of 20.022 cut to 20.02, while the
    // result keeps all its digits.
    const struct {
        double carregado, resultado;
        Figuras esperado;
    } casos[] = {
        {100.00, -50.00, {-50.00, 100.00, 0, 0, 150.00}},
        {100.00, 40.00, {40.00, 100.00, 0, 0, 60.00}},
        {100.00, 250.00, {250.00, 100.00, 150.00, 30.00, 0}},
        {0, 0.04, {0.04, 0, 0.04, 0.00, 0}},  // 0.008 is cut to cents
        {0, 0.05, {0.05, 0, 0.05, 0.01, 0}},
        {0, 100.119, {100.119, 0, 100.11, 20.02, 0}},
        // A stored negative carried value: its magnitude in the base, as stored in the loss.
        {-500.00, 200.00, {200.00, -500.00, 0, 0, 0}},
        {-500.00, -50.00, {-50.00, -500.00, 0, 0, 0}},
    };
    for (const bool dayTrade : {false, true}) {
        for (const auto& c : casos) {
            // Each case starts from empty months, so nothing carries over from the previous case
            // or group.
            Reiniciar();
            PrejuizoJaneiro(dayTrade, c.carregado);
            Resultado(1, dayTrade, c.resultado);

            auto& k = controlador;
            const Figuras obtido = dayTrade
                ? Figuras{k.CalcularResultadoLiquidoDayTrade(id, 1), k.CalcularResultadoNegativoAteMesAnteriorDayTrade(id, 1),
                          k.CalcularBaseCalculoDayTrade(id, 1), k.CalcularImpostoDevidoDayTrade(id, 1),
                          k.CalcularPrejuizoACompensarDayTrade(id, 1)}
                : Figuras{k.CalcularResultadoLiquidoComuns(id, 1), k.CalcularResultadoNegativoAteMesAnteriorComuns(id, 1),
                          k.CalcularBaseCalculoComuns(id, 1), k.CalcularImpostoDevidoComuns(id, 1),
                          k.CalcularPrejuizoACompensarComuns(id, 1)};
            const std::string caso = std::string(dayTrade ? "day trade " : "comuns ") + std::to_string(c.carregado) + " / " +
                                     std::to_string(c.resultado);
            EXPECT_DOUBLE_EQ(obtido.resultado, c.esperado.resultado) << caso;
            EXPECT_DOUBLE_EQ(obtido.negativo, c.esperado.negativo) << caso;
            EXPECT_DOUBLE_EQ(obtido.base, c.esperado.base) << caso;
            EXPECT_DOUBLE_EQ(obtido.imposto, c.esperado.imposto) << caso;
            EXPECT_DOUBLE_EQ(obtido.prejuizo, c.esperado.prejuizo) << caso;
            // The other group has nothing, so the month's total tax is this group's tax alone.
            EXPECT_DOUBLE_EQ(k.CalcularTotalImpostoDevidoRendaVariavel(id, 1), c.esperado.imposto) << caso;

            // The loss left is February's carried value; the other group never sees it.
            EXPECT_DOUBLE_EQ(dayTrade ? k.CalcularResultadoNegativoAteMesAnteriorDayTrade(id, 2)
                                      : k.CalcularResultadoNegativoAteMesAnteriorComuns(id, 2),
                             c.esperado.prejuizo)
                << caso;
            EXPECT_EQ(dayTrade ? k.CalcularBaseCalculoComuns(id, 1) : k.CalcularBaseCalculoDayTrade(id, 1), 0) << caso;
            EXPECT_EQ(dayTrade ? k.CalcularPrejuizoACompensarComuns(id, 1) : k.CalcularPrejuizoACompensarDayTrade(id, 1), 0)
                << caso;
        }
    }
}

TEST_F(CadastroRendaVariavelTest, PrejuizoAtravessaOsMeses)
{
    // Comuns: 100 is carried in, and March's -20 makes 120, which rides along to July. July's 300
    // - 120 leaves a base of 180 and a tax of 36. Day trade: May's -40 is still open in November.
    PrejuizoJaneiro(false, 100);
    Resultado(3, false, -20);
    Resultado(7, false, 300);
    Resultado(5, true, -40);
    EXPECT_DOUBLE_EQ(controlador.CalcularResultadoNegativoAteMesAnteriorComuns(id, 7), 120);
    EXPECT_DOUBLE_EQ(controlador.CalcularBaseCalculoComuns(id, 7), 180);
    EXPECT_DOUBLE_EQ(controlador.CalcularImpostoDevidoComuns(id, 7), 36);
    EXPECT_EQ(controlador.CalcularPrejuizoACompensarComuns(id, 7), 0);
    EXPECT_DOUBLE_EQ(controlador.CalcularPrejuizoACompensarDayTrade(id, 11), 40);

    // Both yearly loss figures are 40, the day-trade loss still open at year end; adding up the
    // monthly values would give far more.
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualPrejuizoACompensar(id), 40);
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualResultadoNegativoAteMesAnterior(id), 40);
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualBaseCalculo(id), 180);
    // The yearly result adds up the months of both groups.
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualResultadoLiquido(id), 300 - 20 - 40);
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualImpostoDevido(id), 36);
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualImpostoDevidoConsolidacao(id), 36);
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualImpostoAPagar(id), 36);
}

TEST_F(CadastroRendaVariavelTest, RetencaoDeDayTrade)
{
    const struct {
        double retido, antesDeJaneiro;
        double aPagar, aCompensar;
    } casos[] = {
        {50.00, 0, 0, 20.00},
        {10.00, 0, 20.00, 0},
        {10.00, 20.00, 0, 0},
        {0, 45.50, 0, 15.50},
    };
    for (const auto& c : casos) {
        Reiniciar();
        Resultado(1, false, 150);  // tax due 30.00
        Mes(1).SetIRFonteDayTradeMes(c.retido);
        Mes(1).SetIRFonteDayTradeAnteriorJaneiro(c.antesDeJaneiro);
        EXPECT_DOUBLE_EQ(controlador.CalcularTotalImpostoDevidoRendaVariavel(id, 1), 30);
        EXPECT_DOUBLE_EQ(controlador.CalcularIRFonteDayTradeMesesAnteriores(id, 1), c.antesDeJaneiro);
        EXPECT_DOUBLE_EQ(controlador.CalcularImpostoAPagarRendaVariavel(id, 1), c.aPagar) << c.retido;
        EXPECT_DOUBLE_EQ(controlador.CalcularIRFonteDayTradeACompensar(id, 1), c.aCompensar) << c.retido;
        // What is left to offset is the next months' withholding from earlier months.
        EXPECT_DOUBLE_EQ(controlador.CalcularIRFonteDayTradeMesesAnteriores(id, 2), c.aCompensar);
        // With no later month active, the yearly figures equal January's leftover.
        EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualIRFonteDayTradeMesesAnteriores(id), c.aCompensar);
        EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualIRFonteDayTradeACompensar(id), c.aCompensar);
    }

    // A withholding left over pays a later month's tax.
    Reiniciar();
    // February's 50 waits until April's day-trade tax of 30, which leaves 20. June's tax of 40
    // then uses up those 20, leaving 20 to pay.
    Mes(2).SetIRFonteDayTradeMes(50);
    Resultado(4, true, 150);
    EXPECT_DOUBLE_EQ(controlador.CalcularImpostoAPagarRendaVariavel(id, 4), 0);
    EXPECT_DOUBLE_EQ(controlador.CalcularIRFonteDayTradeACompensar(id, 4), 20);
    Resultado(6, false, 200);
    EXPECT_DOUBLE_EQ(controlador.CalcularImpostoAPagarRendaVariavel(id, 6), 20);
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualImpostoAPagar(id), 20);
    // The yearly month withholding is the 50 entered, not the amount used.
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalIRFonteDayTradeMes(id), 50);
}

TEST_F(CadastroRendaVariavelTest, MesForaDe1a12Responde0)
{
    // Every month has something to answer.
    PrejuizoJaneiro(false, 100);
    PrejuizoJaneiro(true, 100);
    Mes(1).SetIRFonteDayTradeAnteriorJaneiro(10);
    for (int mes = 1; mes <= 12; ++mes) {
        // Gains alternate between the groups month by month, with a small loss in the other group,
        // so the statement is far from empty.
        Resultado(mes, mes % 2 == 0, 1000);
        Resultado(mes, mes % 2 != 0, -10);
        Mes(mes).SetIRFonteDayTradeMes(500);
    }

    using Operacao = std::function<double(int)>;
    auto& k = controlador;
    const std::vector<Operacao> operacoes = {
        [&](int m) { return k.CalcularResultadoLiquidoComuns(id, m); },
        [&](int m) { return k.CalcularResultadoLiquidoDayTrade(id, m); },
        [&](int m) { return k.CalcularBaseCalculoComuns(id, m); },
        [&](int m) { return k.CalcularBaseCalculoDayTrade(id, m); },
        [&](int m) { return k.CalcularResultadoNegativoAteMesAnteriorComuns(id, m); },
        [&](int m) { return k.CalcularResultadoNegativoAteMesAnteriorDayTrade(id, m); },
        [&](int m) { return k.CalcularPrejuizoACompensarComuns(id, m); },
        [&](int m) { return k.CalcularPrejuizoACompensarDayTrade(id, m); },
        [&](int m) { return k.CalcularImpostoDevidoComuns(id, m); },
        [&](int m) { return k.CalcularImpostoDevidoDayTrade(id, m); },
        [&](int m) { return k.CalcularTotalImpostoDevidoRendaVariavel(id, m); },
        [&](int m) { return k.CalcularIRFonteDayTradeMesesAnteriores(id, m); },
        [&](int m) { return k.CalcularIRFonteDayTradeACompensar(id, m); },
        [&](int m) { return k.CalcularImpostoAPagarRendaVariavel(id, m); },
    };
    for (size_t i = 0; i < operacoes.size(); ++i)
        for (const int mes : {0, 13, -1, 100}) EXPECT_EQ(operacoes[i](mes), 0) << "operação " << i << ", mês " << mes;

    // Out-of-range months never touch the statement, not even an empty one.
    repositorio->Gravar(id->IDDeclaracao(), {});
    EXPECT_EQ(controlador.CalcularBaseCalculoComuns(id, 0), 0);
    EXPECT_EQ(controlador.CalcularImpostoAPagarRendaVariavel(id, 13), 0);
}

TEST_F(CadastroRendaVariavelTest, ImpostoPagoSoReduzOsGanhosLiquidos)
{
    PrejuizoJaneiro(false, 30);
    Resultado(2, false, 500);
    Resultado(3, true, 200);
    Mes(3).SetIRFonteDayTradeMes(5);
    auto figuras = [&] {
        std::vector<double> v;
        for (int mes = 1; mes <= 12; ++mes) {
            v.push_back(controlador.CalcularBaseCalculoComuns(id, mes));
            v.push_back(controlador.CalcularImpostoDevidoDayTrade(id, mes));
            v.push_back(controlador.CalcularImpostoAPagarRendaVariavel(id, mes));
            v.push_back(controlador.CalcularIRFonteDayTradeACompensar(id, mes));
            v.push_back(controlador.CalcularPrejuizoACompensarComuns(id, mes));
        }
        return v;
    };
    // Every monthly figure of the year, taken before and after setting tax paid, must match
    // exactly.
    const std::vector<double> antes = figuras();
    const double ganhosAntes = cadastro->CalcularGanhosLiquidos(id);
    Mes(2).SetImpostoPago(40);
    Mes(9).SetImpostoPago(60);
    EXPECT_EQ(figuras(), antes);
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalImpostoPago(id), 100);
    // Only the net gains move, down by the 100 paid.
    EXPECT_DOUBLE_EQ(cadastro->CalcularGanhosLiquidos(id), ganhosAntes - 100);
}

TEST_F(CadastroRendaVariavelTest, GanhosLiquidosDoAno)
{
    // The bases total 1000, and the gains are 1000 minus the year's tax paid minus the
    // withholding, floored at 0. A negative tax-paid or withholding total counts as 0. The floor
    // applies to the year's sum: -200 + 50 = -150 counts as 0, giving 970 and not 920.
    const struct {
        double pagoJaneiro, pagoMarco, retido, ganhos;
    } casos[] = {
        {150.00, 0, 30.00, 820.00},
        {-200.00, 50.00, 30.00, 970.00},  // a negative total paid counts as 0
        {0, 0, -30.00, 1000.00},          // and so does a negative withholding
        {900.00, 0, 200.00, 0},           // a negative difference gives 0
    };
    for (const auto& c : casos) {
        Reiniciar();
        Resultado(1, false, 600);
        Resultado(8, true, 400);  // bases total 1,000.00
        Mes(1).SetImpostoPago(c.pagoJaneiro);
        Mes(3).SetImpostoPago(c.pagoMarco);
        Mes(5).SetIRFonteDayTradeMes(c.retido);
        EXPECT_DOUBLE_EQ(cadastro->CalcularTotalAnualBaseCalculo(id), 1000);
        EXPECT_DOUBLE_EQ(cadastro->CalcularGanhosLiquidos(id), c.ganhos) << c.pagoJaneiro;
    }
}

TEST_F(CadastroRendaVariavelTest, MesAusenteLevantaErroDeIndice)
{
    // Months 1 to 12 except May; lookups go by month number, so May has no entry.
    std::vector<RendaVariavel> onze;
    for (int mes = 1; mes <= 12; ++mes)
        if (mes != 5) onze.emplace_back(mes);
    repositorio->Gravar(id->IDDeclaracao(), onze);
    // April's base reads only April and the months before it, so it still works.
    EXPECT_EQ(controlador.CalcularBaseCalculoComuns(id, 4), 0);
    EXPECT_THROW(controlador.CalcularBaseCalculoComuns(id, 5), EIndiceInvalido);
    EXPECT_THROW(controlador.CalcularPrejuizoACompensarDayTrade(id, 9), EIndiceInvalido);  // through the carry
    // The yearly tax-paid sum reads every month, so it reaches the gap too.
    EXPECT_THROW(cadastro->CalcularTotalImpostoPago(id), EIndiceInvalido);

    // With no months at all, even January throws.
    repositorio->Gravar(id->IDDeclaracao(), {});
    EXPECT_THROW(controlador.CalcularResultadoLiquidoComuns(id, 1), EIndiceInvalido);
}

TEST_F(CadastroRendaVariavelTest, PendenciasNumeradasPelaPosicao)
{
    ListaPendencias lista;
    cadastro->VerificarPendencias(id, lista);
    EXPECT_TRUE(lista.empty());

    // 0.001 in March and a 1e12 line in November each yield one item, numbered 3 and 11. Only the
    // second is asserted to be an error.
    Mes(3).SetImpostoPago(0.001);
    Mes(11).GetGCDayTrade().SetMercVistaOuro(1e12);
    cadastro->VerificarPendencias(id, lista);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Item, 3);
    EXPECT_EQ(lista[0].Campo, "Imposto Pago");
    EXPECT_EQ(lista[1].Item, 11);
    EXPECT_EQ(lista[1].Campo, "Operações Day-Trade - Mercado à Vista - Ouro");
    EXPECT_TRUE(lista[1].EhErro);

    // With no months there is nothing to check, and no exception is thrown.
    repositorio->Gravar(id->IDDeclaracao(), {});
    lista.clear();
    cadastro->VerificarPendencias(id, lista);
    EXPECT_TRUE(lista.empty());
}

TEST_F(CadastroRendaVariavelTest, SalvarGravaOsDozeMeses)
{
    // The first read loads the months, and later reads return the same collection without loading
    // again, as Carregamentos confirms below.
    auto meses = controlador.RecuperarRendaVariavel(id);
    EXPECT_EQ(meses->Quantidade(), 12);
    EXPECT_EQ(controlador.RecuperarRendaVariavel(id), meses);  // the same collection
    Mes(4).SetImpostoPago(12.34);
    controlador.SalvarRendaVariavel(id);
    ASSERT_EQ(repositorio->Salvo(id->IDDeclaracao()).size(), 12u);
    // Index 3 holds April.
    EXPECT_EQ(repositorio->Salvo(id->IDDeclaracao())[3].GetImpostoPago(), 12.34);
    EXPECT_EQ(repositorio->Carregamentos(), 1);

    // This declaration was never loaded, so saving it throws the repository's exception.
    auto outra = std::make_shared<IdDeclaracao>("52998224725");
    EXPECT_THROW(controlador.SalvarRendaVariavel(outra), ERepositorioXMLError);
}

// The year's base, worked out month after month with each loss carried, is the sum of the months'
// own bases to the last bit, whatever the gains and losses of each group.
TEST_F(CadastroRendaVariavelTest, BaseDoAnoSomaAsBasesDosMeses)
{
    // Mixed gains and losses, some with more than two decimals, so the bases get cut to cents.
    const double resultados[] = {-120.333, 75.5, 0.017, 310.08, -0.5, 44.449, -1000, 999.995, 12.3, -7.77, 250, 0.1};
    // Each start rotates which result falls in which month and scales January's carried values.
    // From 1 on, day trade gets a negative stored carry.
    for (int inicio = 0; inicio < 12; ++inicio) {
        Reiniciar();
        PrejuizoJaneiro(false, 33.33 * inicio);
        PrejuizoJaneiro(true, -10.0 * inicio);
        for (int mes = 1; mes <= 12; ++mes) {
            Resultado(mes, false, resultados[(mes + inicio) % 12]);
            // mes * 5 mod 12 hits every index once, since 5 and 12 share no factor, so day trade
            // gets a reordering of the negated results.
            Resultado(mes, true, -resultados[(mes * 5 + inicio) % 12]);
        }
        double soma = 0;
        for (int mes = 1; mes <= 12; ++mes)
            soma += controlador.CalcularBaseCalculoComuns(id, mes) + controlador.CalcularBaseCalculoDayTrade(id, mes);
        // Compared with EXPECT_EQ, with no tolerance: the yearly base must equal this
        // month-by-month sum exactly.
        EXPECT_EQ(cadastro->CalcularTotalAnualBaseCalculo(id), soma) << inicio;
    }
}
