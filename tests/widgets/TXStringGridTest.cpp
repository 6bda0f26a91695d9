/*
 * Tests a string grid with a fixed header row and a fixed first column, addressed as (column,
 * row). The tests cover its column objects, moving a column with its settings and cells, and Tab,
 * arrow, Home and End moves that wrap between rows and skip fixed cells. They also cover the
 * row-change, last-cell and Ctrl+Del callbacks, Ctrl+Tab leaving the grid, the character
 * remembered in immediate edit mode, and how the cells are painted. The fixture builds a 3 × 4
 * grid and records every OnChangeRow call.
 */
#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "tests/apoio/TeclaX11.h"
#include "widgets/TXStringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

class TXStringGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grade = j.Adicionar(new TXStringGrid);
        grade->SetColCount(3);
        grade->SetRowCount(4); // header + 3 data rows
        // Each call is stored as {old column, old row, new column, new row}.
        grade->OnChangeRow = [this](int ca, int la, int c, int l) { linhas.push_back({ca, la, c, l}); };
        j.Mostrar();
        // The focus is on the grid so that keys sent to it are handled.
        grade->setFocus();
    }
    void Teclar(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(grade, tecla, mod); }
    std::pair<int, int> Atual() const { return {grade->currentColumn(), grade->currentRow()}; }

    JanelaTeste j;
    TXStringGrid* grade = nullptr;
    std::vector<std::array<int, 4>> linhas;
};

} // namespace

TEST_F(TXStringGridTest, ColunasAcompanhamAGrade)
{
    EXPECT_EQ(grade->ColumnCount(), 3);
    grade->Columns(2).SetColor(Qt::yellow);
    grade->Columns(2).SetCaption("Valor");
    EXPECT_EQ(grade->Cells(2, 0), "Valor");
    grade->SetColCount(2);
    EXPECT_EQ(grade->ColumnCount(), 2);
    // Removing column 2 and adding it back gives a new column object: the base colour and the
    // default width of 64, not the yellow set before.
    grade->SetColCount(4);
    EXPECT_EQ(grade->ColumnCount(), 4);
    EXPECT_EQ(grade->Columns(2).Color(), grade->palette().color(QPalette::Base));
    EXPECT_EQ(grade->Columns(3).Width(), 64);
}

TEST_F(TXStringGridTest, MoverColunaLevaSeuObjeto)
{
    grade->Columns(1).SetCaption("Nome");
    grade->Columns(1).SetAlignment(Qt::AlignRight);
    grade->SetCells(1, 2, "x");
    // Column 1 moves to position 2 with its caption, alignment and cells, and its Index follows.
    // The column now at 1 has the default left alignment.
    grade->MoverColuna(1, 2);
    EXPECT_EQ(grade->Columns(2).Caption(), "Nome");
    EXPECT_EQ(grade->Columns(2).Alignment(), Qt::AlignRight);
    EXPECT_EQ(grade->Columns(2).Index(), 2);
    EXPECT_EQ(grade->Cells(2, 2), "x");
    EXPECT_EQ(grade->Columns(1).Alignment(), Qt::AlignLeft);
}

TEST_F(TXStringGridTest, TabNaUltimaCelulaVoltaAPrimeiraColuna)
{
    EXPECT_EQ(Atual(), std::make_pair(1, 1)); // first data cell
    Teclar(Qt::Key_Tab);
    EXPECT_EQ(Atual(), std::make_pair(2, 1));
    Teclar(Qt::Key_Tab); // last column: next row
    // Tab in the last column wraps to column 1 of the next row. Only this row change is reported,
    // {2, 1, 1, 2}; the move within row 1 is not.
    EXPECT_EQ(Atual(), std::make_pair(1, 2));
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0], (std::array<int, 4>{2, 1, 1, 2}));
    grade->IrParaLinha(3);
    Teclar(Qt::Key_Right);
    // From (1, 3), Right reaches (2, 3) and the next Right ends back on (1, 3) without a handler.
    Teclar(Qt::Key_Right); // last cell of the last row, no handler
    EXPECT_EQ(Atual(), std::make_pair(1, 3));
    std::vector<std::pair<int, int>> ultimas;
    grade->OnVK_RIGHTLastRow = [&](int c, int l) { ultimas.push_back({c, l}); };
    // With OnVK_RIGHTLastRow set, leaving the last cell calls it once, here with (1, 3).
    Teclar(Qt::Key_Tab);
    Teclar(Qt::Key_Tab);
    ASSERT_EQ(ultimas.size(), 1u);
    EXPECT_EQ(ultimas[0], std::make_pair(1, 3));
}

TEST_F(TXStringGridTest, VoltarNaPrimeiraColunaDaPrimeiraLinhaVaiAoFim)
{
    // Shift+Tab on the first data cell wraps to the last cell, (2, 3).
    Teclar(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Atual(), std::make_pair(2, 3));
    Teclar(Qt::Key_Left);
    // Left from column 1 wraps to column 2 of the row above.
    Teclar(Qt::Key_Left);
    EXPECT_EQ(Atual(), std::make_pair(2, 2));
    // Home and End keep the column and go to the first and last data rows.
    Teclar(Qt::Key_Home);
    EXPECT_EQ(Atual(), std::make_pair(2, 1));
    Teclar(Qt::Key_End);
    EXPECT_EQ(Atual(), std::make_pair(2, 3));
    Teclar(Qt::Key_Up);
    Teclar(Qt::Key_Up);
    Teclar(Qt::Key_Up); // the header row is never current
    EXPECT_EQ(Atual(), std::make_pair(2, 1));
}

