// A declaration kept aside and put back after changes: its files and the index byte for byte,
// the other declarations untouched, the facade reading the old state; or dropped after success
// in one step that a failed or interrupted deletion never undoes, at once or at the next start.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <functional>
#include <unistd.h>
#include <utility>

#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/DonoProcesso.h"
#include "store/fabrica/FabricaKIRU.h"
#include "store/raiz/InstantaneoDeclaracao.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/ComESemFlock.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PartidaOutroPrograma.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/ProgramaSobreDados.h"
#include "tests/apoio/ProcessoTravando.h"
#include "tests/apoio/TravaRecusada.h"
#include "tests/apoio/TravaComoNFS.h"
#include "tests/apoio/TravaTomada.h"

namespace {

const std::string A = "11144477735";
const std::string B = "52998224725";

// The names in the data folder (not below).
std::set<std::string> NomesDados(const std::string& dados)
{
    std::set<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(dados)) nomes.insert(entrada.path().filename().string());
    return nomes;
}

class Instantaneo : public ProgramaSobreDados {
protected:
    // A change of A under way: A kept aside, then deleted and made again with another good. The
    // guard puts the old A back or drops it.
    std::unique_ptr<IGuardaDeclaracao> AlterarA()
    {
        std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
        EXPECT_TRUE(std::filesystem::is_directory(pasta.Dados() + A + ".anterior"));
        fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
        Criar(A);
        IncluirBem(A, "TERRENO");
        return guarda;
    }

    // A change of A run to its end: confirmed, or put back.
    void MudarA(bool sucesso)
    {
        std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
        if (sucesso)
            guarda->Confirmar();
        else
            guarda->Repor();
    }


    // A with a good "CASA" (and B, with `comB`) on the disk and no store: the data folder
    // copied to the folder returned.
    std::string Base(bool comB = false)
    {
        Criar(A);
        IncluirBem(A, "CASA");
        if (comB) Criar(B);
        fachada->LimparCaches(0);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        const std::string base = pasta.Inicial() + "/base";
        std::filesystem::copy(pasta.Dados(), base, std::filesystem::copy_options::recursive);
        return base;
    }

    // A new store over the data folder as it was copied to `base`.
    void VoltarA(const std::string& base)
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        std::filesystem::remove_all(pasta.Dados());
        std::filesystem::copy(base, pasta.Dados(), std::filesystem::copy_options::recursive);
        fachada = FabricaKIRU::ObterFachada();
    }

    // After a new start, A and B are listed and whole, A with `bem`, and nothing else is left
    // in the data folder.
    void InteirasAoReiniciar(const std::string& bem)
    {
        Reiniciar();
        EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
        EXPECT_EQ(PrimeiroBem(A), bem);
        EXPECT_EQ(NomesDados(pasta.Dados()), (std::set<std::string>{A, B, "declaracoes.xml"}));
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
};

// With flock and where the file system refuses it.
class InstantaneoFlock : public ComESemFlock<Instantaneo> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, InstantaneoFlock, InstantaneoFlock::Valores(), InstantaneoFlock::Rotulo);

TEST_F(Instantaneo, DeclaracaoAlteradaVoltaComoEraEAsOutrasFicam)
{
    Criar(A);
    IncluirBem(A, "CASA");
    Criar(B);
    IncluirBem(B, "CARRO");
    fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(A), Ordem::Documento); // A's documents in memory
    const auto antes = Disco();

    std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
    ASSERT_TRUE(guarda);
    ASSERT_NE(Disco(), antes);

    guarda->Repor();
    fachada->LimparCaches(0);
    EXPECT_EQ(Disco(), antes);
    EXPECT_EQ(PrimeiroBem(A), "CASA");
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
    AlterarA()->Confirmar();
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
    fachada->LimparCaches(0);
    EXPECT_EQ(PrimeiroBem(A), "TERRENO");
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
    std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
    {
        const ChamadasSistema anteriores = SistemaArquivos();
        SistemaArquivos().remover = RemoverFalha;
        guarda->Confirmar();
        SistemaArquivos() = anteriores;
    }
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
    EXPECT_TRUE(std::filesystem::exists(pasta.Dados() + A + ".descarte"));
    // The next start drops what was left and keeps the change.
    Reiniciar();
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".descarte"));
    EXPECT_EQ(PrimeiroBem(A), "TERRENO");
}

TEST_F(Instantaneo, NaPartidaSoUmaCopiaComDonoOuDeclaracaoVolta)
{
    namespace fs = std::filesystem;
    Criar(A);
    IncluirBem(A, "CASA");
    Criar(B);
    IncluirBem(B, "CARRO");
    // B: a change that stopped after success, its old copy under a discard name.
    fs::copy(pasta.Dados() + B, pasta.Dados() + B + ".descarte", fs::copy_options::recursive);
    IncluirBem(A, "TERRENO");
    IncluirBem(B, "MOTO");
    fachada->LimparCaches(0);
    // A: files straight in the kept folder, no owner, no declaration folder, no marker: nothing
    // this program writes. It is left as it is, never deleted.
    fs::copy(pasta.Dados() + A, pasta.Dados() + A + ".anterior", fs::copy_options::recursive);
    fs::remove(pasta.Dados() + A + ".anterior/GC" + A + ".xml");
    const std::string deA = pasta.Ler(A + "/DEC" + A + ".xml");
    Reiniciar();
    EXPECT_TRUE(fs::exists(pasta.Dados() + A + ".anterior/DEC" + A + ".xml"));
    EXPECT_EQ(pasta.Ler(A + "/DEC" + A + ".xml"), deA);
    EXPECT_FALSE(fs::exists(pasta.Dados() + B + ".descarte"));
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
    EXPECT_NE(pasta.Ler(B + "/DEC" + B + ".xml").find("MOTO"), std::string::npos);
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
// target while the change runs, whether it succeeds or fails; a discard name that is a link
// goes as a link.
TEST_P(InstantaneoFlock, PastaQueEhVinculoNaoGuardaMarcaForaDosDados)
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
        : anteriores_(SistemaArquivos())
    {
        Alvo() = alvo;
        Origem() = origem;
        Depois() = depois;
        Antes() = std::move(antes);
        Contagem() = 0;
        SistemaArquivos().renomear = Renomear;
    }
    ~AntesDeRenomear() { SistemaArquivos() = anteriores_; }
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
    ChamadasSistema anteriores_;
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
                EXPECT_EQ(PartidaDeOutroPrograma(), 0);
                EXPECT_EQ(temporarios(), 1);
                EXPECT_TRUE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
                FabricaKIRU::ArrumarPartida();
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
        EXPECT_EQ(PrimeiroBem(A), sucesso ? "TERRENO" : "CASA");
        EXPECT_EQ(fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(B), Ordem::Documento)->Quantidade(), 1);
        EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
        fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
        fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(B));
    }
}

