// What a CPF whose declaration waits aside says, with flock and where the file system refuses it,
// and that a start takes such a kept state only as its one claimer.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/util/DonoProcesso.h"
#include "store/fabrica/FabricaKIRU.h"
#include "store/raiz/InstantaneoDeclaracao.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/EspacoDePids.h"
#include "tests/apoio/PartidaOutroPrograma.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/ProcFalso.h"
#include "tests/apoio/ProgramaSobreDados.h"
#include "tests/apoio/ProcessoTravando.h"
#include "tests/apoio/TravaRecusada.h"

namespace {

namespace fs = std::filesystem;
using Guarda = InstantaneoDeclaracao::Guarda;

const std::string A = "11144477735";
const std::string kReiniciar = "Feche o programa e abra-o novamente";
const std::string kAguarde = "Aguarde";

// While alive, every rename that must not replace fails as a disk that refuses it.
class RenomearFalha {
public:
    RenomearFalha() : anteriores_(SistemaArquivos())
    {
        SistemaArquivos().renomearNovo = [](const char*, const char*) {
            errno = EIO;
            return -1;
        };
    }
    ~RenomearFalha() { SistemaArquivos() = anteriores_; }
    RenomearFalha(const RenomearFalha&) = delete;
    RenomearFalha& operator=(const RenomearFalha&) = delete;

private:
    ChamadasSistema anteriores_;
};

// While alive, every owner file that a change empties as it ends stays as it was.
class TruncarFalha {
public:
    TruncarFalha() : anteriores_(SistemaArquivos())
    {
        SistemaArquivos().truncar = [](int, off_t) {
            errno = EIO;
            return -1;
        };
    }
    ~TruncarFalha() { SistemaArquivos() = anteriores_; }
    TruncarFalha(const TruncarFalha&) = delete;
    TruncarFalha& operator=(const TruncarFalha&) = delete;

private:
    ChamadasSistema anteriores_;
};

class GuardaQueEspera : public ProgramaSobreDados {
protected:
    void CriarComBem(const std::string& bem)
    {
        Criar(A);
        IncluirBem(A, bem);
    }

