// A declaration kept aside and put back after changes: its files and the index byte for byte,
// the other declarations untouched, the facade reading the old state; or dropped after success
// in one step that a failed or interrupted deletion never undoes, at once or at the next start.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "store/fabrica/FabricaKIRU.h"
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

    // A new start of the program: the start-up clean-up, then a new store.
    void Reiniciar()
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        FabricaKIRU::ArrumarPartida();
        fachada = FabricaKIRU::ObterFachada();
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

    std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
    ASSERT_TRUE(guarda);
    EXPECT_TRUE(std::filesystem::is_directory(pasta.Dados() + A + ".anterior"));
    // The change: A deleted and made again with other data.
    fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
    Criar(A);
    IncluirBem(A, "TERRENO");
    ASSERT_NE(Disco(), antes);

    guarda->Repor();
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
    std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
    Criar(A);
    IncluirBem(A, "CASA");
    guarda->Repor();
    EXPECT_EQ(Disco(), antes);
    EXPECT_FALSE(fachada->RecuperarIdDeclaracao(A));
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A));
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
    EXPECT_THROW(fachada->GuardarDeclaracao(DeclaracaoDisco::Chave("../x")), EErroKiru);
}

TEST_F(Instantaneo, SucessoDescartaOQueFoiGuardado)
{
    Criar(A);
    IncluirBem(A, "CASA");
    {
        std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
        EXPECT_TRUE(std::filesystem::is_directory(pasta.Dados() + A + ".anterior"));
        fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
        Criar(A);
        IncluirBem(A, "TERRENO");
        guarda->Confirmar();
    }
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
    fachada->LimparCaches(0);
    EXPECT_EQ(fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(A), Ordem::Documento)->Obter(0)->GetDiscriminacao(),
              "TERRENO");
    // A folder left aside by a change that never ended is not overwritten.
    std::filesystem::create_directories(pasta.Dados() + A + ".anterior");
    EXPECT_THROW(fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A)), ERepositorioXMLError);
    EXPECT_TRUE(fachada->RecuperarIdDeclaracao(A));
}

namespace {

int RemoverFalha(const char*)
{
    errno = EIO;
    return -1;
}

}  // namespace

TEST_F(Instantaneo, ApagarQueFalhaNaoDesfazOSucesso)
{
    Criar(A);
    IncluirBem(A, "CASA");
    std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
    fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
    Criar(A);
    IncluirBem(A, "TERRENO");
    {
        const ArquivoAtomico::Chamadas anteriores = ArquivoAtomico::Sistema();
        ArquivoAtomico::Sistema().remover = RemoverFalha;
        guarda->Confirmar();
        ArquivoAtomico::Sistema() = anteriores;
    }
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
    EXPECT_TRUE(std::filesystem::exists(pasta.Dados() + A + ".descarte"));
    // The next start drops what was left and keeps the change.
    Reiniciar();
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".descarte"));
    EXPECT_EQ(fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(A), Ordem::Documento)->Obter(0)->GetDiscriminacao(),
              "TERRENO");
}

TEST_F(Instantaneo, NaPartidaSoUmaCopiaCompletaVolta)
{
    namespace fs = std::filesystem;
    Criar(A);
    IncluirBem(A, "CASA");
    Criar(B);
    IncluirBem(B, "CARRO");
    // A: a change that stopped while its old copy was being deleted file by file (no marker).
    fs::copy(pasta.Dados() + A, pasta.Dados() + A + ".anterior", fs::copy_options::recursive);
    fs::remove(pasta.Dados() + A + ".anterior/GC" + A + ".xml");
    // B: a change that stopped after success, its old copy under a discard name.
    fs::copy(pasta.Dados() + B, pasta.Dados() + B + ".descarte", fs::copy_options::recursive);
    IncluirBem(A, "TERRENO");
    IncluirBem(B, "MOTO");
    Reiniciar();
    EXPECT_FALSE(fs::exists(pasta.Dados() + A + ".anterior"));
    EXPECT_FALSE(fs::exists(pasta.Dados() + B + ".descarte"));
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
    for (const std::string& cpf : {A, B})
        EXPECT_EQ(fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(cpf), Ordem::Documento)->Quantidade(), 2) << cpf;
}

TEST_F(Instantaneo, ProgramaParadoAntesDoSucessoVoltaAoQueEra)
{
    Criar(A);
    IncluirBem(A, "CASA");
    const auto antes = Disco();
    for (const bool existia : {true, false}) {
        SCOPED_TRACE(existia);
        const std::string cpf = existia ? A : B;
        const pid_t filho = ::fork();
        if (filho == 0) {
            // The change made, never confirmed: the process ends without unwinding.
            std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(cpf));
            if (existia) fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(cpf));
            Criar(cpf);
            IncluirBem(cpf, "TERRENO");
            ::_exit(guarda ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        EXPECT_TRUE(std::filesystem::exists(pasta.Dados() + cpf + ".anterior"));
        Reiniciar();
        fachada->LimparCaches(0);
        EXPECT_EQ(Disco(), antes);
    }
}

// A declaration folder that is a link to a folder elsewhere: the marker that says the kept state
// is whole goes into the link's target, and it never stays there, whether the change succeeds,
// fails, or the program stops after success while the kept state was being dropped.
TEST_F(Instantaneo, PastaQueEhVinculoNaoGuardaMarcaForaDosDados)
{
    namespace fs = std::filesystem;
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    const std::string fora = pasta.Inicial() + "/fora";
    fs::create_directory(fora);
    fs::rename(pasta.Dados() + A, fora + "/" + A);
    fs::create_directory_symlink(fora + "/" + A, pasta.Dados() + A);
    fachada = FabricaKIRU::ObterFachada();
    const auto SemMarca = [&] { return !fs::exists(fora + "/" + A + "/guarda-completa"); };
    const auto Mudar = [&](IGuardaDeclaracao& guarda, bool sucesso) {
        EXPECT_FALSE(SemMarca());
        fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
        Criar(A);
        IncluirBem(A, "TERRENO");
        if (sucesso)
            guarda.Confirmar();
        else
            guarda.Repor();
    };
    {
        SCOPED_TRACE("falha");
        Mudar(*fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A)), false);
        EXPECT_TRUE(fs::is_symlink(pasta.Dados() + A));
        EXPECT_TRUE(SemMarca());
    }
    {
        SCOPED_TRACE("sucesso");
        Mudar(*fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A)), true);
        EXPECT_FALSE(fs::is_symlink(pasta.Dados() + A));
        EXPECT_TRUE(SemMarca());
        EXPECT_TRUE(fs::exists(fora + "/" + A + "/DEC" + A + ".xml")); // the user's folder stays
    }
    {
        SCOPED_TRACE("parado ao descartar");
        fs::create_directory_symlink(fora + "/" + A, pasta.Dados() + A + ".descarte");
        pasta.Gravar("../fora/" + A + "/guarda-completa", "");
        Reiniciar();
        EXPECT_FALSE(fs::exists(fs::symlink_status(pasta.Dados() + A + ".descarte")));
        EXPECT_TRUE(SemMarca());
        EXPECT_TRUE(fs::exists(fora + "/" + A + "/DEC" + A + ".xml"));
    }
}
