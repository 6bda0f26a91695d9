/*
 * Tests TCurrencyEdit in a test window followed by a plain QLineEdit, which takes the focus when
 * Tab leaves the box. While focused, the box holds raw text such as "1234,5". On exit it shows the
 * formatted value such as "1.234,50" and fires OnExit. Refused input emits Recusado, and
 * QSignalSpy counts it. The tests cover typing limits, paste, drop, read-only boxes, Esc, bounds
 * checked on exit, and focus moving to other windows.
 */
#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "tests/apoio/TeclaX11.h"
#include "widgets/TCurrencyEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>

#include <functional>
#include <vector>

namespace {

class TCurrencyEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Format ",0.00;" gives dot thousands, comma decimals and two places, with an empty
        // negative section; the box is for positives unless SetSomentePositivo(false).
        edit = j.Adicionar(new TCurrencyEdit);
        edit->SetDisplayFormat(",0.00;");
        edit->SetMaxLength(14);
        outro = j.Adicionar(new QLineEdit);
        j.Mostrar();
        edit->setFocus(Qt::TabFocusReason);
        // Lets the focus-in handling run before a test types.
        QApplication::processEvents();
    }
    // Leaves the box as the user does, with Tab.
    void SairComTab() { QTest::keyClick(edit, Qt::Key_Tab); QApplication::processEvents(); }

    JanelaTeste j;
    TCurrencyEdit* edit = nullptr;
    QLineEdit* outro = nullptr;
};

} // namespace

TEST_F(TCurrencyEditTest, DigitaEExibeFormatadoAoSair)
{
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "1234,5");
    EXPECT_EQ(edit->Text(), "1234,5");
    int saidas = 0;
    // Set after typing so only the Tab exit is counted, once.
    edit->OnExit = [&] { ++saidas; };
    SairComTab();
    EXPECT_TRUE(outro->hasFocus());
    EXPECT_EQ(saidas, 1);
    EXPECT_DOUBLE_EQ(edit->Value(), 1234.5);
    EXPECT_EQ(edit->TextoExibicao(), "1.234,50");
    EXPECT_FALSE(edit->Editando());
}

// A read-only box entered by the user (a line that opens a dialog) keeps its value on the right.
TEST_F(TCurrencyEditTest, SoLeituraComFocoMostraOValorADireita)
{
    SairComTab();
    edit->setReadOnly(true);
    edit->SetValue(1234.5);
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());
    const QImage imagem = edit->grab().toImage();
    // The background is sampled near the top at the middle. Pixels at least 80 gray levels darker
    // count as text, split by the box's halves, skipping a 4 px border.
    const QColor fundo = imagem.pixelColor(imagem.width() / 2, 3);
    int esquerda = 0, direita = 0;
    for (int x = 4; x < imagem.width() - 4; ++x)
        for (int y = 4; y < imagem.height() - 4; ++y)
            if (qGray(imagem.pixel(x, y)) < qGray(fundo.rgb()) - 80)
                ++(x < imagem.width() / 2 ? esquerda : direita);
    EXPECT_EQ(esquerda, 0);
    EXPECT_GT(direita, 0);
}

// Without the focus, a value wider than the box is cut with "…" at its end, never clipped at the
// start, where two amounts that differ in their first digit would look the same; with the focus
// it is whole.
TEST_F(TCurrencyEditTest, ValorMaisLargoQueACaixaSaiCortadoComReticencias)
{
    SairComTab();
    const int largo = edit->fontMetrics().horizontalAdvance(QStringLiteral("1.234.567,89"));
    // Two thirds of the text's width, so the formatted value cannot fit.
    edit->setFixedWidth(largo * 2 / 3);
    const auto pintada = [&](double valor) {
        edit->SetValue(valor);
        QApplication::processEvents();
        return edit->grab().toImage();
    };
    const QImage zero = pintada(0);
    const QImage um = pintada(1234567.89);
    const QImage nove = pintada(9234567.89);
    // These two values differ only in their first digit, so the images differ only if the start of
    // the value is painted.
    EXPECT_NE(um, nove);
    EXPECT_NE(um, zero);
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // With the focus the raw text is whole, with no thousands separator.
    EXPECT_EQ(edit->text(), "9234567,89");
}

TEST_F(TCurrencyEditTest, MenosEhRecusadoNumaCaixaSoPositiva)
{
    QSignalSpy recusas(edit, &TCustomNumEdit::Recusado);
    QTest::keyClicks(edit, "12");
    QTest::keyClicks(edit, "-");
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_EQ(recusas.count(), 1);
}