    // A's kept state waits for the next start and the CPF says so; that start puts A back.
    void EsperaAProximaPartida()
    {
        EXPECT_EQ(InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A)), Guarda::Parada);
        if (!fachada) fachada = FabricaKIRU::ObterFachada();
        const std::string mensagem = MensagemAoAbrir();
        EXPECT_NE(mensagem.find(kReiniciar), std::string::npos) << mensagem;
        Reiniciar();
        EXPECT_EQ(PrimeiroBem(A), "CASA");
        EXPECT_FALSE(fs::exists(Guardada()));
    }

    // A's kept state is named by a process this one cannot see: a start here leaves it as it is,
    // and the CPF says who may hold it, what to do, the owner file `dono` to remove and the folders
    // to look at, not to wait. Done as it says, the file removed, the next start puts A back.
    void NenhumaPartidaAquiResolve(const std::string& dono)
    {
        const auto guardado = Disco();
        EXPECT_EQ(InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A)), Guarda::Incerta);
        FabricaKIRU::ArrumarPartida();
        EXPECT_EQ(Disco(), guardado);
        if (!fachada) fachada = FabricaKIRU::ObterFachada();
        const std::string mensagem = MensagemAoAbrir();
        for (const std::string& parte : {std::string("outra área isolada (sandbox) ou em outra máquina"),
                                         std::string("feche-o"), std::string("abra o programa lá"),
                                         "apague o arquivo " + Guardada() + "/" + dono + " e feche e abra este programa",
                                         Guardada() + ",", pasta.Dados() + A + " antes de usar este CPF"})
            EXPECT_NE(mensagem.find(parte), std::string::npos) << parte << "\n" << mensagem;
        EXPECT_EQ(mensagem.find(kAguarde), std::string::npos) << mensagem;
        ASSERT_TRUE(fs::remove(Guardada() + "/" + dono));
        Reiniciar();
        EXPECT_EQ(PrimeiroBem(A), "CASA");
        EXPECT_FALSE(fs::exists(Guardada()));
    }

    std::string MensagemAoAbrir()
    {
        return DeclaracaoDisco::Mensagem([&] { fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(A)); });
    }

    // A with "CASA" kept aside as a restore leaves it when its owner is gone: the old A in the
    // kept state with the marker, the new A ("TERRENO") in place, and in the kept state only
    // the owner file (or claim) `dono` with `conteudo`. No store is open.
    void Montar(const std::string& dono, const std::string& conteudo)
    {
        Voltar();
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        fs::create_directory(Guardada());
        fs::rename(pasta.Dados() + A, Guardada() + "/declaracao");
        fs::copy(base_ + "/" + A, pasta.Dados() + A, fs::copy_options::recursive);
        pasta.Gravar(A + "/DEC" + A + ".xml", "nova");
        pasta.Gravar(A + ".anterior/guarda-completa", "");
        pasta.Gravar(A + ".anterior/" + dono, conteudo);
    }

    // A with "CASA" on the disk, copied aside for Montar.
    void Base()
    {
        CriarComBem("CASA");
        fachada->LimparCaches(0);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        base_ = pasta.Inicial() + "/base";
        fs::copy(pasta.Dados(), base_, fs::copy_options::recursive);
        fachada = FabricaKIRU::ObterFachada();
    }

    // The data folder as Base left it, under a new store.
    void Voltar()
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        fs::remove_all(pasta.Dados());
        fs::copy(base_, pasta.Dados(), fs::copy_options::recursive);
        fachada = FabricaKIRU::ObterFachada();
    }

    // "dono.<pid>.<start>" of a process that has ended: the claim (or, with flock, the owner file
    // being made) of a start that was killed.
    static std::string DonoNovoEncerrado()
    {
        ProcessoTravando morta;
        morta.Terminar();
        return "dono." + morta.Dono().Texto();
    }

    std::string Guardada() const { return pasta.Dados() + A + ".anterior"; }

    std::map<std::string, std::string> Disco() const
    {
        std::map<std::string, std::string> arquivos;
        for (const auto& entrada : fs::recursive_directory_iterator(pasta.Dados()))
            if (entrada.is_regular_file()) {
                const std::string relativo = entrada.path().string().substr(pasta.Dados().size());
                arquivos[relativo] = pasta.Ler(relativo);
            }
        return arquivos;
    }

    std::string base_;
};

}  // namespace

// A restore that fails and cannot put the old declaration back (the disk keeps refusing): the
// same run of the program says what it says with flock, to start the program again, and not
// that another program is changing it, even when its owner file cannot be emptied either; the
// next start puts A back.
TEST_F(GuardaQueEspera, RestauracaoQueNaoRepoeDizParaReiniciarComoComFlock)
{
    Base();
    for (const bool flock : {true, false}) {
        for (const bool esvazia : {true, false}) {
            SCOPED_TRACE(std::string(flock ? "flock" : "sem flock") + (esvazia ? "" : ", dono não esvaziado"));
            Voltar();
            std::optional<TravaRecusada> semFlock;
            if (!flock) semFlock.emplace();
            {
                std::unique_ptr<IGuardaDeclaracao> guarda = fachada->GuardarDeclaracao(DeclaracaoDisco::Chave(A));
                fachada->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
                CriarComBem("TERRENO");
                RenomearFalha falha;
                std::optional<TruncarFalha> naoEsvazia;
                if (!esvazia) naoEsvazia.emplace();
                EXPECT_THROW(guarda->Repor(), ERepositorioXMLError);
                guarda.reset();
            }
            ASSERT_TRUE(fs::exists(Guardada()));
            EXPECT_EQ(!pasta.Ler(A + ".anterior/dono").empty(), !esvazia);
            EsperaAProximaPartida();
            ASSERT_FALSE(HasFailure());
        }
    }
}

// A start that claimed a kept state and was killed in its put-back leaves its claim (without
// flock, the owner file renamed "dono.<pid>.<start>"; with flock, a free lock): the CPF says to
// start again, and the next start puts A back.
TEST_F(GuardaQueEspera, ReivindicacaoDeUmaPartidaMortaEsperaAProximaPartida)
{
    Base();
    const std::string reivindicacao = DonoNovoEncerrado();
    for (const bool flock : {true, false}) {
        SCOPED_TRACE(flock ? "flock" : "sem flock");
        Montar(reivindicacao, "1.2\n");
        std::optional<TravaRecusada> semFlock;
        if (!flock) semFlock.emplace();
        EsperaAProximaPartida();
    }
}