namespace {

// A change of A in a child process (its own store), paused after `passos` steps until the
// object goes: 1 kept aside, 2 A deleted, 3 the new A written. The child then puts A back.
class AlteracaoEmFilho {
public:
    AlteracaoEmFilho(int passos)
    {
        int pronto[2];
        if (::pipe(pronto) != 0 || ::pipe(fim_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pronto[0]);
            ::close(fim_[1]);
            FachadaKIRU::LiberarInstancia();
            auto f = FabricaKIRU::ObterFachada();
            std::unique_ptr<IGuardaDeclaracao> guarda = f->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
            if (passos >= 2) f->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
            if (passos >= 3) {
                IdDeclaracaoPtr id = DeclaracaoDisco::Chave(A);
                f->RecuperarDeclaracao(id);
                f->SalvarDeclaracao(id);
            }
            const char c = 'p';
            if (::write(pronto[1], &c, 1) != 1) ::_exit(2);
            char fim;
            if (::read(fim_[0], &fim, 1) < 0) ::_exit(3);
            guarda->Repor();
            ::_exit(0);
        }
        ::close(pronto[1]);
        ::close(fim_[0]);
        char c = 0;
        pronto_ = ::read(pronto[0], &c, 1) == 1;
        ::close(pronto[0]);
    }
    ~AlteracaoEmFilho() { Terminar(); }
    bool Pronta() const { return pronto_; }
    // Lets the child put A back and end; its exit status.
    int Terminar()
    {
        if (pid_ <= 0) return estado_;
        ::close(fim_[1]);
        ::waitpid(pid_, &estado_, 0);
        pid_ = -1;
        return estado_;
    }

private:
    pid_t pid_ = -1;
    int fim_[2] = {-1, -1};
    bool pronto_ = false;
    int estado_ = -1;
};

// "pid.start" of a process that has ended.
std::string DonoEncerrado()
{
    const pid_t filho = ::fork();
    if (filho == 0) ::_exit(0);
    ::waitpid(filho, nullptr, 0);
    return std::to_string(filho) + ".1\n";
}

// Whether a file call acts on a kept state, a staging or a discard folder.
bool DaGuarda(const ChamadasArquivo::Chamada& chamada)
{
    for (const char* nome : {".anterior", ".preparo", ".descarte"})
        if (chamada.alvo.find(nome) != std::string::npos) return true;
    return false;
}


}  // namespace

// A kept state that is no longer the change's own (another process put A back meanwhile, and a
// running program has since kept A aside for its own change): neither the roll-back nor the
// confirmation deletes anything, neither the A that is there nor the other program's kept
// state, which its change then puts back.
TEST_F(Instantaneo, AlteracaoCujaCopiaNaoEhMaisSuaNaoApagaNada)
{
    namespace fs = std::filesystem;
    Criar(A);
    IncluirBem(A, "CASA");
    const std::string copia = pasta.Inicial() + "/copia";
    fs::copy(pasta.Dados() + A, copia, fs::copy_options::recursive);
    for (const bool confirmar : {false, true}) {
        SCOPED_TRACE(confirmar ? "confirmação" : "reposição");
        fachada->LimparCaches(0);
        std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
        fachada->LimparCaches(0);
        // Someone else puts the old A back, then another program keeps it aside.
        fs::remove_all(pasta.Dados() + A + ".anterior");
        fs::remove_all(pasta.Dados() + A);
        fs::copy(copia, pasta.Dados() + A, fs::copy_options::recursive);
        {
            AlteracaoEmFilho outra(1);
            ASSERT_TRUE(outra.Pronta());
            const auto antes = Disco();
            const auto nomes = NomesDados(pasta.Dados());
            if (confirmar)
                EXPECT_THROW(guarda->Confirmar(), ERepositorioXMLError);
            else
                EXPECT_THROW(guarda->Repor(), ERepositorioXMLError);
            guarda.reset();
            EXPECT_EQ(Disco(), antes);
            EXPECT_EQ(NomesDados(pasta.Dados()), nomes);
            EXPECT_EQ(outra.Terminar(), 0);
        }
        ASSERT_TRUE(fs::exists(pasta.Dados() + A + "/DEC" + A + ".xml"));
        EXPECT_FALSE(fs::exists(pasta.Dados() + A + ".anterior"));
        Reiniciar();
        EXPECT_EQ(PrimeiroBem(A), "CASA");
    }
}

// While another program's change holds A aside, this program may not open, create, delete or
// keep aside A: each says so, and nothing of the change is touched.
TEST_F(Instantaneo, OutroProgramaAlterandoRecusaAbrirCriarExcluirERestaurar)
{
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    const std::string texto = "está sendo alterada por outro programa aberto";
    struct Caso {
        const char* nome;
        int passos;
        std::function<void()> acao;
    };
    const Caso casos[] = {
        {"abrir", 3, [&] { fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(A)); }},
        {"criar", 2, [&] { Criar(A); }},
        {"excluir", 3, [&] { fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A)); }},
        {"restaurar", 3, [&] { fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A)); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        fachada = FabricaKIRU::ObterFachada();
        AlteracaoEmFilho outra(caso.passos);
        ASSERT_TRUE(outra.Pronta());
        const auto antes = Disco();
        EXPECT_NE(DeclaracaoDisco::Mensagem(caso.acao).find(texto), std::string::npos);
        EXPECT_EQ(InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A)), InstantaneoDeclaracao::Guarda::EmAndamento);
        EXPECT_EQ(Disco(), antes);
        EXPECT_EQ(outra.Terminar(), 0);
        EXPECT_EQ(InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A)), InstantaneoDeclaracao::Guarda::Nenhuma);
        ASSERT_FALSE(HasFailure());
    }
    Reiniciar();
    EXPECT_EQ(PrimeiroBem(A), "CASA");
}

