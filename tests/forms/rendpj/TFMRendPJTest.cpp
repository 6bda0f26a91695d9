/*
 * Tests for the legal-entity income sheet, run as the holder's form, the dependents' form and the
 * simplified declaration. One fixture template is parameterised on the form type and on whether
 * the declaration is complete. Its constructor activates the form, so every test starts with the
 * sheet already loaded. Each test types into the form's fields, then checks labels, focus and
 * messages. It then reopens the sheet and reads the facade's income list to confirm what was
 * stored.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "widgets/TEditMascara.h"
#include "forms/rendpj/TFMRendPJ.h"
#include "model/rendpj/RendPJ.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TKIRUNavigator.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// Ficha is the form under test. Completa is passed to BancadaFicha, which selects a complete or a
// simplified declaration.
template <class Ficha, bool Completa>
class RendPJBase : public ::testing::Test {
protected:
    // bancada is declared before ficha, so it is built first and destroyed last; the constructor
    // body only runs once both exist, which lets Ativar bind the form to the test bench.
    RendPJBase() : bancada(Completa) { bancada.Ativar(ficha); }

    // Each call fetches a new iterator from the facade, so a list read after Reabrir reflects what
    // was saved. Passing true selects the dependents' records.
    std::shared_ptr<IIteratorRendPJ> Lista(bool dependentes = false)
    {
        return bancada.fachada->RecuperarRendimentosPJ(bancada.id, dependentes);
    }

    BancadaFicha bancada;
    Ficha ficha;
};

using RendPJTitular = RendPJBase<TFMRendPJ, true>;
using RendPJDependentes = RendPJBase<TFMRendPjDependentes, true>;
using RendPJSimplificada = RendPJBase<TFMRendPJ, false>;

// The typed name has a double space, but the stored name has a single one. The CNPJ is masked on
// screen and stored as bare digits.
TEST_F(RendPJTitular, TabNoDecimoTerceiroComecaOutraFonteEOsValoresVoltamDoDisco)
{
    EXPECT_EQ(ficha.lCabecalho->text() + ficha.lNumero->text(), "Dados da Fonte Pagadora de nº 1");
    BancadaFicha::Digitar(ficha.leNomeFonte, "EMPRESA  A");
    BancadaFicha::Digitar(ficha.leNIFonte, "11222333000181");
    EXPECT_EQ(ficha.leNIFonte->text(), "11.222.333/0001-81");
    BancadaFicha::Digitar(ficha.eRendimentos, "30000");
    BancadaFicha::Digitar(ficha.ePrevidenciaOficial, "3000");
    BancadaFicha::Digitar(ficha.eImpostoFonte, "1500,25");
    BancadaFicha::Digitar(ficha.eDecimoTerceiro, "2500");
    // Tab on the thirteenth-salary field, the last field on a complete sheet, opens record 2 and
    // returns focus to the name field.
    ficha.ProcessarTab();
    EXPECT_EQ(ficha.lNumero->text(), "2");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.leNomeFonte);
    EXPECT_EQ(ficha.bvlTotalImposto->BLabel()->text(), "1.500,25");
    EXPECT_EQ(ficha.bvlPrincipalFonte->BLabel()->text(), "11.222.333/0001-81");

    // Only one record comes back after reopening: the blank record 2 opened by the tab is not
    // stored.
    bancada.Reabrir(ficha);
    ASSERT_EQ(Lista()->Quantidade(), 1);
    const RendPJ& rend = *Lista()->Primeiro();
    EXPECT_EQ(rend.GetNomeFontePagadora(), "EMPRESA A");
    EXPECT_EQ(rend.GetCGCCPF(), "11222333000181");
    EXPECT_DOUBLE_EQ(rend.GetRendimentoPJ(), 30000);
    EXPECT_DOUBLE_EQ(rend.GetPrevidenciaOficial(), 3000);
    EXPECT_DOUBLE_EQ(rend.GetImpostoRetidoFonte(), 1500.25);
    EXPECT_DOUBLE_EQ(rend.GetDecimoTerceiro(), 2500);
    EXPECT_FALSE(rend.GetEhDependente());
    // A holder's income never appears in the dependents' list.
    EXPECT_EQ(Lista(true)->Quantidade(), 0);
}

TEST_F(RendPJTitular, ImpostoSemRendimentoRespondidoNaoFicaNoRendimento)
{
    BancadaFicha::Digitar(ficha.leNomeFonte, "EMPRESA A");
    BancadaFicha::Digitar(ficha.eImpostoFonte, "100");
    // A No answer cancels the insert: the sheet stays on record 1 and focus goes to the income
    // field for correction.
    bancada.caixas->Responder(mrNo);
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbInsert);
    // Lets queued events run, so the focus move is done before it is checked.
    QApplication::processEvents();
    EXPECT_EQ(bancada.caixas->Ultimo().Texto,
              "Foi informado Imposto Retido na Fonte sem valor de Rendimento Tributável.Confirma a informação ?");
    EXPECT_EQ(ficha.lNumero->text(), "1");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.eRendimentos);

    bancada.caixas->Responder(mrYes);
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbInsert);
    EXPECT_EQ(ficha.lNumero->text(), "2");
    // A second confirmation request would make the count 3. The count is 2 because the Yes answer
    // is remembered for this record.
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbPrior);  // confirmed: asked no more
    EXPECT_EQ(bancada.caixas->Pedidos().size(), 2u);
}

TEST_F(RendPJTitular, PendenciasLevamAoCampo)
{
    const std::pair<const char*, QWidget*> casos[] = {
        {"Nome da Fonte Pagadora", ficha.leNomeFonte},
        {"CNPJ/CPF da Principal Fonte Pagadora", ficha.leNIFonte},
        {"Rendimento Tributável recebido", ficha.eRendimentos},
        {"Previdencia Oficial", ficha.ePrevidenciaOficial},
        {"Imposto Retido na Fonte", ficha.eImpostoFonte},
        {"Décimo Terceiro", ficha.eDecimoTerceiro},
    };
    // Desativar runs before each AtivarPendencia, so each pending field is routed from a freshly
    // loaded sheet rather than from the previous case's focus.
    for (const auto& [rotulo, controle] : casos) {
        ficha.Desativar();
        bancada.AtivarPendencia(ficha, rotulo);
        EXPECT_EQ(ficha.GetControleFoco(), controle) << rotulo;
    }
    ficha.Desativar();
    // The holder's form does not handle the dependent's CPF and throws. The dependents' form
    // routes the same label at the end of the next test.
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "CPF do dependente"), ECampoPendenteNaoTratado);
}

// The dependents' form opens with focus on the dependent's CPF, the first field. An invalid number
// such as "123" raises exactly one message. The typed text stays on screen, but only an empty
// number is saved.
TEST_F(RendPJDependentes, CPFDoDependenteVemPrimeiroEFicaGravado)
{
    EXPECT_EQ(BancadaFicha::Foco(), ficha.leCpfDependente);
    BancadaFicha::Digitar(ficha.leCpfDependente, "52998224725");
    BancadaFicha::Digitar(ficha.leNomeFonte, "EMPRESA B");
    BancadaFicha::Digitar(ficha.leNIFonte, "123");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Número de inscrição no CNPJ/CPF inválido."});
    EXPECT_EQ(ficha.leNIFonte->text(), "123");
    bancada.Reabrir(ficha);
    ASSERT_EQ(Lista(true)->Quantidade(), 1);
    EXPECT_EQ(Lista(true)->Primeiro()->GetCpfBeneficiario(), "52998224725");
    EXPECT_EQ(Lista(true)->Primeiro()->GetCGCCPF(), "");  // the refused number is not kept
    EXPECT_TRUE(Lista(true)->Primeiro()->GetEhDependente());
    bancada.AtivarPendencia(ficha, "CPF do dependente");
    EXPECT_EQ(ficha.GetControleFoco(), ficha.leCpfDependente);
}

// In a simplified declaration the social-security and thirteenth-salary fields are hidden, so the
// tax field becomes the last one and Tab there opens record 2.
TEST_F(RendPJSimplificada, SemPrevidenciaNemDecimoTerceiroEOTabSaiDoImposto)
{
    EXPECT_FALSE(ficha.ePrevidenciaOficial->isVisible());
    EXPECT_FALSE(ficha.bvlTotalDecimoTerceiro->isVisible());
    BancadaFicha::Digitar(ficha.leNomeFonte, "EMPRESA A");
    BancadaFicha::Digitar(ficha.eRendimentos, "100");
    BancadaFicha::Digitar(ficha.eImpostoFonte, "10");
    ficha.ProcessarTab();
    EXPECT_EQ(ficha.lNumero->text(), "2");
}

} // namespace
