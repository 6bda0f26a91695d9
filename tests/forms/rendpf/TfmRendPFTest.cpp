#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>

#include "widgets/TEditMascara.h"
#include "forms/comum/TGradeValores.h"
#include "forms/rendpf/TfmRendPF.h"
#include "forms/rendpf/TfmRendPFCpfDependentes.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/DicaTeste.h"
#include "tests/apoio/EsperarDialogo.h"
#include "tests/apoio/GradeTeste.h"

namespace {

template <class Ficha>
class RendPFBase : public ::testing::Test {
protected:
    RendPFBase() : bancada(true)
    {
        bancada.Ativar(ficha);
        grade = ficha.SGRendimentos;
        g = GradeTeste(grade);
    }

    RendimentoPFExterior& Mes(int mes, bool dependentes = false)
    {
        return *bancada.fachada->RecuperarRendimentosPF(bancada.id, dependentes)->RecuperarPorMes(mes);
    }
    Celula Atual() const { return g.Atual(); }
    void Ir(int coluna, int linha) { g.Ir(coluna, linha); }
    void Teclar(const QString& texto) { g.Teclar(texto); }
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) { g.Tecla(tecla, modificadores); }
    QString Texto(int coluna, int linha) const { return g.Texto(coluna, linha); }
    QPoint Centro(int coluna, int linha) const { return g.Centro(coluna, linha); }
    bool Soltar(int coluna, int linha, const QString& valor) { return g.Soltar(coluna, linha, valor); }

    BancadaFicha bancada;
    Ficha ficha;
    TGradeValores* grade = nullptr;
    GradeTeste g{nullptr};
};

using RendPFTitular = RendPFBase<TfmRendPF>;
using RendPFDependentes = RendPFBase<TfmRendPFDependente>;

TEST_F(RendPFTitular, TeclasNaCelula)
{
    const struct {
        const char* Teclas;
        const char* Texto;
        bool Invalido;
    } casos[] = {
        {"a", "0,00", false},                          // a letter is dropped
        {"12a3", "123", false},
        {"123456789012", "12345678901", true},         // a 12th integer digit is taken back
        {"1,234", "1,23", true},                       // a third decimal too
        {"1,2,3", "1,23", false},                      // a second comma is dropped
        {"12345678901,23", "12345678901,23", false},   // 14 characters
        {"12345678901,234", "12345678901,23", false},  // a 15th is refused
        {"1.234,5", "1.234,5", false},
    };
    for (const auto& caso : casos) {
        bancada.caixas->Limpar();
        Ir(2, 5);
        Teclar(caso.Teclas);
        EXPECT_EQ(Texto(2, 5), caso.Texto) << caso.Teclas;
        EXPECT_EQ(bancada.caixas->Textos(),
                  caso.Invalido ? std::vector<std::string>{"Valor Inválido!"} : std::vector<std::string>{})
            << caso.Teclas;
        EXPECT_DOUBLE_EQ(Mes(5).GetRendExterior(), 0) << "nothing stored while typing";
        Tecla(Qt::Key_Escape);
        grade->Exibir();
    }
}

