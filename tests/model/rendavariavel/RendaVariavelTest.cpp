/*
 * Tests the monthly variable-income model: the thirteen-line gain and loss group
 * (GanhosLiquidosPerdas) and its total, a month (RendaVariavel) that holds a common-operations
 * group, a day-trade group and tax fields, amount validation, pending-item lists, and the
 * collection that looks months up by number. Month tests build a RendaVariavel and fill it through
 * setters or through the group references returned by GetGCComuns and GetGCDayTrade. They then
 * check EstaPreenchido or VerificarPendencias. Collection tests use a helper that owns the months,
 * while the collection receives only a shared list of raw pointers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/rendavariavel/ColecaoRendaVariavel.h"

TEST(GanhosLiquidosPerdas, TotalDasTrezeLinhasSemCorte)
{
    GanhosLiquidosPerdas g;
    // A fresh group totals zero and counts as not filled.
    EXPECT_EQ(g.CalcularTotal(), 0);
    EXPECT_FALSE(g.EstaPreenchido());
    ASSERT_EQ(GanhosLiquidosPerdas::Linhas().size(), 13u);

    g.SetMercVistaAcoes(100.004);
    g.SetMercTermoOutros(-50.001);
    g.SetMercFuturoJuros(0.5);
    // Three-decimal amounts enter the total unchanged, so the expected sum is 50.503 with nothing
    // cut to cents.
    EXPECT_DOUBLE_EQ(g.CalcularTotal(), 100.004 - 50.001 + 0.5);
    EXPECT_TRUE(g.EstaPreenchido());
}

TEST(RendaVariavel, MesNovoTemOsDoisGruposZerados)
{
    RendaVariavel mes(3);
    EXPECT_EQ(mes.GetMes(), 3);
    EXPECT_EQ(mes.GetGCComuns().CalcularTotal(), 0);
    EXPECT_EQ(mes.GetGCDayTrade().CalcularTotal(), 0);
    EXPECT_EQ(mes.GetIRFonteDayTradeAnteriorJaneiro(), 0);

    // Replacing a group copies its values; the month keeps its own.
    GanhosLiquidosPerdas grupo;
    grupo.SetMercOpcoesOuro(7);
    mes.SetGCDayTrade(grupo);
    grupo.SetMercOpcoesOuro(9);
    EXPECT_EQ(mes.GetGCDayTrade().GetMercOpcoesOuro(), 7);
}

TEST(RendaVariavel, EstaPreenchido)
{
    // Each row builds a month with the given number, applies the filler and expects
    // EstaPreenchido. The rows show that the IR from before January does not count. The negative
    // results carried up to the previous month count in month 1 but not in month 2. Any line of
    // either group counts, even a negative or a one-cent one.
    const struct {
        const char* caso;
        int mes;
        void (*preencher)(RendaVariavel&);
        bool preenchido;
    } casos[] = {
        {"vazio", 1, [](RendaVariavel&) {}, false},
        {"só IR de antes de janeiro", 1, [](RendaVariavel& m) { m.SetIRFonteDayTradeAnteriorJaneiro(5); }, false},
        {"IR fonte do mês", 6, [](RendaVariavel& m) { m.SetIRFonteDayTradeMes(1); }, true},
        {"imposto pago", 6, [](RendaVariavel& m) { m.SetImpostoPago(-1); }, true},
        {"resultado negativo comuns em janeiro", 1, [](RendaVariavel& m) { m.SetResultNegAteMesAnteriorOpComuns(1); }, true},
        {"resultado negativo day trade em janeiro", 1, [](RendaVariavel& m) { m.SetResultNegAteMesAnteriorOpDayTrade(1); }, true},
        {"resultado negativo em fevereiro", 2, [](RendaVariavel& m) { m.SetResultNegAteMesAnteriorOpComuns(1); }, false},
        {"linha comum", 4, [](RendaVariavel& m) { m.GetGCComuns().SetMercVistaOuro(0.01); }, true},
        {"linha day trade", 4, [](RendaVariavel& m) { m.GetGCDayTrade().SetMercTermoOutros(-3); }, true},
    };
    for (const auto& c : casos) {
        RendaVariavel mes(c.mes);
        c.preencher(mes);
        // The case name goes into the failure message so a failing row can be identified.
        EXPECT_EQ(mes.EstaPreenchido(), c.preenchido) << c.caso;
    }
}

TEST(RendaVariavel, ValidarValorAceitaNegativos)
{
    // Negatives pass as long as they fit: eleven integer digits with two decimals are accepted,
    // and both classes' static ValidarValor are exercised.
    EXPECT_NO_THROW(RendaVariavel::ValidarValor(-12345678901.99));
    EXPECT_NO_THROW(GanhosLiquidosPerdas::ValidarValor(0));
    EXPECT_THROW(RendaVariavel::ValidarValor(123456789012.0), EErroKiru);  // 12 integer digits
    EXPECT_THROW(GanhosLiquidosPerdas::ValidarValor(1.001), EErroKiru);   // 3 decimals
}

TEST(RendaVariavel, PendenciasNaOrdemDosCampos)
{
    // 1.001 has three decimals, so each checked field holding it yields one item with the
    // fractional-part message.
    const double ruim = 1.001;
    RendaVariavel mes(2);
    mes.SetIRFonteDayTradeAnteriorJaneiro(ruim);  // never checked
    mes.SetImpostoPago(ruim);
    mes.SetResultNegAteMesAnteriorOpDayTrade(ruim);  // checked in every month
    mes.GetGCComuns().SetMercVistaAcoes(ruim);
    mes.GetGCDayTrade().SetMercOpcoesForaBolsa(ruim);
    mes.GetGCDayTrade().SetMercTermoOutros(-5);  // negative passes

    ListaPendencias lista;
    // The month number passed here is the last argument of every item produced.
    mes.VerificarPendencias(lista, 2);

    const std::string mensagem = "Parte fracionária com mais de dois dígitos";
    const std::vector<std::string> campos = {
        "Imposto Pago",
        "Operações Day-Trade - Resultado Negativo até Mês Anterior",
        "Operações Comuns - Mercado à Vista - Ações",
        "Operações Day-Trade - Mercado de Opções - Fora de bolsa",
    };
    // The four expected items fix the visiting order: imposto pago, the day-trade carried
    // negative, the common group, then the day-trade group. Each is an error (first argument true)
    // under the sheet name "Demonstrativo de Renda Variável".
    ASSERT_EQ(lista.size(), campos.size());
    for (size_t i = 0; i < campos.size(); ++i) {
        EXPECT_EQ(lista[i], Pendencia::CreateComMensagem(true, "Demonstrativo de Renda Variável", campos[i], mensagem, 2));
    }
}

TEST(GanhosLiquidosPerdas, PrefixoDoGrupo)
{
    GanhosLiquidosPerdas g;
    g.SetMercFuturoIndices(0.001);
    ListaPendencias lista;
    // The prefix decides the label: "Operações Comuns" is kept, and any other text produces the
    // "Operações Day-Trade" label, as the second call shows; both calls append to the same list.
    g.VerificarPendencias(lista, 1, "Operações Comuns");
    g.VerificarPendencias(lista, 1, "qualquer outro");
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Campo, "Operações Comuns - Mercado Futuro - Índices");
    EXPECT_EQ(lista[1].Campo, "Operações Day-Trade - Mercado Futuro - Índices");
}

namespace {

// Owns the months through unique_ptr while the collection sees only the shared vector of raw
// pointers; Incluir keeps both in step. Declaration order matters, because lista must be
// initialized before colecao is built from it.
struct Meses {
    std::vector<std::unique_ptr<RendaVariavel>> donos;
    std::shared_ptr<std::vector<RendaVariavel*>> lista = std::make_shared<std::vector<RendaVariavel*>>();
    ColecaoRendaVariavel colecao{lista};

    RendaVariavel* Incluir(int mes)
    {
        donos.push_back(std::make_unique<RendaVariavel>(mes));
        lista->push_back(donos.back().get());
        return donos.back().get();
    }
};

}  // namespace

TEST(ColecaoRendaVariavel, RecuperarPorMes)
{
    Meses m;
    // On an empty list, RecuperarPorMes and Primeiro throw EIndiceInvalido, whereas a missing
    // month in a non-empty list returns nullptr.
    EXPECT_THROW(m.colecao.RecuperarPorMes(1), EIndiceInvalido);
    EXPECT_THROW(m.colecao.Primeiro(), EIndiceInvalido);
    EXPECT_FALSE(m.colecao.ExisteMesPreenchido());

    RendaVariavel* marco = m.Incluir(3);
    RendaVariavel* janeiro = m.Incluir(1);
    RendaVariavel* outroMarco = m.Incluir(3);
    // Months are inserted out of order (3, 1, 3); lookup finds January in the middle, and both a
    // month 2 that is absent and month 13 give nullptr.
    EXPECT_EQ(m.colecao.RecuperarPorMes(1), janeiro);
    EXPECT_EQ(m.colecao.RecuperarPorMes(3), marco);  // the first one wins
    EXPECT_EQ(m.colecao.RecuperarPorMes(2), nullptr);
    EXPECT_EQ(m.colecao.RecuperarPorMes(13), nullptr);
    // outroMarco is the last element, so it has no successor.
    EXPECT_EQ(m.colecao.Proximo(outroMarco), nullptr);
    EXPECT_FALSE(m.colecao.TemProximo(outroMarco));
    EXPECT_EQ(m.colecao.GetLista().size(), 3u);

    // ExisteMesPreenchido turns true as soon as one month in the list is filled; here only the
    // last one gets imposto pago.
    EXPECT_FALSE(m.colecao.ExisteMesPreenchido());
    outroMarco->SetImpostoPago(1);
    EXPECT_TRUE(m.colecao.ExisteMesPreenchido());
}

TEST(ColecaoRendaVariavel, ListaNulaEhVazia)
{
    // A null list pointer behaves as an empty collection: zero count, nothing filled, and lookup
    // throws as in the empty case.
    ColecaoRendaVariavel colecao(nullptr);
    EXPECT_EQ(colecao.Quantidade(), 0);
    EXPECT_FALSE(colecao.ExisteMesPreenchido());
    EXPECT_THROW(colecao.RecuperarPorMes(1), EIndiceInvalido);
}
