/*
 * Tests of the debts sheet TfmDividas, run on a BancadaFicha bench that hosts the sheet and
 * records its message boxes. The fixture turns the debt-item ordering option on and then activates
 * the sheet. Lista reads the stored debts back from the facade in document order. Each test types
 * into the sheet's controls, then compares what the sheet shows with what the model stored,
 * reopening the sheet where stored values must come back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "forms/dividas/TfmDividas.h"
#include "model/dividas/Divida.h"
#include "model/util/TIni.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TGridBox.h"
#include "widgets/TKIRUNavigator.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

class Dividas : public ::testing::Test {
protected:
    Dividas()
    {
        // Set before Ativar, so the option is already in force when the sheet is activated.
        TIni::Referencia()->SetOrdDividaItem(true);
        bancada.Ativar(ficha);
    }

    // A fresh list on every call, so a list read before Reabrir is never reused afterwards.
    std::shared_ptr<IIteratorDivida> Lista()
    {
        return bancada.fachada->RecuperarDividas(bancada.id, Ordem::Documento);
    }

    // Declared before ficha, so the bench is built first and destroyed last.
    BancadaFicha bancada;
    TfmDividas ficha;
};

TEST_F(Dividas, TabNoUltimoValorComecaOutraDividaEOsValoresVoltamDoDisco)
{
    BancadaFicha::Digitar(ficha.gbTipoDivida, "11");
    EXPECT_FALSE(ficha.bvlTipoDivida->BLabel()->text().isEmpty());
    BancadaFicha::Digitar(ficha.meDiscriminacao, "BANCO X, FINANCIAMENTO");
    BancadaFicha::Digitar(ficha.ceValorAnoAnt, "5000");
    BancadaFicha::Digitar(ficha.ceValorAnoBase, "4000");
    // The last value box is filled, so the Tab here moves to a second debt with focus back on the
    // code box.
    ficha.ProcessarTab();
    EXPECT_EQ(ficha.lNumero->text(), "2");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbTipoDivida);
    // Last keeps the new blank debt on screen.
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbLast);
    EXPECT_EQ(ficha.lNumero->text(), "2");

    bancada.Reabrir(ficha);
    // Only one debt comes back from the reopened sheet: the blank second debt is not stored.
    ASSERT_EQ(Lista()->Quantidade(), 1);
    const Divida& divida = *Lista()->Obter(0);
    EXPECT_EQ(divida.GetCodigo(), "11");
    EXPECT_EQ(divida.GetDiscriminacao(), "BANCO X, FINANCIAMENTO");
    EXPECT_DOUBLE_EQ(divida.GetValorAnoAnterior(), 5000);
    EXPECT_DOUBLE_EQ(divida.GetValorAnoAtual(), 4000);
    // The base-year total is the single debt's 4000, in the sheet's number format.
    EXPECT_EQ(ficha.bvlTotalanobase->BLabel()->text(), "4.000,00");
}

TEST_F(Dividas, DescricaoVaziaAvisaENaoGuarda)
{
    BancadaFicha::Digitar(ficha.meDiscriminacao, "CREDOR");
    BancadaFicha::Focar(ficha.meDiscriminacao);
    ficha.meDiscriminacao->clear();
    // Leaving the emptied description gives exactly one message, and the stored text stays
    // "CREDOR".
    BancadaFicha::Tab(ficha.meDiscriminacao);
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{
                  "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida."});
    EXPECT_EQ(Lista()->Obter(0)->GetDiscriminacao(), "CREDOR");

    BancadaFicha::Digitar(ficha.gbTipoDivida, "9");
    EXPECT_EQ(ficha.bvlTipoDivida->BLabel()->text(), "Código de dívida/obrigação em branco ou inválido");
}

TEST_F(Dividas, PendenciasLevamAoCampo)
{
    const std::pair<const char*, QWidget*> casos[] = {
        {"Código do Dívida", ficha.gbTipoDivida},
        {"Descrição da dívida", ficha.meDiscriminacao},
        {"Valor da Dívida no ano anterior", ficha.ceValorAnoAnt},
        {"Valor da Dívida no ano atual", ficha.ceValorAnoBase},
    };
    // Each round deactivates first, so every label is tried on a freshly activated sheet.
    for (const auto& [rotulo, controle] : casos) {
        ficha.Desativar();
        bancada.AtivarPendencia(ficha, rotulo);
        EXPECT_EQ(ficha.GetControleFoco(), controle) << rotulo;
    }
    ficha.Desativar();
    // A label this sheet does not handle makes AtivarPendencia throw.
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Descricao do bem ou direito"), ECampoPendenteNaoTratado);
}

} // namespace
