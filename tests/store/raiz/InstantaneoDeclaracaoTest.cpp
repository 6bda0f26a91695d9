// A declaration kept aside and put back after changes: its files and the index byte for byte,
// the other declarations untouched, the facade reading the old state; or dropped after success
// in one step that a failed or interrupted deletion never undoes, at once or at the next start.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "store/fabrica/FabricaKIRU.h"
#include "store/raiz/InstantaneoDeclaracao.h"
#include "tests/apoio/ChamadasArquivo.h"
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

// A declaration folder that is a link to a folder elsewhere: nothing is written into the link's
// target while the change runs, whether it succeeds or fails; a marker an older version left
// there goes when the program stopped after success while the kept state was being dropped.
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
        EXPECT_TRUE(SemMarca());  // nothing is written through the link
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

namespace {

// While alive, the rename that puts a new version of `alvo` in place (from a name holding
// `origem`) first runs `antes` once, as another program would at that moment; or runs it right
// after that rename, with `depois`.
class AntesDeRenomear {
public:
    AntesDeRenomear(const std::string& alvo, std::function<void()> antes, const std::string& origem = ".tmp",
                    bool depois = false)
        : anteriores_(ArquivoAtomico::Sistema())
    {
        Alvo() = alvo;
        Origem() = origem;
        Depois() = depois;
        Antes() = std::move(antes);
        Contagem() = 0;
        ArquivoAtomico::Sistema().renomear = Renomear;
    }
    ~AntesDeRenomear() { ArquivoAtomico::Sistema() = anteriores_; }
    AntesDeRenomear(const AntesDeRenomear&) = delete;
    AntesDeRenomear& operator=(const AntesDeRenomear&) = delete;
    static int Vezes() { return Contagem(); }

private:
    static std::string& Alvo()
    {
        static std::string alvo;
        return alvo;
    }
    static std::string& Origem()
    {
        static std::string origem;
        return origem;
    }
    static bool& Depois()
    {
        static bool depois = false;
        return depois;
    }
    static std::function<void()>& Antes()
    {
        static std::function<void()> antes;
        return antes;
    }
    static int& Contagem()
    {
        static int contagem = 0;
        return contagem;
    }
    static int Renomear(const char* de, const char* para)
    {
        if (!Antes() || std::string(para) != Alvo() || std::string(de).find(Origem()) == std::string::npos)
            return ::rename(de, para);
        auto antes = std::move(Antes());
        Antes() = nullptr;
        ++Contagem();
        if (!Depois()) antes();
        const int r = ::rename(de, para);
        const int erro = errno;
        if (Depois()) antes();
        errno = erro;
        return r;
    }
    ArquivoAtomico::Chamadas anteriores_;
};

// The names of the files below a folder.
std::set<std::string> Nomes(const std::string& pasta)
{
    std::set<std::string> nomes;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta))
        nomes.insert(entrada.path().string().substr(pasta.size()));
    return nomes;
}

}  // namespace

// A start while another program changes A (it runs without the lock): the change is between its
// renames, its kept state and the new A both on the disk, a temporary file of its being renamed.
// The start (another program's, then one of the changing program's own) leaves all of it alone,
// and the change ends as it means to: with the new A whole, or with the old one back.
TEST_F(Instantaneo, PartidaNoMeioDeUmaAlteracaoQueRodaNaoMexeNela)
{
    for (const bool sucesso : {true, false}) {
        SCOPED_TRACE(sucesso ? "sucesso" : "falha");
        Criar(A);
        IncluirBem(A, "CASA");
        Criar(B);
        IncluirBem(B, "CARRO");
        std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
        fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
        Criar(A);
        {
            // The temporary file of the write being renamed; it must outlive both starts.
            auto temporarios = [&] {
                int n = 0;
                for (const auto& entrada : std::filesystem::directory_iterator(pasta.Dados() + A))
                    n += entrada.path().filename().string().rfind("DEC" + A + ".xml.tmp", 0) == 0;
                return n;
            };
            AntesDeRenomear partida(pasta.Dados() + A + "/DEC" + A + ".xml", [&] {
                EXPECT_TRUE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
                ASSERT_EQ(temporarios(), 1);
                // The other program's start, holding the lock; then one of this program's.
                const pid_t outra = ::fork();
                if (outra == 0) {
                    FabricaKIRU::ArrumarPartida(true);
                    ::_exit(0);
                }
                int estado = -1;
                ASSERT_EQ(::waitpid(outra, &estado, 0), outra);
                EXPECT_EQ(estado, 0);
                EXPECT_EQ(temporarios(), 1);
                EXPECT_TRUE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
                FabricaKIRU::ArrumarPartida(true);
                EXPECT_EQ(temporarios(), 1);
                EXPECT_TRUE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
            });
            EXPECT_NO_THROW(IncluirBem(A, "TERRENO"));
            EXPECT_EQ(AntesDeRenomear::Vezes(), 1);
        }
        if (sucesso)
            guarda->Confirmar();
        else
            guarda->Repor();
        guarda.reset();
        Reiniciar();
        EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
        EXPECT_EQ(fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(A), Ordem::Documento)->Obter(0)->GetDiscriminacao(),
                  sucesso ? "TERRENO" : "CASA");
        EXPECT_EQ(fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(B), Ordem::Documento)->Quantidade(), 1);
        EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
        fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
        fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(B));
    }
}