TEST_F(RendPFTitular, MovimentosDentroDosMeses)
{
    const struct {
        Celula De;
        Qt::Key Tecla;
        Qt::KeyboardModifiers Modificadores;
        Celula Para;
    } casos[] = {
        {{1, 1}, Qt::Key_Tab, Qt::NoModifier, {2, 1}},
        {{7, 1}, Qt::Key_Tab, Qt::NoModifier, {1, 2}},
        {{7, 12}, Qt::Key_Return, Qt::NoModifier, {1, 1}},  // December's last column to January's first
        {{7, 12}, Qt::Key_Tab, Qt::NoModifier, {1, 1}},
        {{1, 1}, Qt::Key_Backtab, Qt::ShiftModifier, {7, 12}},
        {{1, 3}, Qt::Key_Left, Qt::NoModifier, {7, 2}},
        {{3, 5}, Qt::Key_Down, Qt::NoModifier, {3, 6}},
        {{3, 12}, Qt::Key_Down, Qt::NoModifier, {4, 1}},
        {{3, 1}, Qt::Key_Up, Qt::NoModifier, {2, 12}},
        {{4, 6}, Qt::Key_Home, Qt::NoModifier, {1, 6}},
        {{4, 6}, Qt::Key_End, Qt::NoModifier, {7, 6}},
        {{4, 6}, Qt::Key_PageDown, Qt::NoModifier, {4, 12}},
    };
    for (const auto& caso : casos) {
        Ir(caso.De.Coluna, caso.De.Linha);
        Tecla(caso.Tecla, caso.Modificadores);
        EXPECT_EQ(Atual(), caso.Para) << caso.De << " key " << caso.Tecla;
    }
    // The main window's grid commands.
    Ir(3, 5);
    ficha.IrFim();
    EXPECT_EQ(Atual(), (Celula{7, 12}));
    ficha.IrPrimeiraLinha();
    EXPECT_EQ(Atual(), (Celula{7, 1}));
    ficha.IrUltimaLinha();
    EXPECT_EQ(Atual(), (Celula{7, 12}));
    // The total row and the months' column cannot be chosen: a click there leaves no current cell.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, Centro(3, 13));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, Centro(0, 4));
    EXPECT_EQ(Atual(), (Celula{-1, -1}));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, Centro(3, 4));
    EXPECT_EQ(Atual(), (Celula{3, 4}));
    EXPECT_TRUE(bancada.caixas->Pedidos().empty());
}

TEST_F(RendPFTitular, EnterGravaOValorEOsTotaisAcompanham)
{
    Ir(1, 1);
    Teclar("1.234,56");
    Tecla(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Mes(1).GetRendPF(), 1234.56);
    EXPECT_EQ(Texto(1, 1), "1.234,56");
    EXPECT_EQ(Atual(), (Celula{2, 1}));
    Ir(1, 2);
    Teclar("1000");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Texto(1, 13), "2.234,56");
    EXPECT_EQ(Texto(1, 2), "1.000,00");
    // An emptied cell stores 0.
    Ir(1, 2);
    Tecla(Qt::Key_Backspace);
    Tecla(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(Mes(2).GetRendPF(), 0);
    EXPECT_EQ(Texto(1, 2), "0,00");
    EXPECT_EQ(Texto(1, 13), "1.234,56");
    EXPECT_GT(bancada.hospede.atualizacoes, 0);
}

// Home and End while a value is typed move in the month's cell, and Enter stores what was typed
// around the cursor.
TEST_F(RendPFTitular, HomeEEndNaCelulaEditadaFicamNoMes)
{
    Ir(1, 6);
    Teclar("50");
    Tecla(Qt::Key_Home);
    Teclar("1");
    Tecla(Qt::Key_End);
    EXPECT_EQ(Atual(), (Celula{1, 6}));
    EXPECT_DOUBLE_EQ(Mes(6).GetRendPF(), 0);
    Teclar("0");
    Tecla(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Mes(6).GetRendPF(), 1500);
    EXPECT_EQ(Atual(), (Celula{2, 6}));
}

// Large amounts read whole in their cells and in the totals, in the grid's font, with the room
// its painting leaves (2 px left of the text, 3 px right of it); a value wider than the widest a
// year holds shows cut, and whole in a tooltip.
TEST_F(RendPFTitular, ValoresGrandesAparecemInteiros)
{
    const int colunas[] = {1, 2, 3, 5, 6, 7};  // the dependants' deduction takes only its multiples
    for (int mes = 1; mes <= 12; ++mes)
        for (const int c : colunas) g.Digitar(c, mes, "9999999,99");
    const QFontMetrics medidas = grade->fontMetrics();
    for (const int c : colunas)
        for (int linha = 1; linha <= 13; ++linha) {
            const QString esperado = linha == 13 ? "119.999.999,88" : "9.999.999,99";
            EXPECT_EQ(Texto(c, linha), esperado) << Celula{c, linha};
            const int largura = grade->visualRect(grade->model()->index(linha, c)).width();
            EXPECT_LE(medidas.horizontalAdvance(esperado) + 2 + 3, largura) << Celula{c, linha};
            EXPECT_EQ(DicaTeste::Em(*grade, Centro(c, linha)), QString()) << Celula{c, linha};
        }
    EXPECT_TRUE(bancada.caixas->Pedidos().empty());
    g.Digitar(1, 1, "99999999999,99");
    EXPECT_EQ(DicaTeste::Em(*grade, Centro(1, 1)), "99.999.999.999,99");
    EXPECT_TRUE(Texto(1, 13).startsWith("100.109.999.999,")) << Texto(1, 13).toStdString();
    EXPECT_EQ(DicaTeste::Em(*grade, Centro(1, 13)), Texto(1, 13));
}