// Tab and Shift+Tab stay among the cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the
// next and the previous control.
TEST(TXStringGridSaida, CtrlTabLevaAoProximoControle)
{
    JanelaTeste j;
    auto* antes = j.Adicionar(new QLineEdit);
    // Added in the order antes, grid, depois, which is the Tab order.
    auto* grade = j.Adicionar(new TXStringGrid);
    auto* depois = j.Adicionar(new QPushButton("Depois"));
    grade->SetColCount(3);
    grade->SetRowCount(4);
    j.Mostrar();
    const struct {
        const char* nome;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        QWidget* foco;
        int coluna;
    } casos[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, grade, 2},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, grade, 2},
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, depois, 1},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, antes, 1},
        {"Ctrl+Shift+Tab sem Backtab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, antes, 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts again on cell (1, 1) with the focus in the grid.
        grade->setCurrentCell(1, 1);
        grade->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(grade, caso.tecla, caso.modificadores);
        EXPECT_EQ(QApplication::focusWidget(), caso.foco);
        EXPECT_EQ(grade->currentColumn(), caso.coluna);
        // Only Shift+Tab inside the grid changes the row, wrapping from (1, 1) to (2, 3). The Ctrl
        // cases leave the cell where it was.
        EXPECT_EQ(grade->currentRow(), caso.foco == grade && caso.tecla == Qt::Key_Backtab ? 3 : 1);
    }
}

// In immediate edit mode the grid remembers a typed character; an editing key is none, even
// with the control character X11 puts in its event.
TEST_F(TXStringGridTest, ModoEdicaoImediataLembraSoCaractereDigitado)
{
    grade->SetImmediateEditMode(true);
    QTest::keyClicks(grade, "7");
    EXPECT_EQ(grade->CaractereDigitado(), QChar('7'));
    // After each 7 is typed, an editing key clears the remembered character.
    for (const Qt::Key tecla : {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Return}) {
        QTest::keyClicks(grade, "7");
        TeclarX11(grade, tecla);
        EXPECT_TRUE(grade->CaractereDigitado().isNull()) << int(tecla);
    }
}

TEST_F(TXStringGridTest, CtrlDelEClique)
{
    std::vector<std::pair<int, int>> exclusoes;
    grade->OnCtrlDel = [&](int c, int l) { exclusoes.push_back({c, l}); };
    // Ctrl+Del reports the current cell, (1, 1).
    Teclar(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(exclusoes.size(), 1u);
    EXPECT_EQ(exclusoes[0], std::make_pair(1, 1));
    const QRect r = grade->visualRect(grade->model()->index(3, 2));
    // The model index is (row 3, column 2); the click makes it current and reports one row change
    // from (1, 1).
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(Atual(), std::make_pair(2, 3));
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0], (std::array<int, 4>{1, 1, 2, 3}));
}

TEST_F(TXStringGridTest, AparenciaDasColunas)
{
    grade->Columns(1).SetHeaderAlignment(Qt::AlignHCenter);
    grade->SetMultiLine(true);
    // Flags for the header cell of column 1 carry its header alignment, and multi-line adds word
    // wrap.
    const int flags = grade->FlagsTexto(1, 0);
    EXPECT_TRUE(flags & Qt::AlignHCenter);
    EXPECT_TRUE(flags & Qt::TextWordWrap);
    grade->Columns(2).SetColor(Qt::yellow);
    grade->Columns(2).SetHeaderColor(Qt::darkGreen);
    grade->setCurrentCell(1, 1);
    const QImage imagem = grade->viewport()->grab().toImage();
    const auto centro = [&](int l, int c) { return grade->visualRect(grade->model()->index(l, c)).center(); };
    // The data cells of column 2 take its colour, its header cell takes the header colour, and the
    // current cell (1, 1) takes the highlight colour.
    EXPECT_EQ(imagem.pixel(centro(2, 2)), QColor(Qt::yellow).rgb());
    EXPECT_EQ(imagem.pixel(centro(0, 2)), QColor(Qt::darkGreen).rgb());
    EXPECT_EQ(imagem.pixel(centro(1, 1)), grade->palette().color(QPalette::Highlight).rgb());
    // Lines of the data cells in silver, of the fixed ones in black.
    const QRect dados = grade->visualRect(grade->model()->index(2, 2));
    // The right edge of a data cell and the bottom edge of a header cell are the grid lines.
    EXPECT_EQ(imagem.pixel(dados.right(), dados.center().y()), QColor(0xC0, 0xC0, 0xC0).rgb());
    const QRect fixa = grade->visualRect(grade->model()->index(0, 2));
    EXPECT_EQ(imagem.pixel(fixa.center().x(), fixa.bottom()), QColor(Qt::black).rgb());
}