TEST_F(TCurrencyEditTest, LimitesDeDigitos)
{
    QSignalSpy recusas(edit, &TCustomNumEdit::Recusado);
    // With this set-up eleven integer digits fit; the twelfth key is refused and counted once.
    QTest::keyClicks(edit, "123456789012"); // the 12th integer digit is refused
    EXPECT_EQ(edit->Text(), "12345678901");
    EXPECT_EQ(recusas.count(), 1);
    // Select-all makes the next typing replace the text.
    edit->selectAll();
    QTest::keyClicks(edit, "5,678"); // the third decimal is refused
    EXPECT_EQ(edit->Text(), "5,67");
    EXPECT_EQ(recusas.count(), 2);
}

TEST_F(TCurrencyEditTest, PontoEhSeparadorDeMilhar)
{
    QTest::keyClicks(edit, "1.234,5");
    EXPECT_DOUBLE_EQ(edit->Value(), 1234.5);
}

TEST_F(TCurrencyEditTest, ZeroVazioComFocoEZeroFormatadoSemFoco)
{
    // Zero is held as empty text while editing and shown as "0,00" once the box loses the focus.
    edit->SetValue(0);
    EXPECT_EQ(edit->Text(), "");
    SairComTab();
    EXPECT_EQ(edit->TextoExibicao(), "0,00");
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(TCurrencyEditTest, NegativoPermitido)
{
    edit->SetSomentePositivo(false);
    edit->SetDisplayFormat(",0.00;-,0.00");
    SairComTab();
    // Set after leaving, so the value is formatted with the negative section "-,0.00".
    edit->SetValue(-1234.5);
    EXPECT_EQ(edit->TextoExibicao(), "-1.234,50");
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->Text(), "-1234,5");
    edit->selectAll();
    QTest::keyClicks(edit, "-7");
    EXPECT_DOUBLE_EQ(edit->Value(), -7);
}

TEST_F(TCurrencyEditTest, ValorNegativoPorCodigoEsvaziaACaixa)
{
    edit->SetValue(3);
    int mudancas = 0;
    edit->OnChange = [&] { ++mudancas; };
    // A negative value in a positive-only box empties it and reads as 0, and OnChange fires once
    // for it.
    edit->SetValue(-5);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_DOUBLE_EQ(edit->Value(), 0);
    EXPECT_EQ(mudancas, 1);
}

TEST_F(TCurrencyEditTest, EscRestauraOValorGuardado)
{
    edit->SetValue(42.5);
    // Position 4 is after "42,5", so the 9 is appended; Esc brings back the value set by code and
    // selects it.
    edit->setCursorPosition(4);
    QTest::keyClicks(edit, "9");
    EXPECT_EQ(edit->Text(), "42,59");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->Text(), "42,5");
    EXPECT_EQ(edit->selectedText(), "42,5");
}

// In a dialog Esc belongs to the dialog, as in its other boxes: it closes it, whatever was typed.
TEST(TCurrencyEditDialogo, EscFechaODialogo)
{
    // No fixture here: the box sits alone in a dialog, so Esc rejects the dialog.
    QDialog dialogo;
    auto* edit = new TCurrencyEdit(&dialogo);
    (new QVBoxLayout(&dialogo))->addWidget(edit);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    edit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
}

// The editing keys work with the control character X11 puts in their event, and none of them
// is refused as a typed character.
TEST_F(TCurrencyEditTest, TeclasDeControleComoNoX11)
{
    // Each case replaces "9" with "123", then sends the keys as X11 does. Home+Delete leaves "23".
    // End, Left, Delete leaves "12". Escape returns to the value 9. Only Tab moves the focus to
    // outro.
    QSignalSpy recusas(edit, &TCustomNumEdit::Recusado);
    struct Caso {
        const char* nome;
        std::vector<Qt::Key> teclas;
        const char* texto;
        bool sai;
    };
    const Caso casos[] = {
        {"Home, Delete", {Qt::Key_Home, Qt::Key_Delete}, "23", false},
        {"End, Left, Delete", {Qt::Key_End, Qt::Key_Left, Qt::Key_Delete}, "12", false},
        {"Backspace", {Qt::Key_Backspace}, "12", false},
        {"Escape", {Qt::Key_Escape}, "9", false},
        {"Return", {Qt::Key_Return}, "123", false},
        {"Tab", {Qt::Key_Tab}, "123", true},
    };
    for (const Caso& c : casos) {
        // Reset each round, since the Tab case leaves the box and the others change its text.
        edit->SetValue(9);
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); })) << c.nome;
        edit->selectAll();
        QTest::keyClicks(edit, "123");
        for (const Qt::Key tecla : c.teclas)
            TeclarX11(edit, tecla);
        EXPECT_EQ(edit->Text(), c.texto) << c.nome;
        EXPECT_EQ(outro->hasFocus(), c.sai) << c.nome;
    }
    EXPECT_EQ(recusas.count(), 0);
}

