/*
 * Tests for the rural result sheet: each computed box is compared with the ResultadoAR model's own
 * figure, on the Brazil and Exterior sides. Helper methods write monthly rows, or per-country
 * rows, through the facade and save them before the sheet is activated. The sheet then reads them
 * when it loads. The subclass builds the bench with `completa` false, to test the conversion
 * dialog: its deferred host action and the answer given on every load.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "forms/rural/TfmResultadoAR.h"
#include "forms/rural/TfrConversaoAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "model/util/Formatador.h"
#include "widgets/TCurrencyEdit.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

class Resultado : public ::testing::Test {
protected:
    // `completa` is passed to the bench. The subclass below passes false to get the case where the
    // conversion dialog appears.
    explicit Resultado(bool completa = true) : bancada(completa) {}

    // Writes both values into one month's row and saves, so the sheet sees them the next time it
    // loads.
    void Mes(int mes, double receita, double despesa)
    {
        auto meses = bancada.fachada->RecuperarReceitasDespesasAR(bancada.id);
        ReceitaDespesaAR* linha = meses->Localizar(mes);
        ASSERT_NE(linha, nullptr);
        linha->SetReceitaBrutaMensal(receita);
        linha->SetDespesaCusteioInvestimento(despesa);
        bancada.fachada->SalvarReceitasDespesasAR(bancada.id);
    }
    // Adds one country row with its receipts, expenses and dollar result, and saves the list.
    void Pais(int codigo, double receita, double despesa, double dolar)
    {
        bancada.fachada->RecuperarReceitasDespesasExteriorAR(bancada.id);
        auto linha = std::make_unique<ReceitaDespesaExteriorAR>();
        linha->SetCodigoPais(codigo);
        linha->SetReceitaBrutaTotal(receita);
        linha->SetDespesaCusteioInvestimento(despesa);
        linha->SetResultadoDolar(dolar);
        bancada.fachada->IncluirReceitaDespesaExteriorAR(bancada.id, std::move(linha));
        bancada.fachada->SalvarReceitasDespesasExteriorAR(bancada.id);
    }
    ResultadoAR& Modelo(bool exterior) { return *bancada.fachada->RecuperarResultadoAR(bancada.id, exterior); }

    BancadaFicha bancada;
    TfmResultadoAR ficha;
};

class ResultadoSimplificada : public Resultado {
protected:
    ResultadoSimplificada() : Resultado(false) {}
};

TEST_F(Resultado, BrasilReceitaDespesaEPrejuizoAnteriorDaoOResultadoDoModelo)
{
    Mes(1, 60000, 10000);
    Mes(7, 40000, 20000);
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.GetTitulo(), "Apuração do Resultado - Brasil");
    EXPECT_TRUE(ficha.ceResultadoI->isVisible());
    EXPECT_TRUE(ficha.ceOpcaoPeloArbitramentoReceitaBruta->isReadOnly());
    // Focus opens on the prior-year loss field, the first one the user types in on the Brazil
    // side.
    EXPECT_EQ(BancadaFicha::Foco(), ficha.cePrejuizoExercicioAnterior);
    BancadaFicha::Digitar(ficha.cePrejuizoExercicioAnterior, "15000");
    BancadaFicha::Digitar(ficha.ceReceitaRecebidaAnoExercicioVenda, "1000");
    BancadaFicha::Digitar(ficha.ceAdiantamentoAnoBase, "500");

    const ResultadoAR& r = Modelo(false);
    const IdDeclaracaoPtr& id = bancada.id;
    EXPECT_DOUBLE_EQ(r.GetPrejuizoExercicioAnterior(), 15000);
    // Each line pairs a box with the expected figure and the model's figure. Receipts are 60000 +
    // 40000 = 100000, expenses 10000 + 20000 = 30000, Result I 70000, and after the 15000 loss
    // 55000.
    const struct {
        TCurrencyEdit* caixa;
        double esperado;
        double modelo;
    } linhas[] = {
        {ficha.ceReceitaBrutaTotal, 100000, r.CalcularReceitaTotal(id, false)},
        {ficha.ceDespesasCusteioInvestimento, 30000, r.CalcularDespesaTotal(id, false)},
        {ficha.ceResultadoI, 70000, r.CalcularResultadoIReais(id, false)},
        {ficha.ceResultadoAposCompensacaoPrejuizo, 55000, r.CalcularResultadoAposCompensacao(id, false)},
        {ficha.ceOpcaoPeloArbitramentoReceitaBruta, 20000, r.CalcularOpcaoArbitramento(id, false)},
        {ficha.ceResultadoTributavel, 20000, r.CalcularResultadoTributavel(id, false)},
        {ficha.cePrejuizoCompensar, 0, r.CalcularPrejuizoCompensar(id, false)},
        {ficha.ceResultadoNaoTributavel, 50500, r.CalcularResultadoNaoTributavel(id, false)},
    };
    for (const auto& linha : linhas) {
        // The object name in the failure message shows which box differs.
        EXPECT_DOUBLE_EQ(linha.modelo, linha.esperado) << linha.caixa->objectName().toStdString();
        EXPECT_DOUBLE_EQ(linha.caixa->Value(), linha.esperado) << linha.caixa->objectName().toStdString();
    }

    // Reopening shows that the typed loss and advance were saved, and that the computed box is
    // filled again.
    bancada.Reabrir(ficha);
    EXPECT_DOUBLE_EQ(Modelo(false).GetPrejuizoExercicioAnterior(), 15000);
    EXPECT_DOUBLE_EQ(Modelo(false).GetValorAdiantamentoAteAnoAnterior(), 500);
    EXPECT_DOUBLE_EQ(ficha.ceResultadoTributavel->Value(), 20000);
    EXPECT_DOUBLE_EQ(ficha.ceReceitaRecebidaAnoExercicioVenda->Value(), 1000);
}

TEST_F(Resultado, ExteriorEmDolarEReaisComoOModeloCalcula)
{
    // The two dollar results add to 600 + 400 = 1000, which the receipts box shows on this side.
    Pais(249, 5000, 4400, 600);
    Pais(13, 1000, 1500, 400);
    bancada.hospede.exterior = true;
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.GetTitulo(), "Apuração do Resultado - Exterior");
    EXPECT_EQ(ficha.property("contextoAjuda").toInt(), 14103);
    EXPECT_FALSE(ficha.ceResultadoI->isVisible());
    EXPECT_DOUBLE_EQ(ficha.ceReceitaBrutaTotal->Value(), 1000);
    EXPECT_DOUBLE_EQ(ficha.ceDespesasCusteioInvestimento->Value(), 2653.6);
    EXPECT_DOUBLE_EQ(Modelo(true).CalcularResultadoIReais(bancada.id, true), 2653.6);

    // Abroad the presumed-result option is typed.
    EXPECT_FALSE(ficha.ceOpcaoPeloArbitramentoReceitaBruta->isReadOnly());
    BancadaFicha::Digitar(ficha.ceOpcaoPeloArbitramentoReceitaBruta, "500");
    // With the option typed as 500, the taxable result on screen follows the model and equals 500.
    EXPECT_DOUBLE_EQ(ficha.ceResultadoTributavel->Value(), Modelo(true).CalcularResultadoTributavel(bancada.id, true));
    EXPECT_DOUBLE_EQ(ficha.ceResultadoTributavel->Value(), 500);
    bancada.Reabrir(ficha);
    EXPECT_DOUBLE_EQ(Modelo(true).GetOpcaoArbitramento(), 500);
    EXPECT_DOUBLE_EQ(ficha.ceOpcaoPeloArbitramentoReceitaBruta->Value(), 500);
}

// A loss shows its minus in every computed line, on screen as the model has it.
TEST_F(Resultado, PrejuizoApareceComSinal)
{
    Mes(1, 10000, 25000);
    bancada.Ativar(ficha);
    // 10000 − 25000 = −15000, shown with a minus sign and the usual separators.
    EXPECT_EQ(ficha.ceResultadoI->TextoExibicao(), "-15.000,00");
    EXPECT_EQ(ficha.ceResultadoAposCompensacaoPrejuizo->TextoExibicao(), "-15.000,00");
    // Compared with the model's value formatted by Formatador, with no fixed text.
    EXPECT_EQ(ficha.ceResultadoTributavel->TextoExibicao(),
              Formatador::FormatarValor(Modelo(false).CalcularResultadoTributavel(bancada.id, false)));
    EXPECT_LT(ficha.ceResultadoTributavel->Value(), 0);

    ficha.Desativar();
    Pais(249, 1000, 1600, -600);
    bancada.hospede.exterior = true;
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.ceReceitaBrutaTotal->TextoExibicao(), "-600,00");
    // The dollar loss of −600 × 2.6536 = −1592.16 keeps its sign.
    EXPECT_EQ(ficha.ceDespesasCusteioInvestimento->TextoExibicao(), "-1.592,16");
}

TEST_F(Resultado, PendenciasLevamAoCampo)
{
    const std::pair<const char*, QWidget*> casos[] = {
        {"Resultado I - R$ (Linha 01 Multiplicada por 2,6536)", ficha.ceDespesasCusteioInvestimento},
        {"Receita Recebida em 2004 por Conta de Venda para Entrega Futura", ficha.ceReceitaRecebidaAnoExercicioVenda},
        {"Valor do Adiantamento até 2003 Referente a Produtos Entregues em 2004", ficha.ceAdiantamentoAnoBase},
        {"Prejuízo de Exercício Anterior", ficha.cePrejuizoExercicioAnterior},
    };
    for (const auto& [rotulo, controle] : casos) {
        bancada.AtivarPendencia(ficha, rotulo);
        EXPECT_EQ(ficha.GetControleFoco(), controle) << rotulo;
        ficha.Desativar();
    }
    // A label this sheet does not route raises ECampoPendenteNaoTratado.
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Resultado Tributável"), ECampoPendenteNaoTratado);
}

// The conversion closes and reopens the declaration: it runs only after the load returned.
TEST_F(ResultadoSimplificada, SimPedeAConversaoAoHospedeDepoisDaCarga)
{
    Mes(3, 10000, 30000);
    bool carregando = true;
    // Stays −1 if the conversion never runs, becomes 1 if it runs inside Ativar, and becomes 0 if
    // it runs after.
    int conversoesNaCarga = -1;
    bancada.hospede.aoConverter = [&] { conversoesNaCarga = carregando ? 1 : 0; };
    BancadaFicha::QuandoAbrir<TfrConversaoAR>([](TfrConversaoAR& d) { d.btSim->click(); });
    bancada.Ativar(ficha);
    // Set right after Ativar returns, so any conversion that runs later is told apart from one
    // that runs during the load.
    carregando = false;
    // Answering yes disables the loss field and queues one deferred action, and no conversion has
    // happened yet.
    EXPECT_FALSE(ficha.cePrejuizoExercicioAnterior->isEnabled());
    EXPECT_EQ(bancada.hospede.conversoes, 0);
    ASSERT_EQ(bancada.hospede.adiadas.size(), 1u);
    bancada.hospede.ExecutarAdiadas();
    // The conversion runs only when the deferred action runs, once, after the load, with no
    // message box.
    EXPECT_EQ(bancada.hospede.conversoes, 1);
    EXPECT_EQ(conversoesNaCarga, 0);
    EXPECT_TRUE(bancada.caixas->Textos().empty());
}

TEST_F(ResultadoSimplificada, NaoZeraOPrejuizoACompensarECadaCargaPerguntaDeNovo)
{
    // A dollar loss of −100 abroad is the case in which the dialog is offered on load.
    Pais(13, 0, 0, -100);
    bancada.hospede.exterior = true;
    for (int vez = 0; vez < 2; ++vez) {
        bancada.caixas->Limpar();
        // Registered on every pass because the dialog is expected, and answered no, on each load.
        BancadaFicha::QuandoAbrir<TfrConversaoAR>([](TfrConversaoAR& d) { d.btNao->click(); });
        bancada.Ativar(ficha);
        ASSERT_EQ(bancada.caixas->Textos().size(), 1u);
        // Answering no shows one box naming "linha 7", leaves the loss to offset at 0 and queues
        // nothing.
        EXPECT_NE(bancada.caixas->Textos()[0].find("linha 7"), std::string::npos);
        EXPECT_DOUBLE_EQ(ficha.cePrejuizoCompensar->Value(), 0);
        EXPECT_TRUE(bancada.hospede.adiadas.empty());
        ficha.Desativar();
    }
}

} // namespace
