#include <gtest/gtest.h>

#include "forms/rural/TfmRebanhoAR.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/DicaTeste.h"
#include "tests/apoio/GradeTeste.h"

namespace {

const char* const kMensagemEstoque =
    "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais aquisições mais nascimentos.";

class RebanhoAR : public ::testing::Test {
protected:
    RebanhoAR() { bancada.Ativar(ficha); }

    ::RebanhoAR& Especie(int codigo, bool exterior = false)
    {
        return *bancada.fachada->RecuperarRebanhosAR(bancada.id, exterior)->Localizar(codigo);
    }

    BancadaFicha bancada;
    TfmRebanhoAR ficha;
    GradeTeste g{ficha.sgARRebanho};
};

TEST_F(RebanhoAR, VendaAcimaDoEstoqueMostraAMensagemEOValorDoModelo)
{
    EXPECT_EQ(ficha.GetTitulo(), "Movimentação do Rebanho - Brasil");
    g.Digitar(2, 1, "10");
    EXPECT_DOUBLE_EQ(Especie(1).GetEstoqueInicial(), 10);
    g.Digitar(6, 1, "4");
    EXPECT_EQ(g.Texto(7, 1), "6,00");
    g.Digitar(6, 1, "12");
    ASSERT_EQ(bancada.caixas->Pedidos().size(), 1u);
    EXPECT_EQ(bancada.caixas->Ultimo().Titulo, "Atenção");
    EXPECT_EQ(bancada.caixas->Ultimo().Texto, kMensagemEstoque);
    EXPECT_EQ(g.Texto(6, 1), "4,00") << "the model's value, not 0,00";
    EXPECT_EQ(g.Atual(), (Celula{6, 1}));
    EXPECT_DOUBLE_EQ(Especie(1).GetVendas(), 4);
    EXPECT_EQ(g.Texto(7, 1), "6,00");

    // Leaving the grid with a refused value being typed raises nothing and keeps the model.
    g.Teclar("99");
    bancada.fora->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(bancada.caixas->Pedidos().size(), 2u);
    EXPECT_EQ(g.Texto(6, 1), "4,00");
    EXPECT_DOUBLE_EQ(Especie(1).GetVendas(), 4);
    EXPECT_DOUBLE_EQ(Especie(1).GetEstoqueInicial(), 10);
    bancada.ReabrirDoDisco();  // leaving the grid saved the side
    EXPECT_DOUBLE_EQ(Especie(1).GetVendas(), 4);
    EXPECT_DOUBLE_EQ(Especie(1).GetEstoqueInicial(), 10);
}

// The row: 99.999.999,99 in stock and as many bought make a final stock the delivery
// file cannot hold; the purchase is refused where it is typed, as a sale above the stock is.
TEST_F(RebanhoAR, CompraQueLevaOEstoqueFinalAlemDoArquivoERecusada)
{
    g.Digitar(2, 1, "99999999,99");
    EXPECT_DOUBLE_EQ(Especie(1).GetEstoqueInicial(), 99999999.99);
    g.Digitar(3, 1, "99999999,99");
    ASSERT_EQ(bancada.caixas->Pedidos().size(), 1u);
    EXPECT_EQ(bancada.caixas->Ultimo().Titulo, "Atenção");
    EXPECT_EQ(bancada.caixas->Ultimo().Texto,
              "O estoque final (199.999.999,98) passa do maior valor que a declaração aceita (99.999.999,99).");
    EXPECT_EQ(g.Atual(), (Celula{3, 1}));
    EXPECT_EQ(g.Texto(3, 1), "0,00");
    EXPECT_DOUBLE_EQ(Especie(1).GetAquisicoes(), 0);
    EXPECT_EQ(g.Texto(7, 1), "99.999.999,99");

    // With a sale the same purchase fits.
    g.Digitar(6, 1, "1");
    g.Digitar(3, 1, "1");
    EXPECT_EQ(bancada.caixas->Pedidos().size(), 1u);
    EXPECT_DOUBLE_EQ(Especie(1).GetAquisicoes(), 1);
    EXPECT_EQ(g.Texto(7, 1), "99.999.999,99");

    // A head count the field cannot hold is refused even when the final stock would fit.
    g.Digitar(6, 1, "100000000");
    ASSERT_EQ(bancada.caixas->Pedidos().size(), 2u);
    EXPECT_EQ(bancada.caixas->Ultimo().Texto,
              "O valor informado (100.000.000,00) passa do maior valor que a declaração aceita (99.999.999,99).");
    EXPECT_DOUBLE_EQ(Especie(1).GetVendas(), 1);
    EXPECT_EQ(g.Texto(6, 1), "1,00");
}

TEST_F(RebanhoAR, EstoqueFinalNaoSeEscolheNemRecebeValor)
{
    g.Digitar(3, 2, "7,5");
    g.Ir(4, 2);
    g.Clicar(7, 2);
    EXPECT_EQ(g.Atual(), (Celula{-1, -1})) << "no cell the user did not choose";
    EXPECT_FALSE(g.Soltar(7, 2, "100"));
    EXPECT_EQ(g.Texto(7, 2), "7,50");
    g.Digitar(6, 5, "1", Qt::Key_Tab);
    EXPECT_EQ(g.Atual(), (Celula{6, 5})) << "refused: 0 head to sell";
    g.Tecla(Qt::Key_Tab);
    EXPECT_EQ(g.Atual(), (Celula{2, 1})) << "wraps to the first cell";
    EXPECT_TRUE(g.Soltar(4, 3, "3"));
    EXPECT_DOUBLE_EQ(Especie(3).GetNascidos(), 3);
    EXPECT_EQ(g.Texto(7, 3), "3,00");
}

// A click on the final stock leaves no cell to type into: what is typed next changes nothing.
TEST_F(RebanhoAR, DigitarAposClicarNoEstoqueFinalNaoMudaOutraCelula)
{
    g.Clicar(2, 1);
    g.Clicar(7, 1);
    g.Teclar("55");
    g.Tecla(Qt::Key_Backspace);
    g.Tecla(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Especie(1).GetEstoqueInicial(), 0);
    EXPECT_EQ(g.Texto(2, 1), "0,00");
}

// Home and End while a value is typed move in the cell's text: nothing is stored, the cell stays,
// and Esc still brings the stored value back.
TEST_F(RebanhoAR, HomeEEndNaCelulaEditadaNaoGuardamNemMovem)
{
    g.Digitar(2, 2, "40");
    for (const Qt::Key tecla : {Qt::Key_Home, Qt::Key_End}) {
        SCOPED_TRACE(tecla == Qt::Key_Home ? "Home" : "End");
        g.Ir(3, 2);
        g.Teclar("25");
        g.Tecla(tecla);
        EXPECT_EQ(g.Atual(), (Celula{3, 2}));
        EXPECT_DOUBLE_EQ(Especie(2).GetAquisicoes(), 0);
        g.Teclar("1");
        EXPECT_EQ(g.Texto(3, 2), tecla == Qt::Key_Home ? "125" : "251");
        g.Tecla(Qt::Key_Escape);
        EXPECT_EQ(g.Texto(3, 2), "0,00");
        EXPECT_EQ(g.Texto(7, 2), "40,00");
    }
    EXPECT_DOUBLE_EQ(Especie(2).GetAquisicoes(), 0);
    EXPECT_TRUE(bancada.caixas->Pedidos().empty());
    // Not editing, they still move along the row.
    g.Tecla(Qt::Key_End);
    EXPECT_EQ(g.Atual(), (Celula{6, 2}));
    g.Tecla(Qt::Key_Home);
    EXPECT_EQ(g.Atual(), (Celula{2, 2}));
}

// Each side opens at its grid's first cell, whatever cell the other side had.
TEST_F(RebanhoAR, CadaLadoAbreNaPrimeiraCelula)
{
    for (const bool exterior : {true, false}) {
        SCOPED_TRACE(exterior ? "Exterior" : "Brasil");
        g.Clicar(5, 5);
        bancada.hospede.exterior = exterior;
        bancada.Ativar(ficha);
        EXPECT_EQ(g.Atual(), (Celula{2, 1}));
    }
}

// The final stock is written in bold: up to the widest amount a grid holds it reads whole in its
// cell (2 px left of the text, 3 px right of it), a wider one is cut and shows whole in a tooltip,
// as every other cell does. The sheet refuses a final stock the delivery file cannot hold, so the
// wider ones come stored in the declaration.
TEST_F(RebanhoAR, EstoqueFinalEmNegritoInteiroOuComDica)
{
    struct Caso {
        double inicial;
        const char* final;
        bool inteiro;
    };
    const Caso casos[] = {
        {9999999.99, "29.999.999,97", true},
        {99999999.99, "119.999.999,97", true},
        {999999999.99, "1.019.999.999,97", false},
    };
    QFont negrito = ficha.sgARRebanho->font();
    negrito.setBold(true);
    const QFontMetrics medidas(negrito);
    const int largura = ficha.sgARRebanho->visualRect(ficha.sgARRebanho->model()->index(1, 7)).width();
    for (const Caso& c : casos) {
        ficha.Desativar();
        Especie(1).SetEstoqueInicial(c.inicial);
        Especie(1).SetAquisicoes(9999999.99);
        Especie(1).SetNascidos(9999999.99);
        bancada.Ativar(ficha);
        ASSERT_EQ(g.Texto(7, 1), c.final);
        EXPECT_EQ(medidas.horizontalAdvance(c.final) + 2 + 3 <= largura, c.inteiro) << c.final;
        EXPECT_EQ(DicaTeste::Em(*ficha.sgARRebanho, g.Centro(7, 1)), c.inteiro ? QString() : QString(c.final))
            << c.final;
    }
}

// Every typed column is painted as an amount, not as a caption: on the window colour, its value
// at the right edge.
TEST_F(RebanhoAR, ColunasDigitadasPintadasComoValores)
{
    for (int c = 2; c <= 6; ++c)
        g.Digitar(c, 1, c == 2 ? "10" : "1");
    g.Ir(6, 5);
    TGradeValores& grade = *ficha.sgARRebanho;
    const QImage imagem = grade.viewport()->grab().toImage();
    const QRgb base = QApplication::palette().color(QPalette::Base).rgb();
    for (int c = 2; c <= 6; ++c) {
        const QRect r = grade.visualRect(grade.model()->index(1, c));
        const QRgb fundo = imagem.pixel(r.left() + 2, r.top() + 2);
        EXPECT_EQ(fundo, base) << grade.Texto(c, 0).toStdString();
        // Inside the edges a caption cell would have.
        int tinta = -1;
        for (int x = r.right() - 2; x > r.left() + 1 && tinta < 0; --x)
            for (int y = r.top() + 2; y < r.bottom() - 1 && tinta < 0; ++y)
                if (imagem.pixel(x, y) != fundo)
                    tinta = x;
        EXPECT_GE(tinta, r.right() - 8) << grade.Texto(c, 0).toStdString();
    }
}

TEST_F(RebanhoAR, LadoTrocadoGravaOLadoAnteriorEVoltaDoDisco)
{
    g.Digitar(2, 1, "5");
    bancada.hospede.exterior = true;
    bancada.Ativar(ficha);  // the same frame under "Exterior", not left before
    EXPECT_EQ(ficha.GetTitulo(), "Movimentação do Rebanho - Exterior");
    EXPECT_EQ(g.Texto(2, 1), "0,00");
    g.Digitar(2, 4, "20");
    g.Digitar(5, 4, "2,5");
    bancada.ReabrirDoDisco();  // Brazil was saved by the switch
    EXPECT_DOUBLE_EQ(Especie(1).GetEstoqueInicial(), 5);
    EXPECT_EQ(Especie(1).GetPais(), "Brasil");
    EXPECT_DOUBLE_EQ(Especie(4, true).GetEstoqueInicial(), 0);

    bancada.Ativar(ficha);
    g.Digitar(2, 4, "20");
    g.Digitar(5, 4, "2,5");
    bancada.Reabrir(ficha);
    EXPECT_DOUBLE_EQ(Especie(4, true).GetEstoqueInicial(), 20);
    EXPECT_DOUBLE_EQ(Especie(4, true).GetConsumosPerdas(), 2.5);
    EXPECT_EQ(Especie(4, true).GetPais(), "Exterior");
    EXPECT_EQ(g.Texto(7, 4), "17,50");
    bancada.hospede.exterior = false;
    bancada.Ativar(ficha);
    EXPECT_EQ(g.Texto(2, 1), "5,00");
    EXPECT_EQ(g.Texto(2, 4), "0,00");
}

TEST_F(RebanhoAR, PendenciasLevamACelula)
{
    const std::pair<const char*, int> casos[] = {{"Estoque Inicial", 2},
                                                 {"Aquisições no Ano", 3},
                                                 {"Nascidos no Ano", 4},
                                                 {"Consumo e Perdas", 5},
                                                 {"Vendas no Ano", 6}};
    for (const auto& [rotulo, coluna] : casos) {
        ficha.Desativar();
        bancada.AtivarPendencia(ficha, rotulo, 3);
        EXPECT_EQ(g.Atual(), (Celula{coluna, 3})) << rotulo;
        EXPECT_TRUE(ficha.GetModificado());
    }
    ficha.Desativar();
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Estoque Final"), ECampoPendenteNaoTratado);
}

} // namespace