TEST_F(TCurrencyEditTest, ColarExigeUmNumeroECortaAsCasas)
{
    QSignalSpy recusas(edit, &TCustomNumEdit::Recusado);
    struct Caso { const char* colado; bool aceito; double valor; };
    // " 7,899 " is trimmed and cut, not rounded, to 7.89. An empty paste is taken as 0. Twelve
    // integer digits are refused.
    const Caso casos[] = {
        {"1.234,56", true, 1234.56},
        {" 7,899 ", true, 7.89},   // cut to the field's two decimals
        {"abc", false, 0},
        {"", true, 0},
        {"123456789012", false, 0}, // too many integer digits for the field
    };
    for (const Caso& c : casos) {
        edit->SetValue(3);
        edit->selectAll();
        QApplication::clipboard()->setText(c.colado);
        const int antes = recusas.count();
        // A refused paste leaves the value 3 and emits Recusado once.
        QTest::keySequence(edit, QKeySequence::Paste);
        EXPECT_EQ(recusas.count() - antes, c.aceito ? 0 : 1) << c.colado;
        EXPECT_DOUBLE_EQ(edit->Value(), c.aceito ? c.valor : 3) << c.colado;
    }
}

TEST_F(TCurrencyEditTest, SoltarExigeUmNumero)
{
    QSignalSpy recusas(edit, &TCustomNumEdit::Recusado);
    struct Caso { const char* texto; bool aceito; double valor; };
    // SoltarTexto returns whether the text was taken. Leading spaces, as on the calculator
    // display, are accepted. "12,3456" is cut to 12.34, and error texts or blanks are refused.
    const Caso casos[] = {
        {"    1.234,56", true, 1234.56},
        {"12,3456", true, 12.34},
        {"      ERRO/0", false, 0}, // the calculator showing an error
        {"    OVERFLOW", false, 0},
        {"   ", false, 0},
        {"", false, 0},
    };
    for (const Caso& c : casos) {
        edit->SetValue(9);
        const int antes = recusas.count();
        EXPECT_EQ(edit->SoltarTexto(c.texto), c.aceito) << c.texto;
        EXPECT_EQ(recusas.count() - antes, c.aceito ? 0 : 1) << c.texto;
        EXPECT_DOUBLE_EQ(edit->Value(), c.aceito ? c.valor : 9) << c.texto;
    }
    // Through Qt's own drop events, as another widget's drag delivers it.
    edit->SetValue(0);
    QMimeData dados;
    dados.setText("1.234,56");
    // The drag-enter must be accepted before the drop event sets the value.
    QDragEnterEvent entrada(QPoint(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &entrada);
    ASSERT_TRUE(entrada.isAccepted());
    QDropEvent soltura(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &soltura);
    EXPECT_DOUBLE_EQ(edit->Value(), 1234.56);
}

TEST_F(TCurrencyEditTest, CaixaSomenteLeituraRecusaSoltar)
{
    edit->setReadOnly(true);
    edit->SetValue(5);
    // A read-only box refuses the drop and keeps 5.
    EXPECT_FALSE(edit->SoltarTexto("10"));
    EXPECT_DOUBLE_EQ(edit->Value(), 5);
}

// A read-only box entered by the user takes no key, paste or drop: it keeps and shows its value.
TEST_F(TCurrencyEditTest, CaixaSomenteLeituraNaoMudaPorTecla)
{
    QSignalSpy recusas(edit, &TCustomNumEdit::Recusado);
    QApplication::clipboard()->setText("9");
    QMimeData dados;
    dados.setText("9");
    struct Caso {
        const char* nome;
        std::function<void()> acao;
    };
    const Caso casos[] = {
        {"5", [&] { QTest::keyClicks(edit, "5"); }},
        {",", [&] { QTest::keyClicks(edit, ","); }},
        {"-", [&] { QTest::keyClicks(edit, "-"); }},
        {"5 com tudo selecionado", [&] { edit->selectAll(); QTest::keyClicks(edit, "5"); }},
        {"Backspace", [&] { QTest::keyClick(edit, Qt::Key_Backspace); }},
        {"Delete", [&] { edit->setCursorPosition(0); QTest::keyClick(edit, Qt::Key_Delete); }},
        {"Ctrl+X", [&] { edit->selectAll(); QTest::keySequence(edit, QKeySequence::Cut); }},
        {"Ctrl+V", [&] { edit->selectAll(); QTest::keySequence(edit, QKeySequence::Paste); }},
        {"Ctrl+Z", [&] { QTest::keySequence(edit, QKeySequence::Undo); }},
        {"Ctrl+Y", [&] { QTest::keySequence(edit, QKeySequence::Redo); }},
        {"Esc", [&] { QTest::keyClick(edit, Qt::Key_Escape); }},
        {"soltar", [&] {
             QDropEvent soltura(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(edit, &soltura);
         }},
    };
    // Each case leaves the box, makes it read-only with 1234.5, enters it again with Tab focus and
    // puts the cursor at the end without a selection. After the action, the raw text, the value
    // and the formatted text must all be unchanged.
    for (const Caso& c : casos) {
        SairComTab();
        edit->setReadOnly(true);
        edit->SetValue(1234.5);
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); })) << c.nome;
        edit->end(false);
        c.acao();
        EXPECT_EQ(edit->Text(), "1234,5") << c.nome;
        EXPECT_DOUBLE_EQ(edit->Value(), 1234.5) << c.nome;
        SairComTab();
        EXPECT_EQ(edit->TextoExibicao(), "1.234,50") << c.nome;
        EXPECT_DOUBLE_EQ(edit->Value(), 1234.5) << c.nome;
    }
    // A typed character is refused as an invalid one is.
    EXPECT_GE(recusas.count(), 4);
}