// A kept state that is no longer the change's own (another process put A back meanwhile): the
// roll-back deletes nothing, so the A that is there stays.
TEST_F(Instantaneo, ReposicaoSoApagaOQueSuaAlteracaoGravou)
{
    namespace fs = std::filesystem;
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    const std::string copia = pasta.Inicial() + "/copia";
    fs::copy(pasta.Dados() + A, copia, fs::copy_options::recursive);
    std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
    fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
    Criar(A);
    IncluirBem(A, "TERRENO");
    // Someone else puts the old A back.
    fs::remove_all(pasta.Dados() + A + ".anterior");
    fs::remove_all(pasta.Dados() + A);
    fs::copy(copia, pasta.Dados() + A, fs::copy_options::recursive);
    EXPECT_THROW(guarda->Repor(), ERepositorioXMLError);
    guarda.reset();
    ASSERT_TRUE(fs::exists(pasta.Dados() + A + "/DEC" + A + ".xml"));
    Reiniciar();
    EXPECT_EQ(fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(A), Ordem::Documento)->Obter(0)->GetDiscriminacao(),
              "CASA");
}

// A program killed in the middle of a restore leaves A aside; no start can make the lock. Any
// start puts A back once the program has ended, and of two starts at once only one does.
TEST_F(Instantaneo, CopiaDeProgramaQueTerminouVoltaSemATravaUmaVezSo)
{
    Criar(A);
    IncluirBem(A, "CASA");
    Criar(B);
    fachada->LimparCaches(0);
    const auto antes = Disco();
    // A restore of A in a program that ends before putting A back.
    auto mudancaInterrompida = [&] {
        const pid_t mudanca = ::fork();
        if (mudanca == 0) {
            std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
            fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
            Criar(A);
            IncluirBem(A, "TERRENO");
            ::_exit(guarda ? 0 : 1);
        }
        ASSERT_EQ(::waitpid(mudanca, nullptr, 0), mudanca);
        ASSERT_TRUE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
    };
    // The declarations as they were (the index may list them in another order).
    auto comoAntes = [&] {
        EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
        auto depois = Disco();
        EXPECT_TRUE(depois.erase("declaracoes.xml"));
        auto esperado = antes;
        esperado.erase("declaracoes.xml");
        EXPECT_TRUE(depois == esperado);
    };
    for (int rodada = 0; rodada < 8; ++rodada) {
        SCOPED_TRACE(rodada);
        mudancaInterrompida();
        ASSERT_FALSE(HasFailure());
        // Two starts without the lock, let go at the same moment.
        int largada[2];
        ASSERT_EQ(::pipe(largada), 0);
        pid_t partidas[2];
        for (pid_t& partida : partidas) {
            partida = ::fork();
            if (partida == 0) {
                ::close(largada[1]);
                char c;
                if (::read(largada[0], &c, 1) != 0) ::_exit(9);
                ::_exit(InstantaneoDeclaracao::ArrumarPendentes(false));
            }
        }
        ::close(largada[0]);
        ::close(largada[1]);
        int repostas = 0;
        for (pid_t partida : partidas) {
            int estado = 0;
            ASSERT_EQ(::waitpid(partida, &estado, 0), partida);
            ASSERT_TRUE(WIFEXITED(estado));
            repostas += WEXITSTATUS(estado);
        }
        EXPECT_EQ(repostas, 1);
        comoAntes();
        ASSERT_FALSE(HasFailure());
    }

    // The second start at the worst moment: the first has claimed the copy and put A back, and
    // has not yet cleared the copy away.
    mudancaInterrompida();
    ASSERT_FALSE(HasFailure());
    int segunda = -1;
    {
        AntesDeRenomear meio(
            pasta.Dados() + A,
            [&] {
                const pid_t partida = ::fork();
                if (partida == 0) ::_exit(InstantaneoDeclaracao::ArrumarPendentes(false));
                int estado = 0;
                ASSERT_EQ(::waitpid(partida, &estado, 0), partida);
                ASSERT_TRUE(WIFEXITED(estado));
                segunda = WEXITSTATUS(estado);
            },
            "/declaracao", true);
        EXPECT_EQ(InstantaneoDeclaracao::ArrumarPendentes(false), 1);
        EXPECT_EQ(AntesDeRenomear::Vezes(), 1);
    }
    EXPECT_EQ(segunda, 0);
    comoAntes();
}

