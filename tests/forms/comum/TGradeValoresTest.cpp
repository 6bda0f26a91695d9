#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/comum/TGradeValores.h"
#include "model/erros/Excecoes.h"
#include "widgets/TClasseStrQt.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DicaTeste.h"
#include "tests/apoio/GradeTeste.h"
#include "tests/apoio/TeclaX11.h"

namespace {

// Three editable columns by two rows over plain values; column 2 refuses 0, and the total row
// sums each column.
class GradeValores : public ::testing::Test {
protected:
    GradeValores() : grade(4, 4, {1, 1, 3, 2})
    {
        grade.Ler = [this](int c, int r) { return valores[r - 1][c - 1]; };
        grade.Gravar = [this](int c, int r, double v) {
            if (c == 2 && v == 0)
                throw EErroKiru("Zero não");
            valores[r - 1][c - 1] = v;
        };
        grade.Calcular = [this](int c, int r) -> std::optional<double> {
            if (r != 3 || c == 0)
                return std::nullopt;
            return valores[0][c - 1] + valores[1][c - 1];
        };
        grade.AposGravar = [this] { ++gravacoes; };
        grade.Exibir();
    }

    ApresentadorGravador::Instalacao caixas;
    std::array<std::array<double, 3>, 2> valores{{{1, 2, 3}, {4, 5, 6}}};
    TGradeValores grade;
    GradeTeste g{&grade};
    int gravacoes = 0;
};

TEST_F(GradeValores, CadaCelulaDaLinhaZeradaEGravadaPorSi)
{
    EXPECT_EQ(g.Texto(2, 3), "7,00");
    grade.ZerarLinha(1);
    EXPECT_EQ(valores[0], (std::array<double, 3>{0, 2, 0}));
    EXPECT_EQ(g.Texto(2, 1), "2,00");
    EXPECT_EQ(g.Texto(3, 1), "0,00");
    EXPECT_EQ(g.Texto(3, 3), "6,00");
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"Zero não."});
    EXPECT_EQ(gravacoes, 2);
    EXPECT_FALSE(grade.Editada(2, 1));
}

TEST_F(GradeValores, RecusaMantemACelulaEOValorDoModelo)
{
    g.Ir(2, 2);
    g.Tecla(Qt::Key_Backspace);  // emptied: stores 0, refused
    EXPECT_TRUE(grade.Editada(2, 2));
    g.Tecla(Qt::Key_Tab);
    EXPECT_EQ(g.Atual(), (Celula{2, 2}));
    EXPECT_EQ(g.Texto(2, 2), "5,00");
    EXPECT_DOUBLE_EQ(valores[1][1], 5);
    // An untouched cell is never written, whatever its text.
    grade.SetTexto(3, 2, "9,00");
    EXPECT_TRUE(grade.GravarTodas());
    EXPECT_DOUBLE_EQ(valores[1][2], 6);
    EXPECT_EQ(gravacoes, 0);
    // The first key replaces the cell entered; the next ones add to it.
    g.Ir(1, 1);
    g.Teclar("25");
    EXPECT_EQ(g.Texto(1, 1), "25");
    EXPECT_TRUE(grade.GravarTodas());
    EXPECT_DOUBLE_EQ(valores[0][0], 25);
    EXPECT_EQ(g.Texto(1, 3), "29,00");
}