// Each state a kept state (or a staging or discard folder) can be left in, with its owner
// running, ended, or running but named as another process (an owner in another PID namespace):
// a start leaves a running owner's alone, and settles an ended one's to the old declaration,
// whole and listed. Where the file system refuses flock too, with the owner that the owner file
// names (an owner named as another process is then taken for that process).
TEST_F(Instantaneo, TabelaDeEstadosPorDono)
{
    namespace fs = std::filesystem;
    const std::string base = Base();
    const std::string dados = pasta.Dados();
    const auto inicial = Disco();
    const auto nomesIniciais = NomesDados(dados);
    const std::string g = dados + A + ".anterior";
    const auto velha = [&](const std::string& para) { fs::copy(base + "/" + A, para, fs::copy_options::recursive); };
    const auto nova = [&] { pasta.Gravar(A + "/DEC" + A + ".xml", "nova"); };
    struct Estado {
        const char* nome;
        std::string dono;  // the owner file, "" when none
        std::function<void()> montar;  // from the data folder without A
        bool semMudanca;   // an ended owner's stays too
    };
    const Estado estados[] = {
        {"completa", g + "/dono", [&] { fs::create_directory(g); velha(g + "/declaracao"); pasta.Gravar(A + ".anterior/guarda-completa", ""); nova(); }, false},
        {"sem marca", g + "/dono", [&] { fs::create_directory(g); velha(g + "/declaracao"); }, false},
        {"sem marca, algo em A", g + "/dono", [&] { fs::create_directory(g); velha(g + "/declaracao"); nova(); }, true},
        {"só a marca", g + "/dono", [&] { fs::create_directory(g); pasta.Gravar(A + ".anterior/guarda-completa", ""); velha(dados + A); }, false},
        {"só o dono", g + "/dono", [&] { fs::create_directory(g); velha(dados + A); }, false},
        {"preparo", dados + A + ".preparo1/dono", [&] { fs::create_directory(dados + A + ".preparo1"); velha(dados + A); }, false},
        {"preparo, dono novo", dados + A + ".preparo1/dono.1.2", [&] { fs::create_directory(dados + A + ".preparo1"); velha(dados + A); }, false},
        {"preparo, algo do usuário", dados + A + ".preparo1/dono", [&] { pasta.Gravar(A + ".preparo1/notas.txt", "x"); velha(dados + A); }, true},
        {"descarte", dados + A + ".descarte3/dono", [&] { fs::create_directory(dados + A + ".descarte3"); velha(dados + A + ".descarte3/declaracao"); velha(dados + A); }, false},
        {"sem dono", "", [&] { fs::create_directory(g); velha(g + "/declaracao"); pasta.Gravar(A + ".anterior/guarda-completa", ""); nova(); }, false},
        {"dono que é pasta", "", [&] { fs::create_directories(g + "/dono"); velha(g + "/declaracao"); pasta.Gravar(A + ".anterior/guarda-completa", ""); nova(); }, false},
        {"vazia", "", [&] { fs::create_directory(g); velha(dados + A); }, false},
        {"sem dono, sobras", "", [&] { fs::create_directories(g + "/pasta"); pasta.Gravar(A + ".anterior/guarda-completa.tmp1.2-1", ""); pasta.Gravar(A + ".anterior/x.tmp1.2-1", "x"); velha(dados + A); }, false},
    };
    enum class Dono { Vivo, OutroNome, Encerrado, Vazio, Lixo, CRLF, SoPid };
    for (const bool flock : {true, false}) {
        for (const Estado& estado : estados) {
            for (Dono dono : {Dono::Vivo, Dono::OutroNome, Dono::Encerrado, Dono::Vazio, Dono::Lixo, Dono::CRLF, Dono::SoPid}) {
                if (estado.dono.empty() && dono != Dono::Encerrado) continue;
                // Without flock only what the owner file names tells: the owner named as another
                // process (the name "dono.1.2" too) is that process.
                if (!flock && (dono == Dono::OutroNome || (dono == Dono::Vivo && estado.dono.find("/dono.") != std::string::npos)))
                    continue;
                SCOPED_TRACE(std::string(flock ? "" : "sem flock, ") + estado.nome + ", dono " + std::to_string(static_cast<int>(dono)));
                fs::remove_all(dados);
                fs::copy(base, dados, fs::copy_options::recursive);
                fs::remove_all(dados + A);
                estado.montar();
                const bool guarda = estado.dono.rfind(g + "/", 0) == 0 || std::string(estado.nome) == "sem dono" ||
                                    std::string(estado.nome) == "dono que é pasta" || std::string(estado.nome) == "sem dono, sobras";
                std::unique_ptr<ProcessoTravando> vivo;
                if (!estado.dono.empty()) {
                    const std::string conteudo = dono == Dono::Vazio ? "" : dono == Dono::Lixo ? "lixo\n" : dono == Dono::CRLF ? "123.456\r\n"
                                                 : dono == Dono::SoPid ? "1\n" : DonoEncerrado();
                    std::ofstream(estado.dono) << conteudo;
                    if (dono == Dono::Vivo || dono == Dono::OutroNome) {
                        vivo = std::make_unique<ProcessoTravando>(
                            std::vector<std::string>{estado.dono},
                            dono == Dono::Vivo ? ProcessoTravando::Modo::Assinar : ProcessoTravando::Modo::Tomar);
                        ASSERT_FALSE(HasFailure()) << "the owner file is not locked";
                    }
                }
                const auto montado = Disco();
                const auto nomesMontados = NomesDados(dados);
                std::optional<TravaRecusada> semFlock;
                if (!flock) semFlock.emplace();
                if (vivo) {
                    if (guarda) {
                        EXPECT_EQ(InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A)), InstantaneoDeclaracao::Guarda::EmAndamento);
                    }
                    FabricaKIRU::ArrumarPartida();
                    EXPECT_EQ(Disco(), montado);
                    EXPECT_EQ(NomesDados(dados), nomesMontados);
                    vivo->Terminar();
                }
                if (guarda) {
                    // What stands at A before the marker is not the change's: no start puts A back.
                    EXPECT_EQ(InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A)),
                              estado.semMudanca ? InstantaneoDeclaracao::Guarda::Bloqueada : InstantaneoDeclaracao::Guarda::Parada);
                }
                FabricaKIRU::ArrumarPartida();
                if (estado.semMudanca) {
                    EXPECT_EQ(Disco(), montado);
                    EXPECT_EQ(NomesDados(dados), nomesMontados);
                } else {
                    EXPECT_EQ(Disco(), inicial);
                    EXPECT_EQ(NomesDados(dados), nomesIniciais);
                    fachada = FabricaKIRU::ObterFachada();
                    EXPECT_EQ(PrimeiroBem(A), "CASA");
                    fachada.reset();
                    FachadaKIRU::LiberarInstancia();
                }
                ASSERT_FALSE(HasFailure());
            }
        }
    }
}

