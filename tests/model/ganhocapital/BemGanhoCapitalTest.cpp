/*
 * Tests capital-gain assets and their collections. A new asset starts with empty dates, empty
 * lists and a filled twelve-month collection. Replacing a collection updates the object callers
 * already hold, and a copy owns separate lines. ColecaoCalculoPrazoGanhoCapital is built from a
 * list of entries, each placed by its month. It counts and logs rejected entries, throws on
 * reading a month outside 1 to 12 and ignores writes to one. Cost collections navigate by pointer
 * identity, and TransportesGanhoCapital sums only its exempt totals.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/ganhocapital/TransportesGanhoCapital.h"
#include "model/util/TLog.h"
#include "tests/apoio/PastaDados.h"

namespace {

// The twelve places hold months 1 to 12 in order, all amounts 0 unless given in recebidos.
void EsperarMeses(const ColecaoCalculoPrazoGanhoCapital& meses, const std::vector<double>& recebidos = {})
{
    // An empty recebidos means every month expects 0; otherwise month m reads recebidos[m - 1].
    // Only empty months also check their month number and tax, since a filled month is checked by
    // amount only.
    for (int mes = 1; mes <= 12; ++mes) {
        const CalculoPrazoGanhoCapital& e = meses.RecuperarPorMes(mes);
        const double recebido = recebidos.empty() ? 0 : recebidos[mes - 1];
        EXPECT_EQ(e.GetRecebido(), recebido) << "mês " << mes;
        if (recebido == 0) {
            EXPECT_EQ(e.GetMesRecebimento(), mes);
            EXPECT_EQ(e.GetImpostoDevido(), 0);
        }
    }
}

// Only the month and the amount are set; every other field keeps the entry's default.
CalculoPrazoGanhoCapital Entrada(int mes, double recebido)
{
    CalculoPrazoGanhoCapital e;
    e.SetMesRecebimento(mes);
    e.SetRecebido(recebido);
    return e;
}

}  // namespace

TEST(BemGanhoCapital, NovosBensJaTemSuasColecoes)
{
    BemImovelGanhoCapital imovel;
    EXPECT_EQ(imovel.GetDataAlienacao(), DataVazia);
    EXPECT_EQ(imovel.GetDataAquisicao(), DataVazia);
    EXPECT_EQ(imovel.GetColecaoReducao().Quantidade(), 0);
    // A fresh CPGC collection already holds twelve entries, each numbered by its own place, with
    // amount and tax 0.
    EsperarMeses(imovel.GetColecaoCPGC());  // usable at once by any writer

    BemMovelGanhoCapital movel;
    EXPECT_EQ(movel.GetDataAquisicao(), DataVazia);
    EsperarMeses(movel.GetColecaoCPGC());

    BemParticipacaoSocietariaGanhoCapital participacao;
    EXPECT_EQ(participacao.GetDataAlienacao(), DataVazia);
    EXPECT_EQ(participacao.GetColecaoPACGC().Quantidade(), 0);
    EXPECT_EQ(participacao.GetColecaoCAGC().Quantidade(), 0);
    EsperarMeses(participacao.GetColecaoCPGC());

    EXPECT_EQ(PlanilhaApuracaoCusto().GetDataAquisicao(), DataVazia);
}

TEST(BemGanhoCapital, TrocarUmaColecaoLiberaAAnterior)
{
    BemImovelGanhoCapital imovel;
    // The reference is taken before SetColecaoReducao and is read again after it. This shows the
    // setter fills the object already held, so earlier references stay valid.
    ColecaoReducaoImovelGanhoCapital& reducoes = imovel.GetColecaoReducao();
    reducoes.Incluir(std::make_unique<ReducaoImovelGanhoCapital>())->SetAno("1990");

    std::vector<std::unique_ptr<ReducaoImovelGanhoCapital>> linhas;
    linhas.push_back(std::make_unique<ReducaoImovelGanhoCapital>());
    linhas.back()->SetAno("2001");
    linhas.push_back(std::make_unique<ReducaoImovelGanhoCapital>());
    // The second new line has no year. The count of 2 checked below therefore counts lines, not
    // years.
    imovel.SetColecaoReducao(ColecaoReducaoImovelGanhoCapital(std::move(linhas)));

    // The held collection now has the new lines (the old line is freed: the sanitizer checks).
    ASSERT_EQ(reducoes.Quantidade(), 2);
    EXPECT_EQ(reducoes.Primeiro()->GetAno(), "2001");

    // A single entry for month 6 lands in place 6, and the other places stay as built.
    imovel.SetColecaoCPGC(ColecaoCalculoPrazoGanhoCapital({Entrada(6, 10)}));
    EXPECT_EQ(imovel.GetColecaoCPGC().RecuperarPorMes(6).GetRecebido(), 10);

    BemParticipacaoSocietariaGanhoCapital participacao;
    participacao.GetColecaoCAGC().Incluir(std::make_unique<CustoAquisicaoParticipacaoSocietaria>());
    // Setting an empty cost collection removes the line included just before, leaving 0.
    participacao.SetColecaoCAGC(ColecaoCustoAquisicaoGanhoCapital());
    participacao.SetColecaoPACGC(ColecaoPlanilhaApuracaoCustoGanhoCapital());
    EXPECT_EQ(participacao.GetColecaoCAGC().Quantidade(), 0);
}

TEST(BemGanhoCapital, CopiaTemSuasPropriasLinhas)
{
    BemImovelGanhoCapital original;
    original.GetColecaoReducao().Incluir(std::make_unique<ReducaoImovelGanhoCapital>())->SetReducao(5);
    // The copy must hold its own reduction line: a different pointer carrying the same value 5.
    BemImovelGanhoCapital copia = original;
    ASSERT_EQ(copia.GetColecaoReducao().Quantidade(), 1);
    EXPECT_NE(copia.GetColecaoReducao().Primeiro(), original.GetColecaoReducao().Primeiro());
    EXPECT_EQ(copia.GetColecaoReducao().Primeiro()->GetReducao(), 5);
}

TEST(ColecaoCalculoPrazoGanhoCapital, ColocaCadaEntradaNoSeuMes)
{
    std::vector<CalculoPrazoGanhoCapital> treze;
    // For i = 12, i % 12 + 1 is 1, so treze holds months 1 to 12 and then month 1 again: thirteen
    // entries.
    for (int i = 0; i < 13; ++i) treze.push_back(Entrada(i % 12 + 1, 100 + i));
    std::vector<CalculoPrazoGanhoCapital> doze;
    std::vector<double> recebidosDoze;
    // doze is filled from month 12 down to 1 with amount month × 10, so month 3 must end with 30
    // whatever the input order.
    for (int mes = 12; mes >= 1; --mes) doze.push_back(Entrada(mes, mes * 10));
    for (int mes = 1; mes <= 12; ++mes) recebidosDoze.push_back(mes * 10);
    std::vector<double> soMarco(12, 0);
    // Index 2 is March and index 4 is May, matching the recebidos[mes - 1] lookup in EsperarMeses.
    soMarco[2] = 20;
    std::vector<double> soMaio(12, 0);
    soMaio[4] = 5;

    const struct {
        const char* caso;
        std::vector<CalculoPrazoGanhoCapital> lista;
        std::vector<double> recebidos;
        int descartadas;
    } casos[] = {
        {"vazia", {}, {}, 0},
        {"mês repetido: a última vence", {Entrada(3, 10), Entrada(3, 20)}, soMarco, 1},
        {"meses fora de 1 a 12", {Entrada(13, 1), Entrada(0, 2), Entrada(5, 5), Entrada(-1, 3)}, soMaio, 3},
        {"doze em qualquer ordem", doze, recebidosDoze, 0},
        {"treze: nada é colocado", treze, {}, 13},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ColecaoCalculoPrazoGanhoCapital meses(c.lista);
        EsperarMeses(meses, c.recebidos);
        EXPECT_EQ(meses.Descartadas(), c.descartadas);
    }
}

TEST(ColecaoCalculoPrazoGanhoCapital, MesForaDe1a12LevantaErroAoLerENadaMudaAoAlterar)
{
    ColecaoCalculoPrazoGanhoCapital meses;
    for (const int mes : {0, 13, -1}) {
        // Reading an out-of-range month throws EIndiceInvalido, but writing to one is silently
        // ignored; the check after the loop shows no place changed.
        EXPECT_THROW(meses.RecuperarPorMes(mes), EIndiceInvalido);
        EXPECT_NO_THROW(meses.AlterarPorMes(mes, Entrada(mes, 99)));
    }
    EsperarMeses(meses);  // nothing changed

    // The entry takes the place; its own month is kept.
    meses.AlterarPorMes(4, Entrada(9, 7));
    // Place 4 now holds an entry that says month 9. Place 9 itself stays empty, so the place
    // decides the lookup and the entry's own month does not.
    EXPECT_EQ(meses.RecuperarPorMes(4).GetMesRecebimento(), 9);
    EXPECT_EQ(meses.RecuperarPorMes(4).GetRecebido(), 7);
    EXPECT_EQ(meses.RecuperarPorMes(9).GetRecebido(), 0);
}

TEST(ColecaoCalculoPrazoGanhoCapital, EntradasDescartadasVaoParaOLog)
{
    PastaDados pasta;  // the start-up folder, given back when the test ends
    // The preferences file must be written before TLog::Inicializar, which reads the logging
    // setting at start-up. The log file read below is in the same folder.
    std::ofstream(pasta.Inicial() + "/KIRU2005.INI") << "[Preferencias]\r\nEfetuarLog=1\r\n";
    const auto log = [&] {
        std::ostringstream texto;
        // The whole log file is read again on each call, so each check sees everything written so
        // far.
        texto << std::ifstream(pasta.Inicial() + "/KIRU.TXT").rdbuf();
        return texto.str();
    };
    TLog::Inicializar();

    // A temporary is enough, because placing and logging happen while the collection is
    // constructed.
    ColecaoCalculoPrazoGanhoCapital({Entrada(1, 1), Entrada(2, 2)});  // nothing lost, nothing logged
    EXPECT_EQ(log(), "");
    ColecaoCalculoPrazoGanhoCapital({Entrada(13, 1), Entrada(2, 2)});
    // The month-13 entry is dropped, giving 1 of 2 discarded. The match starts at ", ", so nothing
    // before that part of the line is checked.
    EXPECT_NE(log().find(", Ganho de capital: 1 de 2 meses de recebimento descartados (lista com mais de 12 meses, "
                         "mês fora de 1 a 12 ou repetido).\r\n"),
              std::string::npos)
        << log();

    TLog::Finalizar();
}

TEST(ColecoesDoBem, NavegacaoPorIdentidade)
{
    ColecaoCustoAquisicaoGanhoCapital custos;
    EXPECT_THROW(custos.Primeiro(), EIndiceInvalido);
    EXPECT_THROW(custos.Ultimo(), EIndiceInvalido);
    // A null element is refused: nothing is added and nullptr is returned.
    EXPECT_EQ(custos.Incluir(nullptr), nullptr);  // nothing added
    EXPECT_EQ(custos.Quantidade(), 0);

    auto* a = custos.Incluir(std::make_unique<CustoAquisicaoParticipacaoSocietaria>());
    auto* b = custos.Incluir(std::make_unique<CustoAquisicaoParticipacaoSocietaria>());
    CustoAquisicaoParticipacaoSocietaria fora;
    EXPECT_EQ(custos.Primeiro(), a);
    EXPECT_EQ(custos.Proximo(a), b);
    EXPECT_EQ(custos.Proximo(b), nullptr);
    // Navigation compares addresses, so an object outside the collection has no next element, even
    // one like those inside it.
    EXPECT_EQ(custos.Proximo(&fora), nullptr);
    EXPECT_FALSE(custos.TemProximo(b));
    EXPECT_FALSE(custos.TemProximo(&fora));
    EXPECT_EQ(custos.GetLista(), (std::vector<CustoAquisicaoParticipacaoSocietaria*>{a, b}));
    // Obter is zero-based, so with two elements index 2 is out of range.
    EXPECT_THROW(custos.Obter(2), EIndiceInvalido);
}

TEST(TransportesGanhoCapital, TotalIsento)
{
    const struct {
        double pequenoValor, unicoImovel, reducao, isento;
    } casos[] = {
        {1000.00, 250.50, 100.25, 1350.75},
        {0, 0, 0, 0},
        {0.1, 0.2, 0.3, 0.6},
    };
    for (const auto& c : casos) {
        TransportesGanhoCapital t;
        t.SetTotalPequenoValor(c.pequenoValor);
        t.SetTotalUnicoImovel(c.unicoImovel);
        t.SetTotalReducao(c.reducao);
        t.SetTotalExclusivo(999);      // not exempt
        t.SetTotalImpostoPago(999);
        t.SetImpostoDevido(999);
        // Only small-value, single-property and reduction totals are summed: 1000 + 250.50 +
        // 100.25 = 1350.75. The three fields set to 999 must not change the result.
        EXPECT_EQ(t.CalcularTotalIsento(), c.isento) << c.pequenoValor;
    }
}
