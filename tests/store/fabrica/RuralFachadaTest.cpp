/*
 * Checks that rural-activity data of both sides survive releasing the facade and getting it again.
 * The data are a debt included but never saved, a saved asset, an edited herd line, a monthly
 * revenue and a prior-year loss. The revenue totals are computed before the restart and again
 * after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/comum/Ordem.h"
#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace {

class RuralFachada : public ::testing::Test {
protected:
    // Releases the process-wide facade even when a test stops early, so later tests get a new
    // instance.
    ~RuralFachada() override { FachadaKIRU::LiberarInstancia(); }
    PastaDados pasta;
};

}  // namespace

// The rural statement of both sides reaches the disk through the facade, unsaved list edits
// included when the program ends, and reads back after the program starts again.
TEST_F(RuralFachada, AtividadeRuralSobreviveAoReinicio)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave("11144477735");
    fachada->RecuperarDeclaracao(id);

    auto divida = std::make_unique<DividaAR>();
    divida->SetDiscriminacao("BANCO");
    divida->SetPagaAnoAtual(500);
    fachada->IncluirDividaAR(id, std::move(divida), true);  // never saved: written when the program ends
    auto bem = std::make_unique<BemAR>();
    bem->SetDiscriminacao("TRATOR");
    bem->SetValorAnoAtual(1500.5);
    fachada->IncluirBemAR(id, std::move(bem), false);
    fachada->SalvarBensAR(id, false);
    // Herd lines and revenue months are not included: they are found by Localizar, edited in place
    // and then saved.
    fachada->RecuperarRebanhosAR(id, true)->Localizar(2)->SetNascidos(7);
    fachada->SalvarRebanhosAR(id, true);
    fachada->RecuperarReceitasDespesasAR(id)->Localizar(3)->SetReceitaBrutaMensal(1000);
    fachada->SalvarReceitasDespesasAR(id);
    fachada->RecuperarResultadoAR(id, false)->SetPrejuizoExercicioAnterior(300);
    fachada->SalvarResultadoAR(id, false);
    // Only one month is set, to 1000, so the monthly total is 1000.
    EXPECT_EQ(fachada->CalcularTotalReceitaBrutaMensalAR(id), 1000);
    // The result's total revenue comes to the same 1000 as the monthly total.
    EXPECT_EQ(fachada->RecuperarResultadoAR(id, false)->CalcularReceitaTotal(id, false), 1000);

    // Drops the test's own pointer first, so releasing the instance leaves no holder of the old
    // facade.
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr aberta = fachada->RecuperarIdDeclaracao("11144477735");
    ASSERT_NE(aberta, nullptr);
    fachada->RecuperarDeclaracao(aberta);
    const auto dividas = fachada->RecuperarDividasAR(aberta, true, Ordem::Documento);
    ASSERT_EQ(dividas->Quantidade(), 1);
    EXPECT_EQ(dividas->Obter(0)->GetPagaAnoAtual(), 500);
    // The country was never set. The test expects "Exterior" for a debt on the side passed true.
    EXPECT_EQ(dividas->Obter(0)->GetPais(), "Exterior");
    const auto bens = fachada->RecuperarBensAR(aberta, false, Ordem::Documento);
    ASSERT_EQ(bens->Quantidade(), 1);
    // 1500.5 is exact in binary floating point, so strict equality shows the fraction survived the
    // write and the read.
    EXPECT_EQ(bens->Obter(0)->GetValorAnoAtual(), 1500.5);
    EXPECT_EQ(fachada->RecuperarRebanhosAR(aberta, true)->Localizar(2)->GetNascidos(), 7);
    EXPECT_EQ(fachada->CalcularTotalReceitaBrutaMensalAR(aberta), 1000);
    EXPECT_EQ(fachada->RecuperarResultadoAR(aberta, false)->GetPrejuizoExercicioAnterior(), 300);
    EXPECT_EQ(fachada->RecuperarResultadoAR(aberta, false)->CalcularReceitaTotal(aberta, false), 1000);
}