// The roll-back cannot remove the marker: it stops there, the declaration back in place, and a
// later start finishes the put-back without touching the declaration.
TEST_F(Instantaneo, ReposicaoQueNaoRemoveAMarcaNaoApagaADeclaracao)
{
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
    {
        const ChamadasSistema anteriores = SistemaArquivos();
        SistemaArquivos().remover = [](const char* caminho) {
            const std::string nome = caminho;
            if (nome.size() >= 15 && nome.compare(nome.size() - 15, 15, "guarda-completa") == 0) {
                errno = EIO;
                return -1;
            }
            return ::remove(caminho);
        };
        EXPECT_THROW(guarda->Repor(), ERepositorioXMLError);
        guarda.reset();
        SistemaArquivos() = anteriores;
    }
    FabricaKIRU::ArrumarPartida();
    EXPECT_TRUE(pasta.Existe(A + "/DEC" + A + ".xml"));
    EXPECT_FALSE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
    Reiniciar();
    EXPECT_EQ(PrimeiroBem(A), "CASA");
}

// A link at the declaration's name that leads nowhere: a change that fails puts the same link
// back; it never deletes what it did not write.
TEST_F(Instantaneo, VinculoPendenteSobreviveAUmaRestauracaoQueFalha)
{
    namespace fs = std::filesystem;
    const std::string alvo = pasta.Inicial() + "/nao-existe";
    fs::create_directory_symlink(alvo, pasta.Dados() + A);
    std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
    EXPECT_FALSE(fs::exists(fs::symlink_status(pasta.Dados() + A)));
    Criar(A);
    IncluirBem(A, "TERRENO");
    guarda->Repor();
    ASSERT_TRUE(fs::is_symlink(pasta.Dados() + A));
    EXPECT_EQ(fs::read_symlink(pasta.Dados() + A), alvo);
    EXPECT_FALSE(fs::exists(fs::symlink_status(pasta.Dados() + A + ".anterior")));
}

// Another program starts (without the single-instance lock) at every file call of a change, in
// its window before the owner is in place too: the change ends as it means to, with the new
// declaration whole or the old one back, never deleted nor hidden. Also where the file system
// refuses flock.
TEST_P(InstantaneoFlock, PartidaDeOutroProgramaEmCadaPassoDaAlteracao)
{
    Criar(A);
    IncluirBem(A, "CASA");
    Criar(B);
    fachada->LimparCaches(0);
    const std::string base = pasta.Inicial() + "/base";
    std::filesystem::copy(pasta.Dados(), base, std::filesystem::copy_options::recursive);
    for (const bool sucesso : {true, false}) {
        // The calls on the kept state, its staging and discard names (the writes of the
        // declaration's own files are not the protocol's).
        std::vector<int> pontos;
        VoltarA(base);
        {
            ChamadasArquivo contar;
            MudarA(sucesso);
            for (size_t i = 0; i < ChamadasArquivo::Registro().size(); ++i)
                if (DaGuarda(ChamadasArquivo::Registro()[i])) pontos.push_back(static_cast<int>(i));
        }
        ASSERT_GT(pontos.size(), 8u);
        for (int qual : pontos) {
            SCOPED_TRACE(std::string(sucesso ? "sucesso" : "falha") +
                         ", partida na chamada " + ChamadasArquivo::Descrever(qual));
            VoltarA(base);
            {
                ChamadasArquivo pausa(qual, PartidaDeOutroPrograma);
                EXPECT_NO_THROW(MudarA(sucesso));
            }
            InteirasAoReiniciar(sucesso ? "TERRENO" : "CASA");
            ASSERT_FALSE(HasFailure());
        }
    }
}

// A program killed in the middle of a restore leaves A aside. Any start puts A back once the
// program has ended, and only one does: a second start at each step of the first one's
// put-back (made to wait there) changes nothing once the first holds the kept state.
TEST_P(InstantaneoFlock, CopiaDeProgramaQueTerminouVoltaSemATravaUmaVezSo)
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
            std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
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
    mudancaInterrompida();
    int chamadas = 0;
    {
        ChamadasArquivo contar;
        EXPECT_EQ(InstantaneoDeclaracao::ArrumarPendentes(), 1);
        chamadas = ChamadasArquivo::Feitas();
    }
    comoAntes();
    ASSERT_GT(chamadas, 4);
    for (int qual = 0; qual < chamadas; ++qual) {
        SCOPED_TRACE("segunda partida na chamada " + std::to_string(qual));
        mudancaInterrompida();
        ASSERT_FALSE(HasFailure());
        int segunda = -1;
        bool intocado = false;
        int primeira = 0;
        {
            ChamadasArquivo pausa(qual, [&] {
                const auto agora = Disco();
                const pid_t partida = ::fork();
                if (partida == 0) ::_exit(InstantaneoDeclaracao::ArrumarPendentes());
                int estado = 0;
                ::waitpid(partida, &estado, 0);
                segunda = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
                intocado = Disco() == agora;  // an empty folder may go
            });
            primeira = InstantaneoDeclaracao::ArrumarPendentes();
        }
        ASSERT_GE(segunda, 0);
        EXPECT_EQ(primeira + segunda, 1);
        if (segunda == 0) {
            EXPECT_TRUE(intocado);
        }
        comoAntes();
        ASSERT_FALSE(HasFailure());
    }
}

// A restore over a declaration folder that is a link, killed at each of its file calls: the
// link's target never holds anything the program wrote, and the next start brings the link back.
TEST_P(InstantaneoFlock, PastaQueEhVinculoNadaRecebeMesmoComOProgramaMorto)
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

