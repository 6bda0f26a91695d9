#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "model/erros/Excecoes.h"
#include "widgets/TDropDownGrid.h"
#include "widgets/TGridBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

class TGridBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        antes = j.Adicionar(new QLineEdit);
        caixa = j.Adicionar(new TGridBox);
        caixa->SetDropDownCols(2);
        caixa->SetLarguraColuna(0, 30);
        caixa->SetLarguraColuna(1, 400);
        for (const char* uf : {"\"AC\",\"Acre\"", "\"AL\",\"Alagoas\"", "\"SP\",\"São Paulo\""})
            caixa->Items().Add(uf);
        caixa->OnChange = [this] { ++mudancas; };
        outro = j.Adicionar(new QLineEdit);
        j.Mostrar();
        caixa->setFocus(Qt::TabFocusReason);
    }
    // Clicks the cell of the open drop-down.
    void ClicarCelula(int linha, int coluna)
    {
        QTableWidget* g = caixa->Lista()->Grade();
        const QRect r = g->visualRect(g->model()->index(linha, coluna));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }

    JanelaTeste j;
    QLineEdit* antes = nullptr;
    TGridBox* caixa = nullptr;
    QLineEdit* outro = nullptr;
    int mudancas = 0;
};

} // namespace

TEST(TGridBoxStrings, TextoComVirgulas)
{
    using V = std::vector<std::string>;
    struct Caso { const char* texto; V celulas; };
    const Caso casos[] = {
        {"\"AC\",\"Acre\"", {"AC", "Acre"}},
        {"AC,Acre", {"AC", "Acre"}},
        {"\"SP\",\"São Paulo\"", {"SP", "São Paulo"}},
        {"SP,São Paulo", {"SP", "São", "Paulo"}}, // a blank ends an unquoted cell
        {"\"a\"\"b\",c", {"a\"b", "c"}},
        {"a,", {"a", ""}},
        {"", {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TGridBoxStrings::LerTextoVirgulas(c.texto), c.celulas) << c.texto;
    EXPECT_EQ(TGridBoxStrings::MontarTextoVirgulas({"SP", "São Paulo"}), "SP,\"São Paulo\"");
    EXPECT_EQ(TGridBoxStrings::MontarTextoVirgulas({"a\"b", "c,d"}), "\"a\"\"b\",\"c,d\"");
}

TEST_F(TGridBoxTest, ItensSaoAsLinhasDaGrade)
{
    EXPECT_EQ(caixa->Items().Count(), 3);
    EXPECT_EQ(caixa->Items().Get(2), "SP,\"São Paulo\"");
    EXPECT_EQ(caixa->ObterTextoCelula(1, 1), "Alagoas");
    EXPECT_EQ(caixa->LocalizarItem(0, "SP"), 2);
    EXPECT_EQ(caixa->LocalizarItem(0, "sp"), -1);
    EXPECT_EQ(caixa->LocalizarItem(1, "Acre"), 0);
    caixa->Items().Insert(1, "\"AM\",\"Amazonas\"");
    EXPECT_EQ(caixa->ObterTextoCelula(1, 0), "AM");
    EXPECT_EQ(caixa->ObterTextoCelula(3, 0), "SP");
    EXPECT_THROW(caixa->Items().Get(4), EIndiceInvalido);
}

TEST_F(TGridBoxTest, EscolherComOMouse)
{
    caixa->AbrirLista();
    ASSERT_TRUE(caixa->ListaAberta());
    ClicarCelula(1, 1);
    EXPECT_FALSE(caixa->ListaAberta());
    EXPECT_EQ(caixa->ItemIndex(), 1);
    EXPECT_EQ(caixa->text(), "AL");
    EXPECT_EQ(mudancas, 1);
    // Picking the row already selected fires nothing.
    caixa->AbrirLista();
    ClicarCelula(1, 0);
    EXPECT_EQ(mudancas, 1);
    EXPECT_EQ(caixa->text(), "AL");
}

TEST_F(TGridBoxTest, CliqueForaDosItensOuVetadoDeixaAListaAberta)
{
    caixa->OnClickItem = [](int indice, int, bool& pode) { pode = indice != 2; };
    caixa->AbrirLista();
    ClicarCelula(2, 0);
    EXPECT_TRUE(caixa->ListaAberta());
    EXPECT_EQ(caixa->ItemIndex(), -1);
    EXPECT_EQ(mudancas, 0);
    QTest::keyClick(caixa->Lista(), Qt::Key_Escape);
    EXPECT_FALSE(caixa->ListaAberta());
    EXPECT_EQ(caixa->ItemIndex(), -1);
    // An empty box still shows one empty row, which holds no item.
    caixa->Items().Clear();
    caixa->AbrirLista();
    ASSERT_TRUE(caixa->ListaAberta());
    ClicarCelula(0, 0);
    EXPECT_TRUE(caixa->ListaAberta());
    EXPECT_EQ(caixa->ItemIndex(), -1);
    QTest::keyClick(caixa->Lista(), Qt::Key_Return);
    EXPECT_FALSE(caixa->ListaAberta());
    EXPECT_EQ(caixa->ItemIndex(), -1);
}

TEST_F(TGridBoxTest, TecladoNaListaAberta)
{
    QTest::keyClick(caixa, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(caixa->ListaAberta());
    QTest::keyClick(caixa->Lista(), Qt::Key_Down);
    QTest::keyClick(caixa->Lista(), Qt::Key_Down);
    QTest::keyClick(caixa->Lista(), Qt::Key_Return);
    EXPECT_FALSE(caixa->ListaAberta());
    EXPECT_EQ(caixa->ItemIndex(), 2);
    EXPECT_EQ(caixa->text(), "SP");
    EXPECT_EQ(mudancas, 1);
}

TEST_F(TGridBoxTest, ExcluirEUltimoSelecionaONovoUltimo)
{
    caixa->SetItemIndex(2);
    mudancas = 0;
    caixa->Items().Delete(2);
    EXPECT_EQ(caixa->ItemIndex(), 1);
    EXPECT_EQ(caixa->text(), "AL");
    EXPECT_EQ(mudancas, 1);
    caixa->Items().Clear();
    EXPECT_EQ(caixa->text(), "");
    EXPECT_EQ(caixa->ItemIndex(), -1);
    EXPECT_EQ(caixa->Items().Count(), 0);
}

TEST_F(TGridBoxTest, IndiceForaDosItens)
{
    caixa->SetItemIndex(0);
    EXPECT_THROW(caixa->SetItemIndex(3), EIndiceInvalido);
    EXPECT_EQ(caixa->ItemIndex(), 0);
}

TEST_F(TGridBoxTest, TamanhoDaLista)
{
    const int borda = 2;
    caixa->SetDropDownRows(5);
    caixa->SetDefaultRowHeight(24);
    caixa->AbrirLista();
    EXPECT_EQ(caixa->Lista()->height(), 3 * 25 + borda);
    EXPECT_EQ(caixa->Lista()->Grade()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(caixa->Lista()->width(), 30 + 400 + borda);
    QTest::keyClick(caixa->Lista(), Qt::Key_Escape);
    for (int i = 0; i < 9; ++i)
        caixa->Items().Add("X" + std::to_string(i) + ",x");
    caixa->AbrirLista();
    EXPECT_EQ(caixa->Lista()->height(), 5 * 25 + borda);
    EXPECT_EQ(caixa->Lista()->Grade()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GT(caixa->Lista()->width(), 30 + 400 + borda);
    QTest::keyClick(caixa->Lista(), Qt::Key_Escape);
}

TEST_F(TGridBoxTest, DigitarOCodigoNaoSelecionaComDuasColunas)
{
    QTest::keyClicks(caixa, "SP");
    EXPECT_EQ(mudancas, 2);
    EXPECT_EQ(caixa->ItemIndex(), -1);
    EXPECT_EQ(caixa->LocalizarItem(0, caixa->text().toStdString()), 2);
    // Up and Down walk the items.
    QTest::keyClick(caixa, Qt::Key_Down);
    EXPECT_EQ(caixa->ItemIndex(), 0);
    EXPECT_EQ(caixa->selectedText(), "AC");
}

TEST_F(TGridBoxTest, ListaSomenteEscolhaConsomeAsTeclas)
{
    caixa->SetStyle(gsDropDownList);
    QTest::keyClicks(caixa, "xy");
    EXPECT_EQ(caixa->text(), "");
    QTest::keyClick(caixa, Qt::Key_Right);
    EXPECT_EQ(caixa->text(), "AC");
    QTest::keyClick(caixa, Qt::Key_End);
    QTest::keyClick(caixa, Qt::Key_PageDown);
    QTest::keyClick(caixa, Qt::Key_Down);
    EXPECT_EQ(caixa->ItemIndex(), 2);
    mudancas = 0;
    QTest::keyClick(caixa, Qt::Key_Down); // already the last
    EXPECT_EQ(caixa->ItemIndex(), 2);
    EXPECT_EQ(mudancas, 0);
    // A click anywhere on the box opens the list.
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(caixa->ListaAberta());
    QTest::keyClick(caixa->Lista(), Qt::Key_Escape);
}

TEST_F(TGridBoxTest, SaidaSoPorTabOuMouse)
{
    int saidas = 0;
    caixa->OnExit = [&] { ++saidas; };
    caixa->AbrirLista();
    QTest::keyClick(caixa->Lista(), Qt::Key_Escape);
    EXPECT_EQ(saidas, 0);
    QTest::keyClick(caixa, Qt::Key_Tab);
    EXPECT_EQ(saidas, 1);
    EXPECT_TRUE(outro->hasFocus());
}

// A pick-only list takes letters as desktop lists do: typed in quick succession they pick the
// first row that begins with all of them (case and accents aside), closed or open; a letter
// that no longer matches changes nothing.
TEST_F(TGridBoxTest, ListaSomenteEscolhaProcuraPelasLetrasDigitadas)
{
    caixa->SetStyle(gsDropDownList);
    caixa->Items().Clear();
    for (const char* municipio : {"\"Bálsamo\",\"1\"", "\"Buritizal\",\"2\"", "\"Cabrália Paulista\",\"3\"",
                                  "\"Campinas\",\"4\"", "\"Sabino\",\"5\"", "\"Santos\",\"6\""})
        caixa->Items().Add(municipio);
    struct Caso {
        const char* digitado;
        bool aberta;
        const char* escolhido;
    };
    const Caso casos[] = {
        {"Campinas", false, "Campinas"}, {"CAMPINAS", false, "Campinas"}, {"bal", false, "Bálsamo"},
        {"BÁLS", false, "Bálsamo"},     {"bu", false, "Buritizal"},      {"cx", false, "Cabrália Paulista"},
        {"Campinas", true, "Campinas"}, {"santos", true, "Santos"},      {"cabr", true, "Cabrália Paulista"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.digitado) + (caso.aberta ? " (aberta)" : ""));
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        caixa->SetItemIndex(-1);
        if (caso.aberta) {
            QTest::keyClick(caixa, Qt::Key_F4);
            ASSERT_TRUE(caixa->ListaAberta());
            QTest::keyClicks(caixa->Lista(), caso.digitado);
            // Open, the letters only move the row Enter accepts.
            EXPECT_EQ(caixa->ItemIndex(), -1);
            QTest::keyClick(caixa->Lista(), Qt::Key_Return);
            EXPECT_FALSE(caixa->ListaAberta());
        } else {
            QTest::keyClicks(caixa, caso.digitado);
        }
        EXPECT_EQ(caixa->text().toStdString(), caso.escolhido);
    }
    // After a pause the letters start a new search.
    caixa->SetItemIndex(-1);
    QTest::keyClicks(caixa, "c");
    EXPECT_EQ(caixa->text(), "Cabrália Paulista");
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClicks(caixa, "s");
    EXPECT_EQ(caixa->text(), "Sabino");
}

// In an editable box with the list open, the text typed goes into the box and moves the row
// Enter accepts to the row it names; a text that names none leaves no row to accept.
TEST_F(TGridBoxTest, DigitarComAListaAbertaLevaALinhaDoTexto)
{
    const struct {
        const char* digitado;
        const char* texto;
        int item;
    } casos[] = {{"SP", "SP", 2}, {"al", "AL", 1}, {"XX", "XX", -1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        caixa->SetItemIndex(-1);
        caixa->clear();
        QTest::keyClick(caixa, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(caixa->ListaAberta());
        QTest::keyClicks(caixa->Lista(), caso.digitado);
        EXPECT_EQ(caixa->Lista()->Grade()->currentRow(), caso.item);
        QTest::keyClick(caixa->Lista(), Qt::Key_Return);
        EXPECT_FALSE(caixa->ListaAberta());
        EXPECT_EQ(caixa->text().toStdString(), caso.texto);
        EXPECT_EQ(caixa->ItemIndex(), caso.item);
    }
    // Backspace edits the text too.
    caixa->SetItemIndex(-1);
    caixa->clear();
    QTest::keyClick(caixa, Qt::Key_F4);
    QTest::keyClicks(caixa->Lista(), "SX");
    QTest::keyClick(caixa->Lista(), Qt::Key_Backspace);
    QTest::keyClicks(caixa->Lista(), "P");
    QTest::keyClick(caixa->Lista(), Qt::Key_Return);
    EXPECT_EQ(caixa->text(), "SP");
    EXPECT_EQ(caixa->ItemIndex(), 2);
}

// With the list open, Tab and Shift+Tab take the row moved to, as Enter does, then pass the focus
// on, and the box's exit runs after the change; Esc and a click outside close it unchanged.
TEST_F(TGridBoxTest, TabComAListaAbertaLevaALinhaEPassaOFoco)
{
    std::vector<std::string> eventos;
    caixa->OnChange = [&] { eventos.push_back("mudou " + caixa->text().toStdString()); };
    caixa->OnExit = [&] { eventos.push_back("saiu " + caixa->text().toStdString()); };
    // Above the box: the open list covers what lies below it.
    const auto clicarFora = [this] {
        QTest::mouseClick(j.janela.windowHandle(), Qt::LeftButton, {}, antes->geometry().center());
    };
    struct Caso {
        const char* nome;
        std::function<void()> fechar;
        std::vector<std::string> eventos;
        QWidget* foco;
    };
    const Caso casos[] = {
        {"Tab", [this] { QTest::keyClick(caixa->Lista(), Qt::Key_Tab); }, {"mudou SP", "saiu SP"}, outro},
        {"Shift+Tab", [this] { QTest::keyClick(caixa->Lista(), Qt::Key_Backtab, Qt::ShiftModifier); },
         {"mudou SP", "saiu SP"}, antes},
        {"Esc", [this] { QTest::keyClick(caixa->Lista(), Qt::Key_Escape); }, {}, caixa},
        {"clique fora", clicarFora, {}, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caixa->SetItemIndex(0);
        // The offscreen platform activates a list when shown, the window stays the active one.
        QApplication::setActiveWindow(&j.janela);
        caixa->setFocus(Qt::OtherFocusReason);
        eventos.clear();
        QTest::keyClick(caixa, Qt::Key_F4);
        ASSERT_TRUE(caixa->ListaAberta());
        QApplication::processEvents();
        QTest::keyClick(caixa->Lista(), Qt::Key_Down);
        QTest::keyClick(caixa->Lista(), Qt::Key_Down);
        caso.fechar();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !caixa->ListaAberta(); }));
        QApplication::processEvents();
        EXPECT_EQ(caixa->text(), caso.eventos.empty() ? "AC" : "SP");
        EXPECT_EQ(caixa->ItemIndex(), caso.eventos.empty() ? 0 : 2);
        if (caso.foco) {
            EXPECT_EQ(eventos, caso.eventos);
            EXPECT_EQ(QApplication::focusWidget(), caso.foco);
        }
    }
}

// A row taken by Tab that sends the focus to another box and opens its list: the Tab was spent
// on the pick, the other list stays open with the keyboard.
TEST_F(TGridBoxTest, TabNaListaQueMudaOFocoNaoPassaAdiante)
{
    auto* paises = new TGridBox;
    j.janela.layout()->addWidget(paises);
    QWidget::setTabOrder(caixa, paises);
    paises->Items().Add("\"105\",\"Brasil\"");
    paises->show();
    caixa->OnChange = [&] {
        if (caixa->text() == "SP") {
            paises->setFocus(Qt::OtherFocusReason);
            paises->AbrirLista();
        }
    };
    QApplication::setActiveWindow(&j.janela);
    caixa->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(caixa, Qt::Key_F4);
    ASSERT_TRUE(caixa->ListaAberta());
    QTest::keyClick(caixa->Lista(), Qt::Key_Down);
    QTest::keyClick(caixa->Lista(), Qt::Key_Down);
    QTest::keyClick(caixa->Lista(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(caixa->text(), "SP");
    EXPECT_TRUE(paises->ListaAberta());
    EXPECT_EQ(QApplication::focusWidget(), paises->Lista());
    QTest::keyClick(paises->Lista(), Qt::Key_Return);
    EXPECT_EQ(paises->text(), "105");
    EXPECT_EQ(QApplication::focusWidget(), paises);
}

// The open list lies inside the screen: under its box where there is room, above it at the
// bottom of the screen, moved left at the screen's right edge.
TEST_F(TGridBoxTest, ListaAbreDentroDaTela)
{
    for (int i = 0; i < 12; ++i)
        caixa->Items().Add(QString("\"%1\",\"Item %1\"").arg(10 + i).toStdString());
    caixa->SetDropDownRows(8);
    const QRect tela = j.janela.screen()->availableGeometry();
    // The offscreen platform shifts a window shown for the first time by its frame margins.
    QTest::keyClick(caixa, Qt::Key_F4);
    QTest::keyClick(caixa->Lista(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !caixa->ListaAberta(); }));
    const auto retangulo = [this] { return QRect(caixa->mapToGlobal(QPoint(0, 0)), caixa->size()); };
    const struct {
        const char* nome;
        QPoint caixa;  // where the box's top left goes, from the screen's top left
        bool acima;
    } casos[] = {
        {"no alto à esquerda", {20, 20}, false},
        {"embaixo", {20, tela.height() - 40}, true},
        {"à direita", {tela.width() - 150, 20}, false},
        {"no canto de baixo à direita", {tela.width() - 150, tela.height() - 40}, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QPoint alvo = tela.topLeft() + caso.caixa;
        for (int i = 0; i < 3 && retangulo().topLeft() != alvo; ++i) {
            j.janela.move(j.janela.pos() + alvo - retangulo().topLeft());
            QApplication::processEvents();
        }
        ASSERT_EQ(retangulo().topLeft(), alvo);
        QApplication::setActiveWindow(&j.janela);
        caixa->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(caixa, Qt::Key_F4);
        ASSERT_TRUE(caixa->ListaAberta());
        const QRect lista = caixa->Lista()->frameGeometry();
        EXPECT_TRUE(tela.contains(lista)) << lista.x() << "," << lista.y() << " " << lista.width() << "x" << lista.height();
        if (caso.acima)
            EXPECT_EQ(lista.bottom() + 1, retangulo().top());
        else
            EXPECT_EQ(lista.top(), retangulo().bottom() + 1);
        QTest::keyClick(caixa->Lista(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !caixa->ListaAberta(); }));
    }
}