// With flock, a free "dono.<x>" left by an adopter that was killed before putting it in place:
// the start that adopts the kept state holds its own lock through the put-back, so another
// program's start at the step that moves the old declaration back changes nothing.
TEST_F(GuardaQueEspera, AdocaoDepoisDeUmAdotanteMortoSoPorUmaPartida)
{
    Base();
    const std::string sobra = DonoNovoEncerrado();
    Montar(sobra, "");
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    const std::string devolver = "renomear " + A + ".anterior/declaracao " + A;
    int qual = -1;
    {
        ChamadasArquivo contar;
        EXPECT_EQ(InstantaneoDeclaracao::ArrumarPendentes(), 1);
        const auto& registro = ChamadasArquivo::Registro();
        for (size_t i = 0; i < registro.size() && qual < 0; ++i)
            if (ChamadasArquivo::Linha(registro[i], pasta.Dados()) == devolver) qual = static_cast<int>(i);
    }
    ASSERT_GE(qual, 0);
    Montar(sobra, "");
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    std::map<std::string, std::string> antes;
    std::map<std::string, std::string> depois;
    int outra = -1;
    {
        ChamadasArquivo pausa(qual, [&] {
            antes = Disco();
            outra = PartidaDeOutroPrograma();
            depois = Disco();
        });
        EXPECT_EQ(InstantaneoDeclaracao::ArrumarPendentes(), 1);
    }
    EXPECT_EQ(outra, 0);
    EXPECT_FALSE(antes.empty());
    EXPECT_EQ(depois, antes);
    fachada = FabricaKIRU::ObterFachada();
    EXPECT_EQ(PrimeiroBem(A), "CASA");
    EXPECT_FALSE(fs::exists(Guardada()));
}

// Where the file system refuses flock, a kept state whose owner (or claimer) is named by a
// process of another PID namespace, a sandbox's of this machine: while a process is still in that
// namespace (or when this program cannot see it: it runs in a sandbox itself) whether the owner
// runs cannot be told, so no start takes it and the CPF says who may hold it, what to do, the
// owner file to remove and the folders to look at, instead of to wait; removed, the next start
// puts A back. Once the namespace has no process, the owner has ended with it: the CPF says to
// start again, and the next start puts A back. With flock the lock tells: no one holds it.
TEST_F(GuardaQueEspera, DonoDeOutroEspacoDePidsSemFlockDizOQueFazer)
{
    Base();
    ProcessoTravando vivo;
    constexpr unsigned long long kSandbox = 4026532001ULL;
    DonoProcesso isolado = vivo.Dono();
    isolado.espaco = kSandbox;
    struct Caso {
        const char* nome;
        std::string dono;
        std::string conteudo;
    };
    const Caso casos[] = {
        {"dono", "dono", isolado.Texto() + "\n"},
        {"reivindicação", "dono." + isolado.Texto(), "1.2\n"},
    };
    enum class Sandbox { Aberto, Terminado, Invisivel };
    for (const Caso& caso : casos) {
        for (const bool flock : {false, true}) {
            for (const Sandbox sandbox : {Sandbox::Aberto, Sandbox::Terminado, Sandbox::Invisivel}) {
                SCOPED_TRACE(std::string(caso.nome) + (flock ? ", flock" : ", sem flock") + ", sandbox " +
                             std::to_string(static_cast<int>(sandbox)));
                Montar(caso.dono, caso.conteudo);
                ProcFalso proc;
                if (sandbox == Sandbox::Aberto) proc.Processo(4242, kSandbox);
                if (sandbox == Sandbox::Invisivel) proc.Proprio(4026532002ULL);
                std::optional<TravaRecusada> semFlock;
                if (!flock) semFlock.emplace();
                if (flock || sandbox == Sandbox::Terminado)
                    EsperaAProximaPartida();
                else
                    NenhumaPartidaAquiResolve(caso.dono);
                ASSERT_FALSE(HasFailure());
            }
        }
    }
}