namespace {

// Removes every owner file of A's kept state, staging and discard folders, as a user cleaning
// the data folder would.
void ApagarDonos(const std::string& dados)
{
    for (const auto& pasta : std::filesystem::directory_iterator(dados)) {
        const std::string nome = pasta.path().filename().string();
        if (nome.rfind(A + ".", 0) != 0 || !pasta.is_directory()) continue;
        for (const auto& arquivo : std::filesystem::directory_iterator(pasta.path()))
            if (arquivo.path().filename().string().rfind("dono", 0) == 0) std::filesystem::remove(arquivo.path());
    }
}

// The number of the first call recorded that reads `linha` (ChamadasArquivo::Linha from the
// data folder `dados`); -1 when none does.
int Chamada(const std::string& linha, const std::string& dados)
{
    const auto& registro = ChamadasArquivo::Registro();
    for (size_t i = 0; i < registro.size(); ++i)
        if (ChamadasArquivo::Linha(registro[i], dados) == linha) return static_cast<int>(i);
    return -1;
}

// The calls recorded that change the disk or may fail on their own: a sync, a close or a write
// of a file open for writing ends as the next of these calls does.
std::vector<int> PontosQueMudam()
{
    std::vector<int> pontos;
    const auto& registro = ChamadasArquivo::Registro();
    for (size_t i = 0; i < registro.size(); ++i) {
        const std::string& tipo = registro[i].tipo;
        if (!registro[i].pasta && tipo != "sincronizar" && tipo != "fechar" && tipo != "escrever")
            pontos.push_back(static_cast<int>(i));
    }
    return pontos;
}

}  // namespace

// A start puts back the kept state of a program killed in a restore, with the leftover of a
// write of its marker and something else in it; one of the start's file calls fails, or the
// start is killed there.
// The next start finds A as it was, whatever call it was. Also where the file system refuses
// flock, and where the owner file was deleted, so that the start adopts the kept state.
TEST_P(InstantaneoFlock, DevolucaoCortadaTerminaNaProximaPartida)
{
    const std::string base = Base(true);
    const auto interromper = [&](bool semDono) {
        std::filesystem::remove_all(pasta.Dados());
        std::filesystem::copy(base, pasta.Dados(), std::filesystem::copy_options::recursive);
        const pid_t mudanca = ::fork();
        if (mudanca == 0) {
            fachada = FabricaKIRU::ObterFachada();
            std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
            ::_exit(guarda ? 0 : 1);
        }
        int estado = -1;
        ASSERT_EQ(::waitpid(mudanca, &estado, 0), mudanca);
        ASSERT_EQ(estado, 0);
        std::string dono = DonoEncerrado();
        dono.pop_back();
        pasta.Gravar(A + ".anterior/guarda-completa.tmp" + dono + "-1", "");
        pasta.Gravar(A + ".anterior/outra/sobra", "");
        if (semDono) ApagarDonos(pasta.Dados());
    };
    for (const bool semDono : {false, true}) {
        interromper(semDono);
        std::vector<int> pontos;
        {
            ChamadasArquivo contar;
            EXPECT_EQ(InstantaneoDeclaracao::ArrumarPendentes(), 1);
            pontos = PontosQueMudam();
        }
        ASSERT_GT(pontos.size(), 8u);
        for (const bool morte : {false, true}) {
            for (int qual : pontos) {
                SCOPED_TRACE(std::string(semDono ? "adotada, " : "") +
                             (morte ? "morta" : "falha") + " na chamada " + ChamadasArquivo::Descrever(qual));
                interromper(semDono);
                ASSERT_FALSE(HasFailure());
                if (morte) {
                    const pid_t partida = ::fork();
                    if (partida == 0) {
                        ChamadasArquivo morrer(qual, EIO, true);
                        InstantaneoDeclaracao::ArrumarPendentes();
                        ::_exit(0);
                    }
                    ASSERT_EQ(::waitpid(partida, nullptr, 0), partida);
                } else {
                    ChamadasArquivo falha(qual);
                    InstantaneoDeclaracao::ArrumarPendentes();
                }
                InteirasAoReiniciar("CASA");
                fachada.reset();
                FachadaKIRU::LiberarInstancia();
                ASSERT_FALSE(HasFailure());
            }
        }
    }
}

// A kept state whose owner file a user deleted while its change writes A (a save's temporary
// file held under A): a start leaves all of it; the change then finds its kept state gone and
// neither confirms nor deletes anything; the next start brings the old A back.
TEST_F(Instantaneo, PartidaDeixaGravacaoEmAndamentoDeUmaCopiaSemDono)
{
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
    fachada->LimparCaches(0);
    ApagarDonos(pasta.Dados());
    {
        ProcessoTravando gravando({pasta.Dados() + A + "/DEC" + A + ".xml.tmp1.2-1"});
        ASSERT_FALSE(HasFailure());
        const auto antes = Disco();
        const auto nomes = NomesDados(pasta.Dados());
        EXPECT_EQ(PartidaDeOutroPrograma(), 0);
        EXPECT_EQ(Disco(), antes);
        EXPECT_EQ(NomesDados(pasta.Dados()), nomes);
        EXPECT_THROW(IncluirBem(A, "MOTO"), ERepositorioXMLError);
        EXPECT_THROW(guarda->Confirmar(), ERepositorioXMLError);
        EXPECT_THROW(guarda->Repor(), ERepositorioXMLError);
        guarda.reset();
        EXPECT_EQ(Disco(), antes);
        EXPECT_EQ(NomesDados(pasta.Dados()), nomes);
    }
    Reiniciar();
    EXPECT_EQ(PrimeiroBem(A), "CASA");
    EXPECT_EQ(NomesDados(pasta.Dados()), (std::set<std::string>{A, "declaracoes.xml"}));
}

