/*
 * Checks the exclusive-taxation sheet TfmTribExcl by driving its controls through BancadaFicha the
 * way a user would, then reading the stored RendTribExclusiva back from the facade. The fixture
 * activates the sheet when it is built. Rend() fetches the record again on every call, so reads
 * made after Reabrir see what the sheet saved. The tests cover each line's storage and the total,
 * refusal of a negative amount, the auxiliary dialog for the "Outros" line, and where focus lands
 * for each pending item.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "forms/comum/TFmEditarEspecificacaoRendimentos.h"
#include "forms/comum/TfmAuxiliarRendimentosTribExclusiva.h"
#include "forms/rendexclusiva/TfmTribExcl.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

class TribExclusiva : public ::testing::Test {
protected:
    // Activating here means every test starts with the sheet shown and bound to the bench's
    // record.
    TribExclusiva() { bancada.Ativar(ficha); }
    RendTribExclusiva& Rend() { return *bancada.fachada->RecuperarRendTribExclusiva(bancada.id); }

    BancadaFicha bancada;
    TfmTribExcl ficha;
};

TEST_F(TribExclusiva, CadaLinhaDigitadaGuardaSeuValor)
{
    BancadaFicha::Digitar(ficha.eAplicacoesFinanc, "106,06");
    BancadaFicha::Digitar(ficha.eDescOutros, "JUROS");
    BancadaFicha::Digitar(ficha.eValorOutros, "107,07");
    BancadaFicha::Digitar(ficha.eRendDependentes, "109,09");
    // The total adds the three amounts, 106.06 + 107.07 + 109.09 = 322.22, and shows it with a
    // comma as the decimal mark; the description adds nothing.
    EXPECT_EQ(ficha.blTotal->BLabel()->text(), "322,22");
    // Reopening reloads the sheet, so the checks below read stored values instead of the text left
    // in the widgets.
    bancada.Reabrir(ficha);
    EXPECT_DOUBLE_EQ(Rend().GetRendAplicacoesFinanceiras(), 106.06);
    EXPECT_EQ(Rend().GetDescricaoOutros(), "JUROS");
    EXPECT_DOUBLE_EQ(Rend().GetOutros(), 107.07);
    EXPECT_DOUBLE_EQ(Rend().GetRendDependentes(), 109.09);
    EXPECT_DOUBLE_EQ(Rend().CalcularTotal(), 322.22);
    EXPECT_EQ(ficha.blTotal->BLabel()->text(), "322,22");
    // The 13th-salary label is looked up by object name and stays at zero because nothing was
    // typed for it.
    EXPECT_EQ(ficha.findChild<TBevelLabel*>("bl13Salario")->BLabel()->text(), "0,00");
}

// A negative amount (only a drop or an import brings one) is refused: the stored one comes back.
TEST_F(TribExclusiva, ValorRecusadoMostraOGuardado)
{
    BancadaFicha::Digitar(ficha.eAplicacoesFinanc, "10");
    // Positive-only is switched off so that setText can place a minus sign in the edit, as a drop
    // or an import would.
    ficha.eAplicacoesFinanc->SetSomentePositivo(false);
    BancadaFicha::Focar(ficha.eAplicacoesFinanc);
    ficha.eAplicacoesFinanc->setText("-50");
    BancadaFicha::Tab(ficha.eAplicacoesFinanc);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Valor negativo."});
    // The refused -50 leaves the earlier 10 both in the record and in the edit.
    EXPECT_DOUBLE_EQ(Rend().GetRendAplicacoesFinanceiras(), 10);
    EXPECT_DOUBLE_EQ(ficha.eAplicacoesFinanc->Value(), 10);
}

TEST_F(TribExclusiva, QuadroAuxiliarDaLinha07LevaValorEDescricao)
{
    // The handlers are registered before the click because the dialogs open modally; the inner one
    // fills a specification row (FUNDO, 70) inside the auxiliary dialog.
    BancadaFicha::QuandoAbrir<TfmAuxiliarRendimentosTribExclusiva>([](TfmAuxiliarRendimentosTribExclusiva& d) {
        BancadaFicha::QuandoAbrir<TFmEditarEspecificacaoRendimentos>([](TFmEditarEspecificacaoRendimentos& e) {
            QTest::keyClicks(e.eNome, "FUNDO");
            e.ceValorPago->setFocus();
            QTest::keyClicks(e.ceValorPago, "70");
            QTest::mouseClick(e.btOk, Qt::LeftButton);
        });
        QTest::mouseClick(d.btAdicionar, Qt::LeftButton);
        QTest::mouseClick(d.bOk, Qt::LeftButton);
    });
    QTest::mouseClick(ficha.BtQuadroAuxiliarOutros, Qt::LeftButton);
    // Pending events are run so the sheet applies the dialog's result before the checks.
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Rend().GetOutros(), 70);
    EXPECT_EQ(Rend().GetDescricaoOutros(), "FUNDO");
    EXPECT_EQ(ficha.eDescOutros->text(), "FUNDO");
    EXPECT_EQ(ficha.blTotal->BLabel()->text(), "70,00");
}

TEST_F(TribExclusiva, PendenciasFocamSeusCampos)
{
    const std::pair<const char*, QWidget*> casos[] = {
        {"Rendimento Tributação Exclusiva Recebido pelos Dependentes", ficha.eRendDependentes},
        {"Rendimentos de Aplicações Financeiras", ficha.eAplicacoesFinanc},
        {"Outros (Especifique):", ficha.eValorOutros},
        {"Outro qualquer", ficha.eAplicacoesFinanc},
    };
    for (const auto& [rotulo, controle] : casos) {
        bancada.AtivarPendencia(ficha, rotulo);
        EXPECT_EQ(BancadaFicha::Foco(), controle) << rotulo;
    }
}

} // namespace
