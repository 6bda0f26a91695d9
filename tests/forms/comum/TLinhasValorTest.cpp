#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "forms/comum/TLinhasValor.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// Two typed lines over plain numbers and a computed total.
class FichaLinhas : public TFicha {
public:
    FichaLinhas() : TFicha("Linhas"), linhas(this, [this](TCampo c) { Vincular(std::move(c)); })
    {
        a = linhas.Valor({"01.", "Primeira", "a"}, [this] { return va; }, [this](double v) { va = v; });
        b = linhas.Valor({"02.", "Segunda", "b"}, [this] { return vb; }, [this](double v) { vb = v; });
        total = linhas.Calculado({"", "TOTAL", "total"}, [this] { return va + vb; });
    }
    void Salvar() override {}
    void CarregarFicha(const IdDeclaracaoPtr&) override
    {
        ExibirCampos();
        linhas.AtualizarCalculados();
        SetControleFoco(a);
    }

    TLinhasValor linhas;
    TCurrencyEdit* a;
    TCurrencyEdit* b;
    TBevelLabel* total;
    double va = 10;
    double vb = 0;
};

class LinhasValor : public ::testing::Test {
protected:
    LinhasValor() { bancada.Ativar(ficha); }
    BancadaFicha bancada;
    FichaLinhas ficha;
};

TEST_F(LinhasValor, ValorDigitadoVaiAoModeloEVazioGravaZero)
{
    EXPECT_EQ(ficha.total->BLabel()->text(), "10,00");
    BancadaFicha::Digitar(ficha.b, "1234,56");
    EXPECT_DOUBLE_EQ(ficha.vb, 1234.56);
    BancadaFicha::Digitar(ficha.a, "");
    EXPECT_DOUBLE_EQ(ficha.va, 0);
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    EXPECT_EQ(ficha.b->TextoExibicao(), "1.234,56");
}

// A text that holds no number is never stored as zero: one message, the stored value back,
// the focus kept.
TEST_F(LinhasValor, TextoQueNaoEhNumeroNaoGravaZero)
{
    BancadaFicha::Focar(ficha.a);
    ficha.a->setText("12,3,4");
    BancadaFicha::Tab(ficha.a);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(ficha.va, 10);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"'12,3,4' não é um valor numérico válido."});
    EXPECT_EQ(BancadaFicha::Foco(), ficha.a);
    EXPECT_DOUBLE_EQ(ficha.a->Value(), 10);
}

TEST_F(LinhasValor, MenosViraCaractereRecusado)
{
    BancadaFicha::Digitar(ficha.b, "-5");
    EXPECT_DOUBLE_EQ(ficha.vb, 5);
}

// The first row of `r` holding a pixel other than `fundo`, -1 when none.
int PrimeiraLinhaDeTinta(const QImage& imagem, const QRect& r, QRgb fundo)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (imagem.pixel(x, y) != fundo)
                return y;
    return -1;
}

// A line's number stands on the first line of its caption, the caption of one line or of
// several; the value boxes of a column end at the same right edge, whatever their format.
TEST(LinhasValorNaTela, NumeroNaPrimeiraLinhaDoRotuloECaixasAlinhadasADireita)
{
    QWidget pai;
    TLinhasValor linhas(&pai);
    const auto zero = [] { return 0.0; };
    // Captions of the number's own glyphs, so that both inks begin at the same height.
    const QString longo = QString("02. ").repeated(40).trimmed();
    QWidget* caixas[] = {
        linhas.CaixaCalculada({"01.", "01.", "a"}, zero),
        linhas.CaixaCalculada({"02.", longo, "b"}, zero),
        linhas.Valor({"03.", "03.", "c"}, zero, {}),
        TLinhasValor::NovaEdicao(&pai, "d", ",0.00;-,0.00"),
    };
    linhas.Controle({"04.", "04.", "d"}, caixas[3]);
    // A control wider than the boxes stands below its caption, leaving the boxes' column as it is.
    auto* descricao = new QLineEdit(&pai);
    descricao->setMinimumWidth(260);
    linhas.Controle({"05.", "05.", "e"}, descricao);
    linhas.Fechar();
    pai.resize(480, 10);
    pai.resize(480, pai.heightForWidth(480) > 0 ? pai.heightForWidth(480) : pai.sizeHint().height());
    pai.show();
    QApplication::processEvents();
    const QImage imagem = pai.grab().toImage();
    const QRgb fundo = pai.palette().color(QPalette::Window).rgb();
    ASSERT_GT(linhas.RotulosDe(caixas[1]).Rotulo->height(), 2 * pai.fontMetrics().height()) << "one line only";
    EXPECT_GT(descricao->geometry().top(), linhas.RotulosDe(descricao).Rotulo->geometry().bottom());
    EXPECT_LT(descricao->geometry().left(), caixas[0]->geometry().left());
    for (QWidget* caixa : caixas) {
        SCOPED_TRACE(caixa->objectName().toStdString());
        const TLinhasValor::Rotulos rotulos = linhas.RotulosDe(caixa);
        const int numero = PrimeiraLinhaDeTinta(imagem, rotulos.Numero->geometry(), fundo);
        const int rotulo = PrimeiraLinhaDeTinta(imagem, rotulos.Rotulo->geometry(), fundo);
        ASSERT_GE(numero, 0);
        EXPECT_LE(std::abs(numero - rotulo), 1) << numero << " " << rotulo;
        EXPECT_EQ(caixa->geometry().right(), caixas[0]->geometry().right());
    }
}

} // namespace