// Where the file system refuses flock, a folder that holds nothing of a declaration (a change's
// staging folder, a kept state whose put-back went that far) and the owner file of a sandbox in
// which a process still runs: a start leaves it, since that change may still run; once the
// sandbox has ended, a start removes it.
TEST_F(GuardaQueEspera, PastaSemDeclaracaoDeUmSandboxAbertoFica)
{
    Base();
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    constexpr unsigned long long kSandbox = 4026532001ULL;
    const DonoProcesso isolado{2, 7, kSandbox};
    TravaRecusada semFlock;
    for (const std::string& nome : {A + ".preparo1", A + ".anterior"}) {
        SCOPED_TRACE(nome);
        fs::create_directory(pasta.Dados() + nome);
        pasta.Gravar(nome + "/dono", isolado.Texto() + "\n");
        ProcFalso proc;
        proc.Processo(4242, kSandbox);
        FabricaKIRU::ArrumarPartida();
        EXPECT_EQ(pasta.Ler(nome + "/dono"), isolado.Texto() + "\n");
        proc.Terminar(4242);
        FabricaKIRU::ArrumarPartida();
        EXPECT_FALSE(fs::exists(pasta.Dados() + nome));
    }
}

// The same with a real sandbox: a restore run in a PID namespace of its own, with its own /proc,
// ends without unwinding after keeping A aside, and the sandbox with it. With flock its lock is
// free; without, no process is in its namespace any longer (seen from the host's): either way the
// CPF says to start again and a start puts A back.
TEST_F(GuardaQueEspera, RestauracaoDeUmSandboxQueTerminou)
{
    struct stat proprio {};
    if (::stat("/proc/self/ns/pid", &proprio) != 0 || proprio.st_ino != ProcFalso::kHospedeiro)
        GTEST_SKIP() << "fora do espaço de PIDs do hospedeiro";
    Base();
    for (const bool flock : {false, true}) {
        SCOPED_TRACE(flock ? "flock" : "sem flock");
        std::optional<TravaRecusada> semFlock;
        if (!flock) semFlock.emplace();
        Voltar();
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        // Its number is not given to a sandbox made beside this test meanwhile.
        EspacoRetido retido;
        const int saida = EmOutroEspacoDePids([] {
            auto f = FabricaKIRU::ObterFachada();
            // Kept to the end: the process ends without putting A back.
            IGuardaDeclaracao* guarda = f->GuardarDeclaracao(DeclaracaoDisco::Chave(A)).release();
            f->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
            return guarda ? 0 : 1;
        }, ProcDoSandbox::Proprio, &retido);
        if (saida < 0) GTEST_SKIP() << "sem permissão para criar um espaço de PIDs";
        ASSERT_EQ(saida, 0);
        ASSERT_TRUE(retido.Retido());
        ASSERT_TRUE(fs::exists(Guardada() + "/dono"));
        EsperaAProximaPartida();
    }
}

// A restore run in a sandbox whose /proc is covered by an empty file system or unmounted, where the
// file system refuses flock, ends without unwinding after keeping A aside: that program could not
// read its PID namespace, so its owner file names it as unknown, and no start here can tell that it
// has ended, whatever the sandbox does: the CPF says who may hold it, the owner file to remove and
// the folders to look at; removed, the next start puts A back. With flock the lock tells.
TEST_F(GuardaQueEspera, RestauracaoDeUmSandboxSemProcNaoSeDesfazAqui)
{
    Base();
    for (const ProcDoSandbox proc : {ProcDoSandbox::Coberto, ProcDoSandbox::Ausente}) {
        for (const bool flock : {false, true}) {
            SCOPED_TRACE(std::string(proc == ProcDoSandbox::Coberto ? "/proc coberto" : "sem /proc") +
                         (flock ? ", flock" : ", sem flock"));
            std::optional<TravaRecusada> semFlock;
            if (!flock) semFlock.emplace();
            Voltar();
            fachada.reset();
            FachadaKIRU::LiberarInstancia();
            const int saida = EmOutroEspacoDePids(
                [] {
                    auto f = FabricaKIRU::ObterFachada();
                    IGuardaDeclaracao* guarda = f->GuardarDeclaracao(DeclaracaoDisco::Chave(A)).release();
                    f->ExcluirDeclaracao(DeclaracaoDisco::Chave(A));
                    return guarda ? 0 : 1;
                },
                proc);
            if (saida < 0) GTEST_SKIP() << "sem permissão para criar um espaço de PIDs";
            ASSERT_EQ(saida, 0);
            DonoProcesso dono;
            ASSERT_TRUE(DonoProcesso::Ler(pasta.Ler(A + ".anterior/dono"), dono)) << pasta.Ler(A + ".anterior/dono");
            EXPECT_EQ(dono.espaco, DonoProcesso::kEspacoDesconhecido);
            if (flock)
                EsperaAProximaPartida();
            else
                NenhumaPartidaAquiResolve("dono");
            ASSERT_FALSE(HasFailure());
        }
    }
}

