/*
 * Two widget tests of the currency-variation forms, each seeding the workbench's facade with
 * records, activating a form on it and opening a row of the list grid with the Return key. Values
 * are checked through the caption of the label beside each field. The first test checks that an
 * item without the adjustment flag refuses the second tab, while a flagged one with installments
 * fills the installment grid. The second checks that list rows are numbered by position and that
 * the navigation buttons move through the opened item's buyers.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "forms/variacaocambial/TfmVarCambial.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialReais.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TXStringGrid.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// Finds a TBevelLabel whose sibling QLabel, a direct child of the same parent, carries exactly the
// given caption and names that field as its buddy. Captions must match character for character, as
// "Imposto devido " with its trailing space shows. "<sem campo>" tells a failed lookup apart from
// an empty field.
QString Texto(QWidget& ficha, const char* rotulo)
{
    for (auto* campo : ficha.findChildren<TBevelLabel*>()) {
        for (auto* l : campo->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->text() == rotulo && l->buddy() == campo) return campo->BLabel()->text();
    }
    return "<sem campo>";
}

void Abrir(TFrameExtrato& ficha, int linha)
{
    // The row is chosen and the grid given focus first, so that the Return key reaches the grid
    // and opens that row's item.
    ficha.sgRelacao->IrParaLinha(linha);
    ficha.sgRelacao->setFocus();
    QTest::keyClick(ficha.sgRelacao, Qt::Key_Return);
}

TEST(VariacaoCambial, AjusteDesligadoRecusaAAbaELigadoDeixaAUltimaParcelaEmBranco)
{
    BancadaFicha bancada;
    // Item 1 has neither the installment indicator nor the adjustment flag. Item 2 has both, plus
    // three installments receiving 100, 200 and 300, each with cost 50 and gain 7.
    for (int n : {1, 2}) {
        VariacaoCambialReais op;
        op.SetNumeroItem(n);
        op.GetIdentificacaoVC().SetDescricaoBem("APLICACAO " + std::to_string(n));
        op.GetIdentificacaoVC().SetIndicadorPrestacao(n == 2);
        op.SetIndFichaAjuste(n == 2);
        op.SetGanhoCapital1(10);
        for (int p = 1; n == 2 && p <= 3; ++p) {
            auto prazo = std::make_unique<PrazoVC>();
            prazo->SetRecebidoParcela(100 * p);
            prazo->SetCustoParcela(50);
            prazo->SetGanhoCapital1Parcela(7);
            op.GetColecaoPrazoVCReal().Incluir(std::move(prazo));
        }
        bancada.fachada->IncluirVariacaoCambialReais(bancada.id, op);
    }
    TfmVarCambialAlienacaoReais ficha;
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 2), "02");
    Abrir(ficha, 1);
    ASSERT_TRUE(ficha.MostrandoItem());
    // Item 1 has its adjustment flag off, so the second tab is refused.
    EXPECT_FALSE(ficha.IrParaAba(2));
    EXPECT_EQ(Texto(ficha, "Ganho de capital 1 em Reais"), "10,00");
    // Leaving the item returns to the list before the second row is opened.
    QTest::mouseClick(ficha.btnSair, Qt::LeftButton);

    Abrir(ficha, 2);
    EXPECT_TRUE(ficha.IrParaAba(2));
    // With the adjustment on, the overall gain field is blank even though 10 was set.
    EXPECT_EQ(Texto(ficha, "Ganho de capital 1 em Reais"), "");
    auto* grade = ficha.findChildren<TXStringGrid*>().at(1);
    // Rows 1 to 3 hold the installments and row 4 the total; Cells takes the column first, then
    // the row.
    ASSERT_EQ(grade->RowCount(), 5);
    EXPECT_EQ(grade->Cells(1, 3), "300,00");
    EXPECT_EQ(grade->Cells(2, 3), "50,00");
    // The third and last installment shows no gain, while the second shows its 7 as "7,00".
    EXPECT_EQ(grade->Cells(3, 3), "");
    EXPECT_EQ(grade->Cells(3, 2), "7,00");
    EXPECT_EQ(grade->Cells(0, 4), "TOTAL");
}

TEST(VariacaoCambial, EspecieNumeradaPelaLinhaEAbreAPropriaMoeda)
{
    BancadaFicha bancada;
    // Items are numbered 5 and 9, yet the list shows "01" and "02". Item 9's buyers are "COMPRADOR
    // 91" and "COMPRADOR 92".
    for (int n : {5, 9}) {
        Especie moeda;
        moeda.SetNumeroItem(n);
        moeda.SetNomeMoeda(n == 5 ? "EURO" : "IENE");
        moeda.SetImposto(n);
        for (int v = 1; v <= 2; ++v) {
            auto venda = std::make_unique<CustoAlienacaoEspecie>();
            venda->SetNomeAdquirente("COMPRADOR " + std::to_string(n * 10 + v));
            moeda.GetColecaoCAE().Incluir(std::move(venda));
        }
        bancada.fachada->IncluirVariacaoCambialEspecie(bancada.id, moeda);
    }
    TfmVarCambialAlienacaoEspecie ficha;
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 1), "01");
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 2), "02");
    Abrir(ficha, 2);
    ASSERT_TRUE(ficha.MostrandoItem());
    EXPECT_EQ(ficha.lDescItem->text(), "IENE");
    EXPECT_EQ(Texto(ficha, "Imposto devido "), "9,00");
    EXPECT_EQ(Texto(ficha, "Nome"), "COMPRADOR 91");
    // Going back from the first buyer keeps it shown. Going forward from the last buyer keeps
    // "COMPRADOR 92".
    QTest::mouseClick(ficha.btnAnterior, Qt::LeftButton);
    EXPECT_EQ(Texto(ficha, "Nome"), "COMPRADOR 91");
    QTest::mouseClick(ficha.btnUltimo, Qt::LeftButton);
    QTest::mouseClick(ficha.btnProximo, Qt::LeftButton);
    EXPECT_EQ(Texto(ficha, "Nome"), "COMPRADOR 92");
}

}  // namespace