// A restore over a declaration folder that is a link, killed at each of its file calls: the
// link's target never holds anything the program wrote, and the next start brings the link back.
TEST_F(Instantaneo, PastaQueEhVinculoNadaRecebeMesmoComOProgramaMorto)
{
    namespace fs = std::filesystem;
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    const std::string fora = pasta.Inicial() + "/fora/" + A;
    fs::create_directories(pasta.Inicial() + "/fora");
    fs::rename(pasta.Dados() + A, fora);
    fs::create_directory_symlink(fora, pasta.Dados() + A);
    const auto alvo = Nomes(fora);
    const auto restaurar = [this](bool sucesso) {
        auto propria = FabricaKIRU::ObterFachada();
        std::unique_ptr<IGuardaDeclaracao> guarda = propria->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
        propria->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(A);
        propria->RecuperarDeclaracao(id);
        propria->SalvarDeclaracao(id);
        if (sucesso)
            guarda->Confirmar();
        else
            guarda->Repor();
    };
    for (const bool sucesso : {false, true}) {
        // The calls that change the disk (a kill at a sync or a close leaves what a kill at the
        // next call leaves), counted in a child.
        const std::string lista = pasta.Inicial() + "/chamadas";
        {
            const pid_t contar = ::fork();
            if (contar == 0) {
                std::string pontos;
                {
                    ChamadasArquivo contagem;
                    restaurar(sucesso);
                }
                for (size_t i = 0; i < ChamadasArquivo::Registro().size(); ++i) {
                    const ChamadasArquivo::Chamada& c = ChamadasArquivo::Registro()[i];
                    if (!c.pasta && c.tipo != "sincronizar" && c.tipo != "fechar") pontos += std::to_string(i) + " ";
                }
                std::ofstream(lista) << pontos;
                ::_exit(0);
            }
            ASSERT_EQ(::waitpid(contar, nullptr, 0), contar);
        }
        std::vector<int> pontos;
        {
            std::ifstream entrada(lista);
            for (int qual; entrada >> qual;) pontos.push_back(qual);
        }
        ASSERT_GT(pontos.size(), 5u);
        FabricaKIRU::ArrumarPartida();
        for (int qual : pontos) {
            SCOPED_TRACE(std::string(sucesso ? "sucesso" : "falha") + ", morto na chamada " + std::to_string(qual));
            // The link as it was.
            fs::remove_all(pasta.Dados() + A);
            fs::create_directory_symlink(fora, pasta.Dados() + A);
            const pid_t filho = ::fork();
            if (filho == 0) {
                ChamadasArquivo morrer(qual, EIO, true);
                restaurar(sucesso);
                ::_exit(0);
            }
            ASSERT_EQ(::waitpid(filho, nullptr, 0), filho);
            EXPECT_EQ(Nomes(fora), alvo);
            FabricaKIRU::ArrumarPartida();
            EXPECT_EQ(Nomes(fora), alvo);
            EXPECT_FALSE(fs::exists(fs::symlink_status(pasta.Dados() + A + ".anterior")));
            ASSERT_FALSE(HasFailure());
        }
    }
}
