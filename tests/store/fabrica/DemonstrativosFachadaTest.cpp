/*
 * Checks through the facade that three statements are written to disk: variable income for a
 * month, a movable asset with capital gains and a currency-variation species. They are read back
 * after the process-wide facade is released and built again. The fixture releases the facade in
 * its destructor, so each test starts by building its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/fachada/FachadaKIRU.h"
#include "model/variacaocambial/Especie.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace {

class DemonstrativosFachada : public ::testing::Test {
protected:
    ~DemonstrativosFachada() override { FachadaKIRU::LiberarInstancia(); }
    PastaDados pasta;
};

}  // namespace

// The three statements kept in the declaration's documents reach the disk through the facade
// and read back after the program starts again.
TEST_F(DemonstrativosFachada, RendaVariavelGanhosCapitalEVariacaoCambialSobrevivemAoReinicio)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave("11144477735");
    fachada->RecuperarDeclaracao(id);

    // Month 3 is the only one changed, and the same month is read back after the restart.
    fachada->RecuperarRendaVariavel(id)->RecuperarPorMes(3)->SetImpostoPago(42.5);
    fachada->SalvarRendaVariavel(id);
    auto carro = std::make_unique<BemMovelGanhoCapital>();
    carro->SetDescricaoBem("CARRO");
    fachada->RecuperarBensMoveisGanhoCapital(id);
    fachada->IncluirBemMovelGanhoCapital(id, std::move(carro));
    fachada->SalvarBensMoveisGanhoCapital(id);
    Especie euro;
    euro.SetNomeMoeda("EURO");
    fachada->IncluirVariacaoCambialEspecie(id, euro);
    fachada->SalvarArquivoVariacaoCambial(id);

    // The test's own reference is dropped first; otherwise it would keep the old facade alive
    // after the release.
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    // The new facade finds the declaration from the disk by its CPF, and that id is used from here
    // on.
    IdDeclaracaoPtr aberta = fachada->RecuperarIdDeclaracao("11144477735");
    ASSERT_NE(aberta, nullptr);
    fachada->RecuperarDeclaracao(aberta);
    EXPECT_EQ(fachada->RecuperarRendaVariavel(aberta)->RecuperarPorMes(3)->GetImpostoPago(), 42.5);
    ASSERT_TRUE(fachada->PossuiBensGanhoCapital(aberta));
    EXPECT_EQ(fachada->RecuperarBensMoveisGanhoCapital(aberta)->Primeiro()->GetDescricaoBem(), "CARRO");
    ASSERT_TRUE(fachada->PossuiVariacoesCambiais(aberta));
    // The species list hands back the base type, so the cast is needed to reach the currency name.
    EXPECT_EQ(dynamic_cast<const Especie&>(*fachada->RecuperarVariacoesCambiaisEspecie(aberta)->Primeiro()).GetNomeMoeda(),
              "EURO");
}
