/*
 * Drives the calculator window from a host window that holds one money field, checking buttons and
 * keys, the tape, division by zero, negatives, carrying the display's value to the field (by
 * button, by drag, or cancelled), state kept across a close, and drops onto a table. The fixture
 * resets the shared calculator state and opens both windows before each test, and after each it
 * cancels any carry left active and destroys the calculator window so the next test finds none.
 */
#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "tests/apoio/TeclaX11.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TLCD.h"
#include "widgets/TTransporteValor.h"
#include "widgets/TfrmCalculadora.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

class TfrmCalculadoraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The calculator state outlives its window (EstadoSobreviveAoFechar relies on this), so
        // without this reset one test's pending operation or memory would leak into the next.
        TfrmCalculadora::Estado() = TCalculadora();
        campo = j.Adicionar(new TCurrencyEdit);
        campo->SetDisplayFormat(",0.00;");
        j.janela.move(0, 0);
        j.Mostrar();
        calc = TfrmCalculadora::MostrarCalculadora(&j.janela);
        // The host sits at 0,0 and the calculator at 500,0 so the two windows do not overlap and
        // clicks on the field land on the field.
        calc->move(500, 0);
        // The tests send keys and clicks straight to the window, so it must be exposed first; a
        // failed ASSERT here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calc));
    }
    void TearDown() override
    {
        // The carry is static state, so one left active would make the next test's first click on
        // the field drop a value.
        TTransporteValor::Cancelar();
        if (TfrmCalculadora::Janela())
            TfrmCalculadora::Janela()->close();
        // Processing events and then the deferred deletes lets the closed window's deletion
        // actually run, so Janela() is null before the next SetUp.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Clicar(const char* botao)
    {
        QToolButton* b = calc->Botao(botao);
        // ASSERT_NE in a void helper returns only from Clicar, not from the calling test.
        ASSERT_NE(b, nullptr) << botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The display pads its value with leading spaces (a 12-character field, as "      ERRO/0"
    // shows), so it is trimmed before comparing.
    QString Visor() const { return QString::fromStdString(calc->Display()->Value()).trimmed(); }

    JanelaTeste j;
    TCurrencyEdit* campo = nullptr;
    TfrmCalculadora* calc = nullptr;
};

} // namespace

TEST_F(TfrmCalculadoraTest, BotoesETeclas)
{
    EXPECT_EQ(calc->windowTitle(), "Calculadora");
    EXPECT_EQ(Visor(), "0,0000");
    for (const char* b : {"Bt1", "Bt2", "Bt3", "Bt4", "BtVirgula", "Bt5"})
        Clicar(b);
    // While typing, the display shows thousands separators and only the decimals typed; a result
    // shows four decimals, as in 1.234,5 × 2 = 2.469,0000.
    EXPECT_EQ(Visor(), "1.234,5");
    Clicar("BtMul");
    EXPECT_TRUE(calc->RotuloVisivel("LbMult"));
    QTest::keyClicks(calc, "2");
    QTest::keyClick(calc, Qt::Key_Return);
    EXPECT_EQ(Visor(), "2.469,0000");
    EXPECT_FALSE(calc->RotuloVisivel("LbMult"));
    // "M" is a prefix and "+" completes it as memory-plus, which lights LbMemoria.
    QTest::keyClicks(calc, "M+");
    EXPECT_TRUE(calc->RotuloVisivel("LbMemoria"));
    EXPECT_FALSE(calc->Fita()->toPlainText().isEmpty());
}

// Delete is no calculator key: with the control character X11 puts in its event it neither acts
// nor turns the M prefix off.
TEST_F(TfrmCalculadoraTest, DeleteNaoEhTeclaDaCalculadora)
{
    QTest::keyClicks(calc, "5M");
    TeclarX11(calc, Qt::Key_Delete);
    // The "+" after the Delete still completes the M prefix, so the memory label shows and the
    // display stays at 5.
    QTest::keyClicks(calc, "+");
    EXPECT_TRUE(calc->RotuloVisivel("LbMemoria"));
    EXPECT_FALSE(calc->RotuloVisivel("LbSom"));
    EXPECT_EQ(Visor(), "5");
}

TEST_F(TfrmCalculadoraTest, DivisaoPorZeroAparecenoVisor)
{
    QTest::keyClicks(calc, "1/0=");
    EXPECT_EQ(calc->Display()->Value(), "      ERRO/0");
    EXPECT_TRUE(calc->Fita()->toPlainText().contains("** Erro **"));
}

TEST_F(TfrmCalculadoraTest, NegativoEmVermelho)
{
    QTest::keyClicks(calc, "5S");
    EXPECT_EQ(calc->Display()->OnColor(), QColor(Qt::red));
    // Right-aligned in 12 characters with the minus sign kept at the far left: "-" plus ten spaces
    // plus "5".
    EXPECT_EQ(calc->Display()->Value(), "-          5");
}

TEST_F(TfrmCalculadoraTest, TransportarLevaOVisorAoCampo)
{
    QTest::keyClicks(calc, "1234,56");
    Clicar("BtTransportar");
    EXPECT_TRUE(TTransporteValor::Ativo());
    QTest::mouseClick(campo, Qt::LeftButton);
    EXPECT_FALSE(TTransporteValor::Ativo());
    // The typed comma is the decimal separator, so "1234,56" reaches the field as 1234.56.
    EXPECT_DOUBLE_EQ(campo->Value(), 1234.56);
}

TEST_F(TfrmCalculadoraTest, TransportarUmErroNaoApagaOCampo)
{
    campo->SetValue(77);
    QTest::keyClicks(calc, "1/0=");
    Clicar("BtTransportar");
    QTest::mouseClick(campo, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(campo->Value(), 77);
}

TEST_F(TfrmCalculadoraTest, EscCancelaOTransporte)
{
    campo->SetValue(3);
    QTest::keyClicks(calc, "9");
    Clicar("BtTransportar");
    // Escape goes to the calculator, not the field, and ends the carry without writing any value.
    QTest::keyClick(calc, Qt::Key_Escape);
    EXPECT_FALSE(TTransporteValor::Ativo());
    QTest::mouseClick(campo, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(campo->Value(), 3);
}

TEST_F(TfrmCalculadoraTest, ArrastarOVisor)
{
    QTest::keyClicks(calc, "42,5");
    QTest::mousePress(calc->Display(), Qt::LeftButton);
    EXPECT_TRUE(TTransporteValor::Ativo());
    // Pressing on the display starts the carry; releasing over the field at (5,5), in the field's
    // own coordinates, completes the drop.
    QTest::mouseRelease(campo, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_DOUBLE_EQ(campo->Value(), 42.5);
}

TEST_F(TfrmCalculadoraTest, EstadoSobreviveAoFechar)
{
    QTest::keyClicks(calc, "7+");
    calc->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TfrmCalculadora::Janela(), nullptr);
    calc = TfrmCalculadora::MostrarCalculadora(&j.janela);
    QTest::keyClicks(calc, "3=");
    // The pending "7+" survived the window's destruction, so "3=" gives 10.
    EXPECT_EQ(Visor(), "10,0000");
}

TEST_F(TfrmCalculadoraTest, GradeMensalAceitaSoCelulasNaoFixas)
{
    QTableWidget grade(3, 2);
    auto* fixa = new QTableWidgetItem("Jan");
    // Only ItemIsEnabled, with no editable flag, is what marks this cell as fixed for the drag
    // tests below.
    fixa->setFlags(Qt::ItemIsEnabled);
    grade.setItem(1, 0, fixa);
    grade.show();
    const auto centro = [&grade](int l, int c) { return grade.visualRect(grade.model()->index(l, c)).center(); };
    EXPECT_FALSE(TfrmCalculadora::StringGridDragOver(&grade, centro(1, 0)));
    EXPECT_TRUE(TfrmCalculadora::StringGridDragOver(&grade, centro(1, 1)));
    TfrmCalculadora::StringGridDragDrop(&grade, centro(1, 1), "   1.234,56");
    // The dropped text is stored exactly as given, leading spaces included, and the target row
    // becomes current.
    EXPECT_EQ(grade.item(1, 1)->text(), "   1.234,56");
    EXPECT_EQ(grade.currentRow(), 1);
    TfrmCalculadora::StringGridDragDrop(&grade, centro(1, 0), "9");
    EXPECT_EQ(grade.item(1, 0)->text(), "Jan");
}