TEST_F(TCurrencyEditTest, LimitesAoSairMantemOFoco)
{
    // Collects the messages shown so the test can read the one raised on exit.
    GravadorExcecoes excecoes;
    edit->SetMinValue(0);
    edit->SetMaxValue(100);
    edit->SetCheckOnExit(true);
    QTest::keyClicks(edit, "150");
    SairComTab();
    // The message is shown and the focus comes back once the event loop runs again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !excecoes.mensagens.empty() && edit->hasFocus(); }));
    QApplication::processEvents();
    ASSERT_EQ(excecoes.mensagens.size(), 1u);
    // The bounds appear formatted with two decimals, as 0,00 and 100,00.
    EXPECT_EQ(excecoes.mensagens[0], "Valor deve estar entre 0,00 e 100,00");
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_TRUE(edit->Editando());
}

TEST_F(TCurrencyEditTest, TextoInvalidoAoSairMantemOFoco)
{
    GravadorExcecoes excecoes;
    // A lone comma is text that does not parse, so leaving the box raises a message.
    edit->setText(",");
    SairComTab();
    // The message is shown and the focus comes back once the event loop runs again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !excecoes.mensagens.empty() && edit->hasFocus(); }));
    QApplication::processEvents();
    ASSERT_EQ(excecoes.mensagens.size(), 1u);
    EXPECT_TRUE(edit->hasFocus());
    // Read by code, an unparsable text gives MinValue.
    EXPECT_DOUBLE_EQ(edit->Value(), 0);
}

TEST_F(TCurrencyEditTest, OutraJanelaNaoEncerraAEdicao)
{
    int saidas = 0;
    edit->OnExit = [&] { ++saidas; };
    QTest::keyClicks(edit, "12");
    // Activating another top-level window must not count as leaving: no OnExit, still editing, and
    // "12" is kept on return.
    QWidget outra;
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    EXPECT_EQ(saidas, 0);
    EXPECT_TRUE(edit->Editando());
    j.janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j.janela));
    EXPECT_EQ(edit->Text(), "12");
}

TEST(TCurrencyEdit, FormatoPadraoEmReais)
{
    TCurrencyEdit edit;
    edit.SetValue(1234.5);
    // Without SetDisplayFormat the value is shown with the "R$ " prefix.
    EXPECT_EQ(edit.TextoExibicao(), "R$ 1.234,50");
}
