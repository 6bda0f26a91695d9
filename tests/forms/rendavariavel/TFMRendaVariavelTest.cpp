/*
 * Tests the monthly variable-income sheet. The Comuns and DayTrade arrays hold 13 edits each,
 * matched by index to the rows of G::Linhas, which give each row a getter pointer and a label. The
 * Meses buttons switch months, and the tests check what the facade stores per month, which fields
 * each month computes or locks, and how a pendency opens the right month and field.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "forms/rendavariavel/TFMRendaVariavel.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "widgets/TCurrencyEdit.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

using G = GanhosLiquidosPerdas;

class RendaVariavelFicha : public ::testing::Test {
protected:
    RendaVariavelFicha() { bancada.Ativar(ficha); }
    // Reads the stored month from the facade, not the widgets, so checks see what was saved.
    RendaVariavel& Mes(int mes) { return *bancada.fachada->RecuperarRendaVariavel(bancada.id)->RecuperarPorMes(mes); }
    void Clicar(int mes)
    {
        // Meses is zero-based, so month mes is button mes - 1.
        QTest::mouseClick(ficha.Meses[mes - 1], Qt::LeftButton);
        QApplication::processEvents();
    }

    BancadaFicha bancada;
    TFMRendaVariavel ficha;
};

TEST_F(RendaVariavelFicha, CadaCampoDeJaneiroGuardaSeuValor)
{
    for (int i = 0; i < 13; ++i) {
        // Each field gets a distinct value (1,01 through 13,01; day trade negated with ,02), so a
        // wrong index-to-getter mapping would fail.
        BancadaFicha::Digitar(ficha.Comuns[i], QString("%1,01").arg(i + 1));
        BancadaFicha::Digitar(ficha.DayTrade[i], QString("-%1,02").arg(i + 1));
    }
    BancadaFicha::Digitar(ficha.meNegativoOpComuns, "31");
    BancadaFicha::Digitar(ficha.meNegativoOpDayTrade, "32");
    BancadaFicha::Digitar(ficha.meIRFonteDayTradeMes, "33");
    BancadaFicha::Digitar(ficha.meRendaVarFonteAnteriores, "34");
    BancadaFicha::Digitar(ficha.MEImpostoPagoRendaVariavel, "35");
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    bancada.Reabrir(ficha);
    const RendaVariavel& jan = Mes(1);
    for (int i = 0; i < 13; ++i) {
        // Applies the row's pointer-to-member getter to the stored month.
        EXPECT_DOUBLE_EQ((jan.GetGCComuns().*G::Linhas()[i].Valor)(), i + 1.01) << i;
        EXPECT_DOUBLE_EQ((jan.GetGCDayTrade().*G::Linhas()[i].Valor)(), -(i + 1.02)) << i;
    }
    EXPECT_DOUBLE_EQ(jan.GetResultNegAteMesAnteriorOpComuns(), 31);
    EXPECT_DOUBLE_EQ(jan.GetResultNegAteMesAnteriorOpDayTrade(), 32);
    EXPECT_DOUBLE_EQ(jan.GetIRFonteDayTradeMes(), 33);
    EXPECT_DOUBLE_EQ(jan.GetIRFonteDayTradeAnteriorJaneiro(), 34);
    EXPECT_DOUBLE_EQ(jan.GetImpostoPago(), 35);
    EXPECT_DOUBLE_EQ(ficha.meResultadoComum->Value(), bancada.fachada->CalcularResultadoLiquidoComuns(bancada.id, 1));
    // The day-trade result is the sum of the 13 typed values: -(1+…+13) - 13 × 0.02 = -91 - 0.26 =
    // -91.26.
    EXPECT_NEAR(ficha.meResultadoDayTrade->Value(), -91.26, 1e-9);
    EXPECT_DOUBLE_EQ(ficha.meRendaVarFonteAnteriores->Value(), 34);
    EXPECT_DOUBLE_EQ(ficha.meImpostoDevidoComum->Value(), bancada.fachada->CalcularImpostoDevidoComuns(bancada.id, 1));
    EXPECT_DOUBLE_EQ(ficha.MEImpostoPagarRendaVariavel->Value(),
                     bancada.fachada->CalcularImpostoAPagarRendaVariavel(bancada.id, 1));
}

TEST_F(RendaVariavelFicha, JaneiroSobreviveADezembroEAoReabrir)
{
    BancadaFicha::Digitar(ficha.Comuns[0], "1000");
    Clicar(12);
    EXPECT_EQ(ficha.Mes(), 12);
    EXPECT_EQ(ficha.lbTitulo->text(), "GANHOS LÍQUIDOS OU PERDAS - DEZEMBRO");
    // December starts empty while January keeps its 1000.
    EXPECT_DOUBLE_EQ(ficha.Comuns[0]->Value(), 0);
    bancada.Reabrir(ficha);
    EXPECT_DOUBLE_EQ(Mes(1).GetGCComuns().GetMercVistaAcoes(), 1000);
    EXPECT_DOUBLE_EQ(ficha.Comuns[0]->Value(), 1000);
    // Reopening returns the sheet to January.
    EXPECT_EQ(ficha.Mes(), 1);
}

// February shows January's loss, read-only; the withholding of earlier months too.
TEST_F(RendaVariavelFicha, FevereiroMostraOPrejuizoDeJaneiroSemDigitacao)
{
    BancadaFicha::Digitar(ficha.Comuns[0], "-500");
    BancadaFicha::Digitar(ficha.meRendaVarFonteAnteriores, "12");
    Clicar(2);
    EXPECT_FALSE(ficha.meNegativoOpComuns->isEnabled());
    EXPECT_FALSE(ficha.meRendaVarFonteAnteriores->isEnabled());
    // In February the earlier-months loss is locked and equals both the facade's negative up to
    // the previous month and January's loss to compensate, which must be nonzero.
    EXPECT_DOUBLE_EQ(ficha.meNegativoOpComuns->Value(), bancada.fachada->CalcularResultadoNegativoAteMesAnteriorComuns(bancada.id, 2));
    EXPECT_DOUBLE_EQ(ficha.meNegativoOpComuns->Value(), bancada.fachada->CalcularPrejuizoACompensarComuns(bancada.id, 1));
    EXPECT_NE(ficha.meNegativoOpComuns->Value(), 0);
    EXPECT_DOUBLE_EQ(ficha.meRendaVarFonteAnteriores->Value(), 12);
    Clicar(1);
    EXPECT_TRUE(ficha.meRendaVarFonteAnteriores->isEnabled());
}

TEST_F(RendaVariavelFicha, ValorRecusadoNaoEGravadoEOFocoFica)
{
    BancadaFicha::Digitar(ficha.Comuns[1], "7");
    BancadaFicha::Focar(ficha.Comuns[1]);
    // setText puts a 12-digit amount in without typing it; leaving must raise one message, keep 7
    // stored and on screen, and hold focus.
    ficha.Comuns[1]->setText("123456789012");
    BancadaFicha::Tab(ficha.Comuns[1]);
    QApplication::processEvents();
    EXPECT_EQ(bancada.caixas->Textos().size(), 1u);
    EXPECT_DOUBLE_EQ(Mes(1).GetGCComuns().GetMercVistaOuro(), 7);
    EXPECT_DOUBLE_EQ(ficha.Comuns[1]->Value(), 7);
    EXPECT_EQ(BancadaFicha::Foco(), ficha.Comuns[1]);
    // Reloading from disk confirms the refused value never reached the file.
    bancada.ReabrirDoDisco();
    EXPECT_DOUBLE_EQ(Mes(1).GetGCComuns().GetMercVistaOuro(), 7);
}

TEST_F(RendaVariavelFicha, PendenciasAbremOMesEFocamOCampo)
{
    const auto abrir = [&](const std::string& campo, int mes) {
        // The pendency's item carries the month to open.
        Pendencia p;
        p.SetCampo(campo);
        p.SetItem(mes);
        ficha.AtivarPendencia(&bancada.janela, bancada.id, p);
        QApplication::processEvents();
    };
    for (int i = 0; i < 13; ++i) {
        // Common rows are opened in month 3 and day-trade rows in month 5, so each call must
        // switch month and focus the row's edit.
        abrir(std::string("Operações Comuns - ") + G::Linhas()[i].Rotulo, 3);
        EXPECT_EQ(ficha.Mes(), 3);
        EXPECT_EQ(BancadaFicha::Foco(), ficha.Comuns[i]) << i;
        abrir(std::string("Operações Day-Trade - ") + G::Linhas()[i].Rotulo, 5);
        EXPECT_EQ(BancadaFicha::Foco(), ficha.DayTrade[i]) << i;
    }
    const std::pair<const char*, TCurrencyEdit*> proprios[] = {
        {"IR Fonte de Day-Trade no Mês", ficha.meIRFonteDayTradeMes},
        {"Imposto Pago", ficha.MEImpostoPagoRendaVariavel},
        {"Operações Comuns - Resultado Negativo até Mês Anterior", ficha.meNegativoOpComuns},
        {"Operações Day-Trade - Resultado Negativo até Mês Anterior", ficha.meNegativoOpDayTrade},
    };
    for (const auto& [campo, edit] : proprios) {
        abrir(campo, 1);
        EXPECT_EQ(BancadaFicha::Foco(), edit) << campo;
    }
    // A field name outside the sheet's list throws.
    EXPECT_THROW(abrir("Outro", 1), ECampoPendenteNaoTratado);
}

} // namespace