// A start in such a sandbox, where the file system refuses flock, cannot tell whether any owner
// has ended: a kept state whose owner here has ended, and one whose owner here still runs, stay
// as they are, and the CPF says which owner file waits. Back here, the next start puts A back.
TEST_F(GuardaQueEspera, PartidaNumSandboxSemProcNaoDesfazNada)
{
    Base();
    ProcessoTravando vivo;
    ProcessoTravando morto;
    morto.Terminar();
    TravaRecusada semFlock;
    for (const ProcDoSandbox proc : {ProcDoSandbox::Coberto, ProcDoSandbox::Ausente}) {
        for (const DonoProcesso& dono : {vivo.Dono(), morto.Dono()}) {
            const bool executando = dono == vivo.Dono();
            SCOPED_TRACE(std::string(proc == ProcDoSandbox::Coberto ? "/proc coberto" : "sem /proc") +
                         (executando ? ", dono em execução" : ", dono encerrado"));
            Montar("dono", dono.Texto() + "\n");
            fachada.reset();
            FachadaKIRU::LiberarInstancia();
            const auto guardado = Disco();
            // What the sandbox's start left and what the CPF said there: 0 when as expected.
            const int saida = EmOutroEspacoDePids(
                [&] {
                    std::string arquivo;
                    FabricaKIRU::ArrumarPartida();
                    if (Disco() != guardado) return 1;
                    if (InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A), &arquivo) != Guarda::Incerta ||
                        arquivo != Guardada() + "/dono")
                        return 2;
                    auto f = FabricaKIRU::ObterFachada();
                    const std::string mensagem =
                        DeclaracaoDisco::Mensagem([&] { f->RecuperarDeclaracao(DeclaracaoDisco::Chave(A)); });
                    return mensagem.find("apague o arquivo " + arquivo) == std::string::npos ||
                                   mensagem.find(kAguarde) != std::string::npos
                               ? 3
                               : 0;
                },
                proc);
            if (saida < 0) GTEST_SKIP() << "sem permissão para criar um espaço de PIDs";
            EXPECT_EQ(saida, 0);
            EXPECT_EQ(Disco(), guardado);
            if (!executando) EsperaAProximaPartida();
            ASSERT_FALSE(HasFailure());
        }
    }
}

// A's kept state, with nothing at A's own name and no index, whose kept document cannot be checked
// (what was kept is a link to itself): a store opened before any start settles it still lists
// A, and opening A says why it waits.
TEST_F(GuardaQueEspera, GuardadaQueNaoSeVerificaEhListadaEDizPorQueEspera)
{
    Base();
    Montar("dono", "");
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    fs::remove_all(pasta.Dados() + A);
    fs::remove_all(Guardada() + "/declaracao");
    fs::create_directory_symlink("declaracao", Guardada() + "/declaracao");
    fs::remove(pasta.Dados() + "declaracoes.xml");
    fachada = FabricaKIRU::ObterFachada();
    ASSERT_TRUE(fachada->RecuperarIdDeclaracao(A));
    const std::string mensagem = MensagemAoAbrir();
    EXPECT_NE(mensagem.find(kReiniciar), std::string::npos) << mensagem;
}
