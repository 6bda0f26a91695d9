// A declaration kept aside and put back after changes: its files and the index byte for byte,
// the other declarations untouched, the facade reading the old state; or dropped after success.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "store/raiz/InstantaneoDeclaracao.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace {

const std::string A = "11144477735";
const std::string B = "52998224725";

class Instantaneo : public ::testing::Test {
protected:
    ~Instantaneo() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    void IncluirBem(const std::string& cpf, const std::string& discriminacao)
    {
        IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(cpf);
        fachada->RecuperarBens(id, Ordem::Documento);
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao(discriminacao);
        fachada->IncluirBem(id, std::move(bem));
        fachada->SalvarBens(id);
    }

    void Criar(const std::string& cpf)
    {
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(cpf);
        fachada->RecuperarDeclaracao(id);
        fachada->SalvarDeclaracao(id);
    }

    // Every file of the data folder, by its path below it.
    std::map<std::string, std::string> Disco() const
    {
        std::map<std::string, std::string> arquivos;
        for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta.Dados()))
            if (entrada.is_regular_file()) {
                const std::string relativo = entrada.path().string().substr(pasta.Dados().size());
                arquivos[relativo] = pasta.Ler(relativo);
            }
        return arquivos;
    }

    PastaDados pasta;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
};

}  // namespace

TEST_F(Instantaneo, DeclaracaoAlteradaVoltaComoEraEAsOutrasFicam)
{
    Criar(A);
    IncluirBem(A, "CASA");
    Criar(B);
    IncluirBem(B, "CARRO");
    fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(A), Ordem::Documento); // A's documents in memory
    const auto antes = Disco();

    auto raiz = FabricaKIRU::ObterRaiz();
    ASSERT_TRUE(raiz);
    InstantaneoDeclaracao instantaneo(*raiz, *DeclaracaoDisco::Chave(A));
    EXPECT_TRUE(instantaneo.Existia());
    // The change: A deleted and made again with other data.
    fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
    Criar(A);
    IncluirBem(A, "TERRENO");
    ASSERT_NE(Disco(), antes);

    instantaneo.Repor();
    fachada->LimparCaches(0);
    EXPECT_EQ(Disco(), antes);
    IdDeclaracaoPtr a = fachada->RecuperarIdDeclaracao(A);
    ASSERT_TRUE(a);
    EXPECT_EQ(fachada->RecuperarBens(a, Ordem::Documento)->Obter(0)->GetDiscriminacao(), "CASA");
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
    // The store goes on working over what came back.
    IncluirBem(B, "MOTO");
    EXPECT_EQ(fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(A), Ordem::Documento)->Quantidade(), 1);
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
}

TEST_F(Instantaneo, DeclaracaoQueNaoExistiaSai)
{
    Criar(B);
    const auto antes = Disco();
    auto raiz = FabricaKIRU::ObterRaiz();
    InstantaneoDeclaracao instantaneo(*raiz, *DeclaracaoDisco::Chave(A));
    EXPECT_FALSE(instantaneo.Existia());
    Criar(A);
    IncluirBem(A, "CASA");
    instantaneo.Repor();
    EXPECT_EQ(Disco(), antes);
    EXPECT_FALSE(fachada->RecuperarIdDeclaracao(A));
    EXPECT_THROW(InstantaneoDeclaracao(*raiz, *DeclaracaoDisco::Chave("../x")), EErroKiru);
}

TEST_F(Instantaneo, SucessoDescartaOQueFoiGuardado)
{
    Criar(A);
    IncluirBem(A, "CASA");
    auto raiz = FabricaKIRU::ObterRaiz();
    {
        InstantaneoDeclaracao instantaneo(*raiz, *DeclaracaoDisco::Chave(A));
        EXPECT_TRUE(std::filesystem::is_directory(pasta.Dados() + A + ".anterior"));
        fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
        Criar(A);
        IncluirBem(A, "TERRENO");
        instantaneo.Descartar();
    }
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
    fachada->LimparCaches(0);
    EXPECT_EQ(fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(A), Ordem::Documento)->Obter(0)->GetDiscriminacao(),
              "TERRENO");
    // A folder left aside by a change that never ended is not overwritten.
    std::filesystem::create_directories(pasta.Dados() + A + ".anterior");
    EXPECT_THROW(InstantaneoDeclaracao(*raiz, *DeclaracaoDisco::Chave(A)), ERepositorioXMLError);
    EXPECT_TRUE(fachada->RecuperarIdDeclaracao(A));
}
