#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

// A process that ends with the facade held only by its process-wide variable: the sheets'
// unsaved changes are saved while the statics go, through mapper tables that are still there.
TEST(SaidaDoPrograma, AlteracoesNaoSalvasChegamAoDiscoSemAFachadaSerLiberada)
{
    PastaDados pasta;
    const std::string cpf = "11144477735";
    EXPECT_EXIT(
        {
            auto fachada = FabricaKIRU::ObterFachada();
            IdDeclaracaoPtr id = DeclaracaoDisco::Chave(cpf);
            fachada->RecuperarDeclaracao(id);
            auto bem = std::make_unique<Bem>();
            bem->SetCodigo("12");
            bem->SetDiscriminacao("CASA NA PRAIA");
            fachada->IncluirBem(id, std::move(bem));
            fachada->AtualizarBem(id, fachada->RecuperarBens(id, 0)->Primeiro());
            fachada.reset();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_NE(pasta.Ler(DeclaracaoDisco::Arquivo("DEC", cpf)).find("CASA NA PRAIA"), std::string::npos);
}
