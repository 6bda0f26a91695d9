/*
 * Tests of the capital-gains sheets for real estate (TfmBensImoveis) and company shares
 * (TfmBensParticipacoes). Items are added through the facade before the sheet is activated on a
 * BancadaFicha, then read back through the list grid sgRelacao and the item view it opens. Abrir
 * opens a row the way the keyboard does, and Texto reads a value box by the caption of its label.
 * Between them the tests check the blank row of an empty list, two-digit numbering, the dates and
 * exchange panel of each item, and the rule that a disabled tab cannot be entered.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "forms/ganhocapital/TfmBensGanhoCapital.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/util/Datas.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TXStringGrid.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// The item's number sets its buyer name and its alienation value: number 2 gives "COMPRADOR 2" and
// 1000.5 × 2 = 2001, which the sheet shows as "2.001,00".
std::unique_ptr<BemImovelGanhoCapital> Imovel(int numero, const std::string& descricao, const std::string& operacao,
                                              double aquisicao)
{
    auto bem = std::make_unique<BemImovelGanhoCapital>();
    bem->SetNumeroItem(numero);
    bem->SetDescricaoBem(descricao);
    bem->SetDescricaoOperacao(operacao);
    bem->SetDataAquisicao(aquisicao);
    bem->SetNomeAdquirente("COMPRADOR " + std::to_string(numero));
    bem->SetIndFichaIdentif(true);
    bem->SetIndFichaApuracao(true);
    bem->SetIndFichaCalculo(true);
    bem->SetAlienacao(1000.5 * numero);
    return bem;
}

// Looks at every value box, and for each one at the plain labels directly under the same parent.
// It matches when a label has the caption and names that box as its buddy. With no match it
// returns "<sem campo>", so the comparison fails.
QString Texto(QWidget& ficha, const char* rotulo)
{
    // The value box that follows the label with that caption.
    for (auto* campo : ficha.findChildren<TBevelLabel*>()) {
        auto* form = campo->parentWidget();
        for (auto* l : form->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->text() == rotulo && l->buddy() == campo) return campo->BLabel()->text();
    }
    return "<sem campo>";
}

class GanhosCapital : public ::testing::Test {
protected:
    // Moves to the row, gives the grid the focus so the key reaches it, then presses Return.
    void Abrir(int linha)
    {
        ficha.sgRelacao->IrParaLinha(linha);
        ficha.sgRelacao->setFocus();
        QTest::keyClick(ficha.sgRelacao, Qt::Key_Return);
    }

    BancadaFicha bancada;
    // Declared after the bench, so the sheet is destroyed before the bench it was activated on.
    TfmBensImoveis ficha;
};

TEST_F(GanhosCapital, ListaVaziaTemUmaLinhaEmBrancoEAbrirDesabilitado)
{
    bancada.Ativar(ficha);
    // The grid's cells are addressed column first. An empty list has one row ahead of the items
    // plus a single blank row 1, and opening that blank row shows nothing.
    EXPECT_EQ(ficha.sgRelacao->RowCount(), 2);
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 1), "");
    EXPECT_FALSE(ficha.btnAbrir->isEnabled());
    Abrir(1);
    EXPECT_FALSE(ficha.MostrandoItem());
}

TEST_F(GanhosCapital, ItensListadosComDoisDigitosEAbertosPelaPropriaLinha)
{
    double data = 0;
    ASSERT_TRUE(Datas::Codificar(2001, 5, 3, data));
    // Three items: only item 1 has an acquisition date and only item 2 is an exchange. Item 10
    // checks that two-digit numbers are shown as they are.
    for (int n : {1, 2, 10})
        bancada.fachada->IncluirBemImovelGanhoCapital(bancada.id, Imovel(n, "CASA " + std::to_string(n),
                                                                         n == 2 ? "Permuta com torna" : "Venda",
                                                                         n == 1 ? data : DataVazia));
    bancada.Ativar(ficha);
    ASSERT_EQ(ficha.sgRelacao->RowCount(), 4);
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 1), "01");
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 2), "02");
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 3), "10");
    EXPECT_EQ(ficha.sgRelacao->Cells(1, 3), "CASA 10");

    Abrir(1);
    ASSERT_TRUE(ficha.MostrandoItem());
    EXPECT_EQ(ficha.lNumItem->text(), "01");
    EXPECT_EQ(Texto(ficha, "Nome"), "COMPRADOR 1");
    EXPECT_EQ(Texto(ficha, "Data de Aquisição"), "03/05/2001");
    EXPECT_TRUE(ficha.pnPermuta->isHidden());
    // Leaving item 1 before opening item 2 shows that no date or panel is carried over from one
    // item to the next.
    QTest::mouseClick(ficha.btnSair, Qt::LeftButton);
    EXPECT_FALSE(ficha.MostrandoItem());

    // An item without dates shows blank dates after one with dates; "permuta" in any case.
    Abrir(2);
    EXPECT_EQ(Texto(ficha, "Nome"), "COMPRADOR 2");
    EXPECT_EQ(Texto(ficha, "Data de Aquisição"), "");
    EXPECT_EQ(Texto(ficha, "Valor de Alienação (R$)"), "2.001,00");
    EXPECT_FALSE(ficha.pnPermuta->isHidden());
}

TEST_F(GanhosCapital, AbaDesabilitadaRecusaATroca)
{
    auto bem = Imovel(1, "CASA", "Venda", DataVazia);
    bem->SetIndFichaPrazo(true);
    bem->SetIndAlienacaoPrazo(true);
    bem->SetTotalRecebidoPrazo(300);
    // Month 2 receives 300, so on the calculation tab row 2 is "Fev" and row 13, the totals, also
    // holds 300,00.
    bem->GetColecaoCPGC().RecuperarPorMes(2).SetRecebido(300);
    bancada.fachada->IncluirBemImovelGanhoCapital(bancada.id, std::move(bem));
    bancada.Ativar(ficha);
    const QPoint ponto = ficha.sgRelacao->visualRect(ficha.sgRelacao->model()->index(1, 1)).center();
    // One click selects the cell at row 1, column 1, and the double click at the same viewport
    // point opens it.
    QTest::mouseClick(ficha.sgRelacao->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(ficha.sgRelacao->viewport(), Qt::LeftButton, {}, ponto);
    ASSERT_TRUE(ficha.MostrandoItem());
    // The item's flags come from Imovel plus the instalment ones set here, and none of them is
    // IndFichaReducao. So tab 2 is refused and the view stays on tab 0, while tab 3 opens.
    EXPECT_FALSE(ficha.IrParaAba(2));  // "Redução" without IndFichaReducao
    EXPECT_EQ(ficha.AbaAtual(), 0);
    EXPECT_FALSE(ficha.TabSet1->isTabEnabled(2));
    EXPECT_TRUE(ficha.IrParaAba(3));
    EXPECT_FALSE(ficha.pnPrazo->isHidden());
    EXPECT_EQ(ficha.sgCalculo->Cells(0, 2), "Fev");
    EXPECT_EQ(ficha.sgCalculo->Cells(1, 2), "300,00");
    EXPECT_EQ(ficha.sgCalculo->Cells(0, 13), "Totais");
    EXPECT_EQ(ficha.sgCalculo->Cells(1, 13), "300,00");
    EXPECT_EQ(Texto(ficha, "A alienação foi a prazo?"), "Sim");
}

TEST(GanhosCapitalParticipacoes, ListaONomeDaSociedadeEReducaoVaziaFicaEmBranco)
{
    BancadaFicha bancada;
    auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    bem->SetNumeroItem(3);
    bem->SetNomeSociedade("ACME LTDA");
    bem->SetIndFichaCusto(true);
    bancada.fachada->IncluirBemParticipacaoSocietariaGanhoCapital(bancada.id, std::move(bem));
    TfmBensParticipacoes ficha;
    bancada.Ativar(ficha);
    // Number 3 is listed as "03", and the company's name takes the description column.
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 1), "03");
    EXPECT_EQ(ficha.sgRelacao->Cells(1, 1), "ACME LTDA");
    // The list holds only that item, so Abrir opens it.
    QTest::mouseClick(ficha.btnAbrir, Qt::LeftButton);
    ASSERT_TRUE(ficha.MostrandoItem());
    EXPECT_TRUE(ficha.IrParaAba(1));
    // With no cost entries, both the first cost cell and its total are left blank rather than
    // showing zero.
    EXPECT_EQ(ficha.sgCustoAquisicao->Cells(0, 1), "");
    EXPECT_EQ(Texto(ficha, "Total do custo de aquisição em Reais"), "");
}

}  // namespace
