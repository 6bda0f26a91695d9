/*
 * Types into the inventory-holder fields with BancadaFicha::Digitar and checks the notices, the
 * model and the focus. The CPF must differ from the taxpayer's and must not be left without a
 * name. Reopening shows what was saved, and each pending item focuses the field it names.
 */
#include <gtest/gtest.h>

#include "widgets/TEditMascara.h"
#include "forms/inventariante/TfmInventariante.h"
#include "model/inventariante/Inventariante.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

class Espolio : public ::testing::Test {
protected:
    // Each test gets a fresh sheet, activated in the constructor.
    Espolio() { bancada.Ativar(ficha); }
    // Fetched again on each call, so it reflects what the sheet last wrote.
    Inventariante& Inv() { return *bancada.fachada->RecuperarInventariante(bancada.id); }

    BancadaFicha bancada;
    TfmInventariante ficha;
};

TEST_F(Espolio, CPFDoProprioDeclaranteERecusadoEOFocoFica)
{
    BancadaFicha::Digitar(ficha.meCPFInventariante, "11144477735");
    // The refusal appears only once pending events have run.
    QApplication::processEvents();
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{"O CPF do Inventariante não pode ser o mesmo do Contribuinte."});
    EXPECT_EQ(Inv().GetCPFInventariante(), "");
    // The rejected CPF is cleared back to the empty mask, and the model keeps "".
    EXPECT_EQ(ficha.meCPFInventariante->Valor(), "___.___.___-__");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.meCPFInventariante);
}

TEST_F(Espolio, NomeEmBrancoComCPFPreenchidoAvisaEFicaGravado)
{
    BancadaFicha::Digitar(ficha.meCPFInventariante, "52998224725");
    EXPECT_EQ(Inv().GetCPFInventariante(), "52998224725");
    // A blank name with a CPF present warns, but the blank is still stored.
    BancadaFicha::Digitar(ficha.eNomeInventariante, "");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Falta nome do inventariante."});
    EXPECT_EQ(Inv().GetNomeInventariante(), "");
    // The double space is saved as one, as the check after reopening shows.
    BancadaFicha::Digitar(ficha.eNomeInventariante, "MARIA  INVENTARIANTE");
    BancadaFicha::Digitar(ficha.eEnderecoInventariante, "RUA UM, 10", false);

    bancada.Reabrir(ficha);
    EXPECT_EQ(ficha.meCPFInventariante->Valor(), "529.982.247-25");
    EXPECT_EQ(ficha.eNomeInventariante->text(), "MARIA INVENTARIANTE");
    EXPECT_EQ(ficha.eEnderecoInventariante->text(), "RUA UM, 10");
}

TEST_F(Espolio, PendenciasFocamSeusCampos)
{
    bancada.AtivarPendencia(ficha, "N.º do CPF do Inventariante");
    EXPECT_EQ(ficha.GetControleFoco(), ficha.meCPFInventariante);
    bancada.AtivarPendencia(ficha, "Nome do Inventariante");
    EXPECT_EQ(ficha.GetControleFoco(), ficha.eNomeInventariante);
    // A title the sheet does not handle throws instead of being ignored.
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Outro"), ECampoPendenteNaoTratado);
}

} // namespace