TEST_F(RendPFTitular, CtrlDelZeraSoOMesDepoisDaConfirmacao)
{
    for (int mes : {3, 4}) {
        Ir(1, mes);
        Teclar("100");
        Tecla(Qt::Key_Tab);
        Teclar("50");
        Tecla(Qt::Key_Tab);
    }
    Ir(5, 3);
    bancada.caixas->Responder(mrNo);
    ficha.ExcluirLinha();
    EXPECT_DOUBLE_EQ(Mes(3).GetRendPF(), 100);
    bancada.caixas->Responder(mrYes);
    ficha.ExcluirLinha();
    EXPECT_EQ(bancada.caixas->Textos(),
              (std::vector<std::string>{"Confirma a exclusão da linha?", "Confirma a exclusão da linha?"}));
    EXPECT_DOUBLE_EQ(Mes(3).GetRendPF(), 0);
    EXPECT_DOUBLE_EQ(Mes(3).GetRendExterior(), 0);
    EXPECT_EQ(Texto(1, 3), "0,00");
    EXPECT_DOUBLE_EQ(Mes(4).GetRendPF(), 100);
    EXPECT_DOUBLE_EQ(Mes(4).GetRendExterior(), 50);
    EXPECT_EQ(Texto(1, 13), "100,00");
    EXPECT_EQ(Texto(2, 13), "50,00");
}

