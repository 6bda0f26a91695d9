#include <gtest/gtest.h>

#include <QLabel>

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

} // namespace