// The owner file deleted just before each file call of a change: the change goes on only while
// its kept state is its own, and after the next start A is whole, new when the change said it
// succeeded, old otherwise.
TEST_P(InstantaneoFlock, DonoApagadoEmCadaChamadaDaAlteracao)
{
    Criar(A);
    IncluirBem(A, "CASA");
    Criar(B);
    fachada->LimparCaches(0);
    // What the user is told: whether the change succeeded.
    const auto mudar = [&](bool sucesso) {
        std::unique_ptr<IGuardaDeclaracao> guarda;
        try {
            guarda = AlterarA();
            if (!sucesso) throw ERepositorioXMLError("falha");
            guarda->Confirmar();
            return true;
        } catch (const std::exception&) {
            fachada->LimparCaches(0);
            try {
                if (guarda) guarda->Repor();
            } catch (const std::exception&) {
            }
            return false;
        }
    };
    const std::string base = pasta.Inicial() + "/base";
    std::filesystem::copy(pasta.Dados(), base, std::filesystem::copy_options::recursive);
    for (const bool sucesso : {true, false}) {
        std::vector<int> pontos;
        {
            ChamadasArquivo contar;
            EXPECT_EQ(mudar(sucesso), sucesso);
            pontos = PontosQueMudam();
        }
        ASSERT_GT(pontos.size(), 10u);
        for (int qual : pontos) {
            SCOPED_TRACE(std::string(sucesso ? "sucesso" : "falha") + ", dono apagado na chamada " +
                         ChamadasArquivo::Descrever(qual));
            VoltarA(base);
            bool sucedeu = false;
            {
                ChamadasArquivo apagar(qual, [&] { ApagarDonos(pasta.Dados()); });
                sucedeu = mudar(sucesso);
            }
            EXPECT_TRUE(sucesso || !sucedeu);
            InteirasAoReiniciar(sucedeu ? "TERRENO" : "CASA");
            ASSERT_FALSE(HasFailure());
        }
    }
}

// The owner file deleted once the kept state is in place, before A moves in: the change moves
// nothing and fails; the next start removes the empty kept state.
TEST_F(Instantaneo, DonoApagadoAntesDeGuardarNadaMuda)
{
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    const std::string mover = "renomear " + A + " " + A + ".anterior/declaracao";
    int qual = -1;
    {
        ChamadasArquivo contar;
        fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A))->Repor();
        qual = Chamada(mover, pasta.Dados());
    }
    ASSERT_GT(qual, 0);
    const auto antes = Disco();
    {
        // At the call before the move (the kept state is in place by then).
        ChamadasArquivo apagar(qual - 1, [&] { ApagarDonos(pasta.Dados()); });
        EXPECT_THROW(fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A)), ERepositorioXMLError);
    }
    EXPECT_EQ(Disco(), antes);
    Reiniciar();
    EXPECT_EQ(PrimeiroBem(A), "CASA");
    EXPECT_EQ(NomesDados(pasta.Dados()), (std::set<std::string>{A, "declaracoes.xml"}));
}

// Two starts adopt one kept state without owner: the other one's owner file, held, is put in
// place just before this start puts its own there. This start leaves everything to it.
TEST_P(InstantaneoFlock, AdocaoNaoSubstituiODonoDeOutraPartida)
{
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    const std::string g = pasta.Dados() + A + ".anterior";
    const auto semDono = [&] {
        const pid_t mudanca = ::fork();
        if (mudanca == 0) {
            std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
            ::_exit(guarda ? 0 : 1);
        }
        ASSERT_EQ(::waitpid(mudanca, nullptr, 0), mudanca);
        ASSERT_TRUE(std::filesystem::remove(g + "/dono"));
    };
    semDono();
    // The call that puts the adopter's owner file in place.
    const std::string colocar = "renomear " + A + ".anterior/dono.novo " + A + ".anterior/dono";
    int qual = -1;
    {
        ChamadasArquivo contar;
        EXPECT_EQ(InstantaneoDeclaracao::ArrumarPendentes(), 1);
        qual = Chamada(colocar, pasta.Dados());
    }
    ASSERT_GE(qual, 0);
    semDono();
    std::unique_ptr<ProcessoTravando> outra;
    std::map<std::string, std::string> antes;
    {
        ChamadasArquivo pausa(qual, [&] {
            outra = std::make_unique<ProcessoTravando>(std::vector<std::string>{g + "/dono"}, ProcessoTravando::Modo::Assinar);
            antes = Disco();
        });
        EXPECT_EQ(InstantaneoDeclaracao::ArrumarPendentes(), 0);
    }
    ASSERT_TRUE(outra);
    // All as it was, but for the owner file this start was making.
    std::erase_if(antes, [](const auto& arquivo) { return arquivo.first.find("/dono.") != std::string::npos; });
    EXPECT_EQ(Disco(), antes);
    EXPECT_TRUE(TravaTomada(g + "/dono", TravaArquivo::Nomeado::PeloConteudo()));
    outra->Terminar();
    Reiniciar();
    EXPECT_EQ(PrimeiroBem(A), "CASA");
    EXPECT_FALSE(std::filesystem::exists(g));
}

// The states no start settles: the CPF is refused with a message that names the folder to look
// at (not a restart), and a start leaves them as they are.
TEST_F(Instantaneo, CopiaQueNenhumaPartidaResolveDizQualPastaVer)
{
    namespace fs = std::filesystem;
    const std::string base = Base();
    const std::string dados = pasta.Dados();
    const std::string g = dados + A + ".anterior";
    const auto guardada = [&] {
        fs::create_directory(g);
        fs::rename(dados + A, g + "/declaracao");
    };
    struct Caso {
        const char* nome;
        std::function<void()> montar;
        bool travaRecusada = false;
    };
    const Caso casos[] = {
        {"um arquivo", [&] { pasta.Gravar(A + ".anterior", "x"); }},
        {"dono que é vínculo", [&] { guardada(); fs::create_symlink("/dev/null", g + "/dono"); }},
        {"dono que é FIFO", [&] { guardada(); ::mkfifo((g + "/dono").c_str(), 0600); }},
        {"dono que é pasta com algo", [&] { guardada(); pasta.Gravar(A + ".anterior/dono/x", "x"); }},
        {"trava que não se sabe", [&] { guardada(); pasta.Gravar(A + ".anterior/dono", DonoEncerrado()); }, true},
        {"sem marca, algo em A", [&] { guardada(); pasta.Gravar(A + ".anterior/dono", DonoEncerrado()); pasta.Gravar(A + "/x", "x"); }},
        {"sem declaração, pasta com algo", [&] { pasta.Gravar(A + ".anterior/outra/x", "x"); }},
        {"sem declaração, arquivo alheio", [&] { pasta.Gravar(A + ".anterior/notas.txt", "x"); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        fs::remove_all(dados);
        fs::copy(base, dados, fs::copy_options::recursive);
        caso.montar();
        const auto antes = Disco();
        const auto nomes = NomesDados(dados);
        std::unique_ptr<TravaRecusada> recusada;
        if (caso.travaRecusada) recusada = std::make_unique<TravaRecusada>(EIO);
        EXPECT_EQ(InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A)), InstantaneoDeclaracao::Guarda::Bloqueada);
        FabricaKIRU::ArrumarPartida();
        EXPECT_EQ(Disco(), antes);
        EXPECT_EQ(NomesDados(dados), nomes);
        fachada = FabricaKIRU::ObterFachada();
        const std::string mensagem = DeclaracaoDisco::Mensagem([&] { fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(A)); });
        EXPECT_NE(mensagem.find(g), std::string::npos) << mensagem;
        EXPECT_EQ(mensagem.find("Feche o programa"), std::string::npos) << mensagem;
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        ASSERT_FALSE(HasFailure());
    }
}