TEST_F(RendPFTitular, DeducaoDeDependentesForaDoMultiploERecusada)
{
    Ir(4, 2);
    Teclar("212");
    Tecla(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(Mes(2).GetDeducaoDependentes(), 212);
    Ir(4, 2);
    Teclar("100");
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(bancada.caixas->Pedidos().size(), 1u);
    EXPECT_EQ(bancada.caixas->Ultimo().Titulo, "Atenção");
    EXPECT_EQ(bancada.caixas->Ultimo().Texto.rfind("O valor mensal para cada dependente é R$", 0), 0u);
    EXPECT_EQ(Atual(), (Celula{4, 2}));
    EXPECT_EQ(Texto(4, 2), "212,00");
    EXPECT_DOUBLE_EQ(Mes(2).GetDeducaoDependentes(), 212);
}

TEST_F(RendPFTitular, CalculadoraSoAgeAoSoltar)
{
    Ir(1, 1);
    Teclar("77");
    // Dragging over another cell runs nothing.
    EXPECT_TRUE(g.Arrastar(2, 3, "1.234,56"));
    EXPECT_EQ(Atual(), (Celula{1, 1}));
    EXPECT_DOUBLE_EQ(Mes(1).GetRendPF(), 0);
    EXPECT_EQ(Texto(1, 1), "77");

    // Dropped: the cell left is stored, then the target.
    EXPECT_TRUE(Soltar(2, 3, "     1.234,56"));
    EXPECT_DOUBLE_EQ(Mes(1).GetRendPF(), 77);
    EXPECT_DOUBLE_EQ(Mes(3).GetRendExterior(), 1234.56);
    EXPECT_EQ(Texto(2, 3), "1.234,56");
    EXPECT_EQ(Texto(2, 13), "1.234,56");
    EXPECT_EQ(Atual(), (Celula{2, 3}));
    // Not on the totals, nor a value that is no amount.
    EXPECT_FALSE(Soltar(2, 13, "5"));
    EXPECT_EQ(Texto(2, 13), "1.234,56");
    EXPECT_TRUE(Soltar(3, 3, "-5"));
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Valor Inválido!"});
    EXPECT_DOUBLE_EQ(Mes(3).GetPrevidenciaOficial(), 0);
    EXPECT_EQ(Texto(3, 3), "0,00");
}

TEST_F(RendPFTitular, VoltaDoDiscoEOfertaDeImportacao)
{
    // An empty grid offers the import once the load is over; the grid then shows what it brought.
    ASSERT_EQ(bancada.hospede.adiadas.size(), 1u);
    Mes(6).SetCarneLeao(33.5);
    EXPECT_TRUE(bancada.ofertas.empty());
    bancada.hospede.ExecutarAdiadas();
    EXPECT_EQ(bancada.ofertas, (std::vector<BancadaFicha::Oferta>{{"CarneLeao", false, false}}));
    EXPECT_EQ(Texto(7, 6), "33,50");

    Ir(1, 1);
    Teclar("2500");
    Tecla(Qt::Key_Tab);
    Teclar("300,1");
    Tecla(Qt::Key_Tab);
    Ir(7, 12);
    Teclar("45");  // still being typed when the sheet is left
    bancada.Reabrir(ficha);
    EXPECT_TRUE(bancada.hospede.adiadas.empty()) << "no new offer for a filled grid";
    EXPECT_DOUBLE_EQ(Mes(1).GetRendPF(), 2500);
    EXPECT_DOUBLE_EQ(Mes(1).GetRendExterior(), 300.1);
    EXPECT_DOUBLE_EQ(Mes(12).GetCarneLeao(), 45);
    EXPECT_DOUBLE_EQ(Mes(6).GetCarneLeao(), 33.5);
    EXPECT_EQ(Texto(2, 1), "300,10");
    EXPECT_EQ(Texto(7, 13), "78,50");
    EXPECT_EQ(Atual(), (Celula{1, 1}));
    EXPECT_EQ(BancadaFicha::Foco(), grade);
}

TEST_F(RendPFTitular, PendenciasLevamACelula)
{
    const std::pair<const char*, int> casos[] = {{"RendPF", 1},    {"RendExterior", 2}, {"PrevOficial", 3},
                                                 {"Dependentes", 4}, {"Pensao", 5},       {"LivroCaixa", 6},
                                                 {"CarneLeao", 7}};
    bancada.hospede.adiadas.clear();
    for (const auto& [rotulo, coluna] : casos) {
        ficha.Desativar();
        bancada.AtivarPendencia(ficha, rotulo, 9);
        EXPECT_EQ(Atual(), (Celula{coluna, 9})) << rotulo;
        EXPECT_EQ(ficha.GetControleFoco(), grade);
    }
    EXPECT_TRUE(bancada.hospede.adiadas.empty()) << "no import offer on a pending item";
    // A month outside 1 to 12 is ignored.
    ficha.Desativar();
    bancada.AtivarPendencia(ficha, "Pensao", 13);
    EXPECT_EQ(Atual(), (Celula{1, 1}));
    ficha.Desativar();
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Mês"), ECampoPendenteNaoTratado);
}

TEST_F(RendPFDependentes, CpfDosDependentesEValoresVoltamDoDisco)
{
    EXPECT_TRUE(bancada.hospede.adiadas.empty() && bancada.ofertas.empty()) << "no import for dependants";
    EsperarDialogo<TfmRendPFCpfDependentes>([this](TfmRendPFCpfDependentes& d) {
        BancadaFicha::Digitar(d.MEcpf, "52998224725", false);
        BancadaFicha::Clicar(d.btAdicionar);
        BancadaFicha::Digitar(d.MEcpf, "529.982.247-25", false);  // already listed
        BancadaFicha::Clicar(d.btAdicionar);
        BancadaFicha::Digitar(d.MEcpf, "11111111112", false);
        BancadaFicha::Clicar(d.btAdicionar);
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"CPF do dependente inválido."});
        BancadaFicha::Digitar(d.MEcpf, "11144477735", false);
        BancadaFicha::Clicar(d.btOk);  // adds the CPF still in the box
    });
    BancadaFicha::Clicar(ficha.btCpfDependentes);
    Ir(3, 2);
    Teclar("80");
    Tecla(Qt::Key_Tab);
    bancada.Reabrir(ficha);
    auto colecao = bancada.fachada->RecuperarRendimentosPF(bancada.id, true);
    EXPECT_EQ(colecao->GetCPFDependentes(), (std::vector<std::string>{"52998224725", "11144477735"}));
    EXPECT_DOUBLE_EQ(Mes(2, true).GetPrevidenciaOficial(), 80);
    EXPECT_DOUBLE_EQ(Mes(2).GetPrevidenciaOficial(), 0);
    EXPECT_EQ(Texto(3, 2), "80,00");

    // Remove one, then Cancel keeps the list; Ok takes the removal.
    EsperarDialogo<TfmRendPFCpfDependentes>([](TfmRendPFCpfDependentes& d) {
        EXPECT_EQ(d.SGCpf->item(0, 0)->text(), "529.982.247-25");
        EXPECT_FALSE(d.btExcluir->isEnabled());
        QTest::mouseClick(d.SGCpf->viewport(), Qt::LeftButton, {}, d.SGCpf->visualItemRect(d.SGCpf->item(0, 0)).center());
        BancadaFicha::Clicar(d.btExcluir);
        EXPECT_EQ(d.SGCpf->rowCount(), 1);
        BancadaFicha::Clicar(d.btOk);
    });
    BancadaFicha::Clicar(ficha.btCpfDependentes);
    EXPECT_EQ(colecao->GetCPFDependentes(), (std::vector<std::string>{"11144477735"}));
}