// Typing never reaches a cell the user did not choose: a click on a computed cell or a caption
// leaves the grid with no current cell, where keys type nothing, and a move starts again at the
// first cell.
TEST_F(GradeValores, CliqueForaDasCelulasEditaveisNaoDeixaCelulaAtual)
{
    grade.resize(600, 200);
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    for (const Celula fora : {Celula{2, 3}, Celula{0, 1}, Celula{2, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(fora));
        g.Clicar(1, 1);
        g.Clicar(fora.Coluna, fora.Linha);
        EXPECT_EQ(g.Atual(), (Celula{-1, -1}));
        g.Teclar("55");
        g.Tecla(Qt::Key_Backspace);
        EXPECT_EQ(g.Texto(1, 1), "1,00");
        g.Tecla(Qt::Key_Return);
        EXPECT_EQ(g.Atual(), (Celula{1, 1}));
        EXPECT_DOUBLE_EQ(valores[0][0], 1);
        EXPECT_EQ(gravacoes, 0);
    }
    // A value being typed is stored by the click, as by any leave.
    g.Clicar(3, 2);
    g.Teclar("8");
    g.Clicar(3, 3);
    EXPECT_DOUBLE_EQ(valores[1][2], 8);
    EXPECT_EQ(g.Texto(3, 3), "11,00");
}

// Esc while a value is typed puts the cell's stored value back, and the next key replaces it.
TEST_F(GradeValores, EscDevolveOValorGuardado)
{
    g.Ir(2, 1);
    g.Teclar("99");
    g.Tecla(Qt::Key_Escape);
    EXPECT_EQ(g.Texto(2, 1), "2,00");
    EXPECT_FALSE(grade.Editada(2, 1));
    g.Teclar("7");
    EXPECT_EQ(g.Texto(2, 1), "7");
    g.Tecla(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(valores[0][1], 7);
    EXPECT_EQ(g.Atual(), (Celula{3, 1}));
}

// In a cell being edited Home and End move in the text, as in a money box: keys are typed at the
// cursor, Backspace and Delete (as X11 sends them) take the character before and after it, Esc
// puts the stored value back; nothing is stored and the cell stays.
TEST_F(GradeValores, HomeEEndMovemNoTextoDaCelulaEditada)
{
    const struct {
        const char* nome;
        std::vector<Qt::Key> teclas;
        const char* depois;
        const char* texto;
    } casos[] = {
        {"Home, 9", {Qt::Key_Home}, "9", "9123"},
        {"Home, Delete", {Qt::Key_Home, Qt::Key_Delete}, "", "23"},
        {"Home, Backspace", {Qt::Key_Home, Qt::Key_Backspace}, "", "123"},
        {"Home, End, Backspace", {Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace}, "", "12"},
        {"Home, End, 4", {Qt::Key_Home, Qt::Key_End}, "4", "1234"},
        {"Home, Delete, Delete, 5", {Qt::Key_Home, Qt::Key_Delete, Qt::Key_Delete}, "5", "53"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        g.Ir(1, 2);
        g.Teclar("123");
        for (const Qt::Key tecla : caso.teclas)
            TeclarX11(&grade, tecla);
        g.Teclar(caso.depois);
        EXPECT_EQ(g.Texto(1, 2), caso.texto);
        EXPECT_EQ(g.Atual(), (Celula{1, 2}));
        EXPECT_DOUBLE_EQ(valores[1][0], 4);
        TeclarX11(&grade, Qt::Key_Escape);
        EXPECT_EQ(g.Texto(1, 2), "4,00");
        EXPECT_FALSE(grade.Editada(1, 2));
    }
    EXPECT_EQ(gravacoes, 0);
    EXPECT_TRUE(caixas->Textos().empty());
    // What was typed around the cursor is stored by the move that leaves the cell.
    g.Teclar("12");
    g.Tecla(Qt::Key_Home);
    g.Teclar("3");
    g.Tecla(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(valores[1][0], 312);
    EXPECT_EQ(g.Atual(), (Celula{2, 2}));
}

// A value is cut, and shows whole in a tooltip, by the font its cell is written in: a bold
// column's value that the grid's own font would show whole.
TEST_F(GradeValores, ValorCortadoEmNegritoMostraADica)
{
    const auto estilo = [](int coluna) { return coluna == 3 ? 4 : 3; };
    grade.Pintar = [&](QPainter& p, int c, int r, const QRect& area, bool) {
        TClasseStrQt::DesenharCelula(p, area, estilo(c), TClasseStrQt::DT_RIGHT, grade.Texto(c, r), 2, 2);
    };
    grade.Fonte = [&](int c, int) { return TClasseStrQt::FonteDoEstilo(grade.font(), estilo(c)); };
    const QString texto = QStringLiteral("1.234.567,89");
    QFont negrito = grade.font();
    negrito.setBold(true);
    const int largura = TClasseStrQt::LarguraNaCelula(grade.fontMetrics(), texto, 2);
    ASSERT_GT(TClasseStrQt::LarguraNaCelula(QFontMetrics(negrito), texto, 2), largura);
    for (int c = 1; c <= 3; ++c) grade.setColumnWidth(c, largura + 1);  // the grid line
    grade.SetTexto(1, 1, texto);
    grade.SetTexto(3, 1, texto);
    grade.resize(800, 300);
    grade.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grade));
    EXPECT_EQ(DicaTeste::Em(grade, g.Centro(1, 1)), QString());
    EXPECT_EQ(DicaTeste::Em(grade, g.Centro(3, 1)), texto);
}

// Tab and Shift+Tab stay among the cells, wrapping at the ends; Ctrl+Tab and Ctrl+Shift+Tab leave
// the grid for the next and the previous control.
TEST(GradeValoresSaida, CtrlTabLevaAoProximoControle)
{
    ApresentadorGravador::Instalacao caixas;
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* antes = new QLineEdit;
    auto* grade = new TGradeValores(3, 3, {1, 1, 2, 2});
    auto* depois = new QPushButton("Depois");
    for (QWidget* w : std::initializer_list<QWidget*>{antes, grade, depois})
        layout->addWidget(w);
    grade->Ler = [](int, int) { return 0.0; };
    grade->Gravar = [](int, int, double) {};
    grade->Exibir();
    janela.show();
    QApplication::setActiveWindow(&janela);
    GradeTeste g{grade};
    const struct {
        const char* nome;
        Celula de;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        QWidget* foco;
        Celula para;
    } casos[] = {
        {"Tab", {2, 2}, Qt::Key_Tab, Qt::NoModifier, grade, {1, 1}},
        {"Shift+Tab", {1, 1}, Qt::Key_Backtab, Qt::ShiftModifier, grade, {2, 2}},
        {"Ctrl+Tab", {1, 1}, Qt::Key_Tab, Qt::ControlModifier, depois, {1, 1}},
        {"Ctrl+Shift+Tab", {2, 2}, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, antes, {2, 2}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        g.Ir(caso.de.Coluna, caso.de.Linha);
        g.Tecla(caso.tecla, caso.modificadores);
        EXPECT_EQ(QApplication::focusWidget(), caso.foco);
        EXPECT_EQ(g.Atual(), caso.para);
    }
}

} // namespace