// Where locks behave as on NFS (an exclusive lock needs a descriptor open for writing, and locks
// belong to the process): while a change runs, its own process finds its kept state in progress
// without letting the owner's lock go, so another program's start leaves it; a change killed
// before success is put back by the next start.
TEST_F(Instantaneo, ComoNoNFSACopiaSeResolvePelaTrava)
{
    TravaComoNFS nfs;
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    const auto antes = Disco();
    {
        std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
        ASSERT_TRUE(guarda);
        // (The owner file is never read here: this process would let its lock go.)
        for (int vez = 0; vez < 2; ++vez)
            EXPECT_EQ(InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A)), InstantaneoDeclaracao::Guarda::EmAndamento);
        EXPECT_EQ(PartidaDeOutroPrograma(), 0);
        EXPECT_TRUE(std::filesystem::exists(pasta.Dados() + A + ".anterior/guarda-completa"));
        EXPECT_NE(pasta.Ler(A + "/DEC" + A + ".xml").find("TERRENO"), std::string::npos);
        guarda->Repor();
    }
    fachada->LimparCaches(0);
    EXPECT_EQ(Disco(), antes);

    const pid_t filho = ::fork();
    if (filho == 0) {
        // The change made, never confirmed: the process ends without unwinding.
        std::unique_ptr<IGuardaDeclaracao> guarda = AlterarA();
        ::_exit(guarda ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    ASSERT_TRUE(std::filesystem::exists(pasta.Dados() + A + ".anterior"));
    Reiniciar();
    fachada->LimparCaches(0);
    EXPECT_EQ(Disco(), antes);
}

// A restore killed at each of its file calls, where the file system refuses flock as where it
// locks: the next start settles it alike, with A whole (new once the change had confirmed it,
// old otherwise) and nothing left aside.
TEST_P(InstantaneoFlock, AlteracaoMortaEmCadaChamadaSemFlockComoComEla)
{
    const std::string base = Base(true);
    const std::string confirmar = "renomear " + A + ".anterior " + A + ".descarte";
    for (const bool sucesso : {true, false}) {
        std::vector<int> pontos;
        int confirmada = -1;
        VoltarA(base);
        {
            ChamadasArquivo contar;
            MudarA(sucesso);
            pontos = PontosQueMudam();
            if (sucesso) confirmada = Chamada(confirmar, pasta.Dados());
        }
        ASSERT_GT(pontos.size(), 10u);
        ASSERT_TRUE(!sucesso || confirmada > 0);
        for (int qual : pontos) {
            SCOPED_TRACE(std::string(sucesso ? "sucesso" : "falha") +
                         ", morta na chamada " + ChamadasArquivo::Descrever(qual));
            VoltarA(base);
            const pid_t filho = ::fork();
            if (filho == 0) {
                ChamadasArquivo morrer(qual, EIO, true);
                MudarA(sucesso);
                ::_exit(0);
            }
            int estado = 0;
            ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
            EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);
            InteirasAoReiniciar(sucesso && qual > confirmada ? "TERRENO" : "CASA");
            ASSERT_FALSE(HasFailure());
        }
    }
}

namespace {

// While alive, a file call on the file at `caminho` fails with EIO: each lock of it (whether it
// is held cannot be told); or, given `antes`, the first open of a path that holds `caminho`,
// after `antes` runs, as another process would act at that moment.
class FalhaNoArquivo {
public:
    explicit FalhaNoArquivo(const std::string& caminho, std::function<void()> antes = nullptr)
        : anteriores_(SistemaArquivos())
    {
        Caminho() = caminho;
        Antes() = std::move(antes);
        if (Antes())
            SistemaArquivos().abrir = Abrir;
        else
            SistemaArquivos().travar = Travar;
    }
    ~FalhaNoArquivo() { SistemaArquivos() = anteriores_; }
    FalhaNoArquivo(const FalhaNoArquivo&) = delete;
    FalhaNoArquivo& operator=(const FalhaNoArquivo&) = delete;

private:
    static std::string& Caminho()
    {
        static std::string caminho;
        return caminho;
    }
    static std::function<void()>& Antes()
    {
        static std::function<void()> antes;
        return antes;
    }
    static int Travar(int fd, int operacao)
    {
        struct stat aberto {};
        struct stat nome {};
        if (::fstat(fd, &aberto) == 0 && ::lstat(Caminho().c_str(), &nome) == 0 && aberto.st_dev == nome.st_dev &&
            aberto.st_ino == nome.st_ino) {
            errno = EIO;
            return -1;
        }
        return ::flock(fd, operacao);
    }
    static int Abrir(const char* caminho, int flags, mode_t modo)
    {
        if (!Antes() || std::string(caminho).find(Caminho()) == std::string::npos) return ::open(caminho, flags, modo);
        std::exchange(Antes(), nullptr)();
        errno = EIO;
        return -1;
    }
    ChamadasSistema anteriores_;
};

}  // namespace