// The monthly grid keeps Tab; Ctrl+Tab leaves it, storing the value typed, and Tab goes on to
// the button the sheet's notice names, which Space presses.
TEST_F(RendPFDependentes, CtrlTabSaiDaGradeAteOBotaoDosCpf)
{
    Ir(2, 3);
    Teclar("150");
    Tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_NE(BancadaFicha::Foco(), grade);
    EXPECT_DOUBLE_EQ(Mes(3, true).GetRendExterior(), 150);
    for (int i = 0; i < 10 && BancadaFicha::Foco() != ficha.btCpfDependentes && BancadaFicha::Foco() != grade; ++i)
        BancadaFicha::Tab(BancadaFicha::Foco());
    ASSERT_EQ(BancadaFicha::Foco(), ficha.btCpfDependentes);
    bool aberto = false;
    EsperarDialogo<TfmRendPFCpfDependentes>([&](TfmRendPFCpfDependentes& d) {
        aberto = true;
        d.reject();
    });
    QTest::keyClick(ficha.btCpfDependentes, Qt::Key_Space);
    EXPECT_TRUE(aberto);

    // Back into the grid, Ctrl+Shift+Tab leaves it for the control before it.
    Ir(2, 3);
    Tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(BancadaFicha::Foco(), grade);
    EXPECT_EQ(Atual(), (Celula{2, 3}));
}

// Only the keyboard, over three CPFs: Tab into the list and Down twice to the second; Shift+Tab
// back to the CPF box, a fourth CPF typed and added with "Adicionar", which leaves no row chosen
// and the list on the second; Tab into the list again, where the first Down chooses the row the
// list is on (the second) instead of moving past it; Tab to Excluir, Space.
TEST(CpfDependentes, ExcluirPeloTeclado)
{
    const auto teclar = [](int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tecla), modificadores);
        QApplication::processEvents();
    };
    const auto passos = [&](TfmRendPFCpfDependentes& d) {
        QApplication::setActiveWindow(&d);
        ASSERT_EQ(QApplication::focusWidget(), d.MEcpf);
        teclar(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.SGCpf);
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Down);
        EXPECT_EQ(d.SGCpf->currentRow(), 1);
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), d.MEcpf);
        QTest::keyClicks(d.MEcpf, "12345678909");
        teclar(Qt::Key_Tab);
        teclar(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.btAdicionar);
        teclar(Qt::Key_Space);
        ASSERT_EQ(d.SGCpf->rowCount(), 4);
        ASSERT_EQ(QApplication::focusWidget(), d.MEcpf);
        teclar(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.SGCpf);
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Tab);
        teclar(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.btExcluir);
        teclar(Qt::Key_Space);
        ASSERT_EQ(d.SGCpf->rowCount(), 3);
        BancadaFicha::Clicar(d.btOk);
    };
    EsperarDialogo<TfmRendPFCpfDependentes>([&](TfmRendPFCpfDependentes& d) {
        passos(d);
        if (d.isVisible())
            d.reject();  // still open when a step failed
    });
    EXPECT_EQ(SolicitarCpfDependentes({"52998224725", "11144477735", "39053344705"}),
              (std::vector<std::string>{"52998224725", "39053344705", "12345678909"}));
}

} // namespace