// A kept state whose owner has ended (or that has none) while a write may still run in A or in
// it: a file of A whose lock cannot be told, the marker's temporary file held; where the file
// system refuses flock, a save's temporary file, the change's own lock file or the marker's
// temporary file named by a running process. A start leaves all of it as it is, the owner file
// under its own name; once the write has ended, a start puts A back.
TEST_F(Instantaneo, PartidaDeixaACopiaEnquantoUmaGravacaoPodeCorrer)
{
    namespace fs = std::filesystem;
    const std::string base = Base();
    const std::string dados = pasta.Dados();
    const std::string g = dados + A + ".anterior";
    const std::string vivo = DonoProcesso::Proprio().Texto();
    std::string encerrado = DonoEncerrado();
    encerrado.pop_back();
    std::optional<FalhaNoArquivo> incerta;
    std::unique_ptr<ProcessoTravando> gravando;
    std::optional<TravaRecusada> semFlock;
    // Without flock: `nome`, below the data folder, named by a running process; its writer ends
    // leaving it behind.
    const auto semFlockDe = [&](const std::string& nome) {
        return std::pair<std::function<void()>, std::function<void()>>{
            [&, nome] {
                semFlock.emplace();
                pasta.Gravar(nome + vivo + "-1", "meio");
            },
            [&, nome] { fs::rename(dados + nome + vivo + "-1", dados + nome + encerrado + "-1"); }};
    };
    struct Caso {
        const char* nome;
        bool dono;  // an ended owner's, with the marker and the new A; else no owner and no marker
        std::pair<std::function<void()>, std::function<void()>> gravacao;  // begins, ends
    };
    const Caso casos[] = {
        {"trava que não se sabe em A", true, {[&] { incerta.emplace(dados + A + "/DEC" + A + ".xml"); }, [&] { incerta.reset(); }}},
        {"marca sendo gravada, sem dono", false,
         {[&] { gravando = std::make_unique<ProcessoTravando>(std::vector<std::string>{g + "/guarda-completa.tmp1.2-1"}); },
          [&] { gravando->Terminar(); }}},
        {"sem flock, gravação em A", true, semFlockDe(A + "/DEC" + A + ".xml.tmp")},
        {"sem flock, arquivo da alteração em A", true, semFlockDe(A + "/alteracao.tmp")},
        {"sem flock, marca sendo gravada, sem dono", false, semFlockDe(A + ".anterior/guarda-completa.tmp")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        fs::remove_all(dados);
        fs::copy(base, dados, fs::copy_options::recursive);
        const auto inicial = Disco();
        const auto nomesIniciais = NomesDados(dados);
        fs::create_directory(g);
        fs::rename(dados + A, g + "/declaracao");
        if (caso.dono) {
            pasta.Gravar(A + ".anterior/dono", DonoEncerrado());
            pasta.Gravar(A + ".anterior/guarda-completa", "");
            pasta.Gravar(A + "/DEC" + A + ".xml", "nova");
        }
        caso.gravacao.first();
        ASSERT_FALSE(HasFailure());
        const auto montado = Disco();
        const auto nomes = NomesDados(dados);
        FabricaKIRU::ArrumarPartida();
        EXPECT_EQ(Disco(), montado);
        EXPECT_EQ(NomesDados(dados), nomes);
        caso.gravacao.second();
        FabricaKIRU::ArrumarPartida();
        EXPECT_EQ(Disco(), inicial);
        EXPECT_EQ(NomesDados(dados), nomesIniciais);
        semFlock.reset();
        ASSERT_FALSE(HasFailure());
    }
}

// An adopting start at the moment a change whose owner file a user deleted locks its file in A
// (NaPasta), at each such moment of the change: the start puts the old A back, and the change
// finds its kept state gone and stops, writing nothing into the A put back.
TEST_P(InstantaneoFlock, AdocaoQuandoAAlteracaoTravaSeuArquivoEmA)
{
    const std::string base = Base(true);
    VoltarA(base);
    const std::string travar = "travar " + A + "/alteracao.tmp";
    std::vector<int> pontos;
    {
        ChamadasArquivo contar;
        AlterarA()->Repor();
        for (size_t i = 0; i < ChamadasArquivo::Registro().size(); ++i)
            if (ChamadasArquivo::Linha(ChamadasArquivo::Registro()[i], pasta.Dados()) == travar)
                pontos.push_back(static_cast<int>(i));
    }
    ASSERT_GE(pontos.size(), 3u);
    // The files of A, but the change's lock file.
    const auto deA = [&] {
        auto arquivos = Disco();
        std::erase_if(arquivos, [](const auto& arquivo) {
            return arquivo.first.rfind(A + "/", 0) != 0 || arquivo.first.find("/alteracao.tmp") != std::string::npos;
        });
        return arquivos;
    };
    VoltarA(base);
    const auto velha = deA();
    for (int qual : pontos) {
        SCOPED_TRACE("partida na chamada " + ChamadasArquivo::Descrever(qual));
        VoltarA(base);
        std::map<std::string, std::string> naPartida;
        {
            ChamadasArquivo adotar(qual, [&] {
                ApagarDonos(pasta.Dados());
                naPartida = deA();
                EXPECT_EQ(PartidaDeOutroPrograma(), 0);
                // Without flock the change's file, made just before its lock, names a running
                // process at once: the start leaves everything to the change.
                EXPECT_EQ(std::filesystem::exists(pasta.Dados() + A + ".anterior"), !Flock());
            });
            EXPECT_THROW(AlterarA(), ERepositorioXMLError);
        }
        // Without flock A is still aside, and the change wrote nothing more where it stood.
        EXPECT_EQ(deA(), Flock() ? velha : naPartida);
        InteirasAoReiniciar("CASA");
        ASSERT_FALSE(HasFailure());
    }
}

// The marker cannot be written, and just before, the owner file was swapped for another change's,
// held: the kept state is no longer this change's own, and its failure touches nothing.
TEST_F(Instantaneo, GuardaQueFalhaQuandoJaNaoEhSuaNaoMexeEmNada)
{
    Criar(A);
    IncluirBem(A, "CASA");
    fachada->LimparCaches(0);
    const std::string g = pasta.Dados() + A + ".anterior";
    // The other change's owner file, held, made beside.
    pasta.Gravar("outro", "");
    ProcessoTravando outra({pasta.Dados() + "outro"}, ProcessoTravando::Modo::Assinar);
    ASSERT_FALSE(HasFailure());
    std::map<std::string, std::string> antes;
    std::set<std::string> nomes;
    {
        FalhaNoArquivo trocar(A + ".anterior/guarda-completa.tmp", [&] {
            std::filesystem::rename(pasta.Dados() + "outro", g + "/dono");
            antes = Disco();
            nomes = NomesDados(pasta.Dados());
        });
        EXPECT_THROW(fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A)), ERepositorioXMLError);
    }
    ASSERT_FALSE(antes.empty());
    EXPECT_EQ(Disco(), antes);
    EXPECT_EQ(NomesDados(pasta.Dados()), nomes);
    outra.Terminar();
    Reiniciar();
    EXPECT_EQ(PrimeiroBem(A), "CASA");
}
