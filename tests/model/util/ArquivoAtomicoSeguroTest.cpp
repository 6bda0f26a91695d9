#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/util/ArquivoAtomico.h"
#include "model/util/DonoProcesso.h"
#include "model/util/TIni.h"
#include "model/util/TLog.h"
#include "model/util/TravaArquivo.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/ProcessoTravando.h"
#include "tests/apoio/TravaComoNFS.h"
#include "tests/apoio/TravaRecusada.h"

// Tax data on disk: files and folders for the owner only, a file-size limit that fails the
// write instead of killing the program, and the leftovers of killed saves cleared once no one
// holds them.

namespace {

int Modo(const std::string& caminho)
{
    struct stat info {};
    return ::stat(caminho.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

}  // namespace

TEST(ArquivoAtomicoSeguro, ArquivosEPastasSoDoDono)
{
    PastaTemporaria pasta;
    const mode_t anterior = ::umask(022);
    EXPECT_TRUE(ArquivoAtomico::Gravar(pasta.Arquivo("novo.xml"), "x"));
    EXPECT_TRUE(ArquivoAtomico::CriarPasta(pasta.Arquivo("11144477735")));
    EXPECT_TRUE(ArquivoAtomico::CriarPasta(pasta.Arquivo("11144477735")));  // already there
    ::umask(anterior);
    EXPECT_EQ(Modo(pasta.Arquivo("novo.xml")), 0600);
    EXPECT_EQ(Modo(pasta.Arquivo("11144477735")), 0700);
}

TEST(ArquivoAtomicoSeguro, LimiteDeTamanhoFazAGravacaoFalhar)
{
    PastaTemporaria pasta;
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limite{};
            getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &limite);
            const bool gravou = ArquivoAtomico::Gravar(pasta.Arquivo("grande.xml"), std::string(100000, 'x'));
            std::exit(gravou ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("grande.xml")));
}

// Who may still be writing a temporary file is told by its lock, which the kernel frees when
// the writer ends, in whatever PID namespace or on whatever machine it ran: a held file stays
// and a free one goes, whatever process its name names (a number that, seen from here, may be
// ended, running or this very process). Only where the file system refuses the lock is the
// name's owner what counts. Names not of Gravar's form (the older ".tmp<pid>-<n>" among them)
// are never touched.
TEST(ArquivoAtomicoSeguro, TemporarioFicaSoEnquantoAlguemOTrava)
{
    using T = ArquivoAtomico::Temporario;
    PastaTemporaria pasta;
    const pid_t filho = ::fork();
    if (filho == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(filho, nullptr, 0), filho);
    DonoProcesso terminado = DonoProcesso::Proprio();
    terminado.pid = filho;
    DonoProcesso reusado = DonoProcesso::Proprio();  // this process's number, another start time
    reusado.inicio += 1;
    const std::string proprio = DonoProcesso::Proprio().Texto();
    // Another namespace's writer: its number names an ended process here.
    const std::string alheio = "DEC1.xml.tmp" + terminado.Texto() + "-1";
    ProcessoTravando vivo({pasta.Arquivo(alheio)});
    // This process's write in progress.
    TravaArquivo emCurso;
    ASSERT_EQ(emCurso.Criar(pasta.Arquivo("declaracoes.xml.tmp" + proprio + "-7")), TravaArquivo::Resultado::Obtida);

    struct Caso {
        std::string nome;
        bool solto;  // made here, unlocked; the others are held by their writer
        T comFlock;
        T semFlock;
    };
    const Caso casos[] = {
        {alheio, false, T::EmUso, T::Abandonado},
        {"declaracoes.xml.tmp" + proprio + "-7", false, T::EmUso, T::EmUso},
        {"DEC2.xml.tmp" + terminado.Texto() + "-2", true, T::Abandonado, T::Abandonado},
        {"GC1.xml.tmp" + reusado.Texto() + "-3", true, T::Abandonado, T::Abandonado},
        // Its writer ended in another namespace, where it had the number of a process running here.
        {"DEC3.xml.tmp" + vivo.Dono().Texto() + "-4", true, T::Abandonado, T::EmUso},
        {"VC1.xml.tmp" + proprio + "-5", true, T::Abandonado, T::EmUso},
        {"DEC1.xml.tmp123-4", true, T::Nao, T::Nao},
        {"a.xml.tmp1.99999999999999999999-1", true, T::Nao, T::Nao},
        {"b.xml.tmp99999999999.1-1", true, T::Nao, T::Nao},
        {"notas.tmp", true, T::Nao, T::Nao},
        {"c.tmpx-1", true, T::Nao, T::Nao},
        {".tmp" + proprio + "-2", true, T::Nao, T::Nao},
        {"DEC1.xml", true, T::Nao, T::Nao},
    };
    std::filesystem::create_directory(pasta.Arquivo("pasta.tmp" + terminado.Texto() + "-1"));
    for (const bool flock : {true, false}) {
        SCOPED_TRACE(flock ? "com flock" : "sem flock");
        std::optional<TravaRecusada> semFlock;
        if (!flock) semFlock.emplace();
        int abandonados = 0;
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nome);
            const T esperado = flock ? caso.comFlock : caso.semFlock;
            if (caso.solto) pasta.Gravar(caso.nome, "meio");
            EXPECT_EQ(ArquivoAtomico::TipoTemporario(pasta.Arquivo(caso.nome)), esperado);
            abandonados += esperado == T::Abandonado;
        }
        EXPECT_EQ(ArquivoAtomico::TipoTemporario(pasta.Arquivo("pasta.tmp" + terminado.Texto() + "-1")), T::Nao);
        EXPECT_NO_THROW(EXPECT_EQ(ArquivoAtomico::RemoverTemporarios(pasta.Caminho()), abandonados));
        for (const Caso& caso : casos) {
            const T esperado = flock ? caso.comFlock : caso.semFlock;
            EXPECT_EQ(std::filesystem::exists(pasta.Arquivo(caso.nome)), esperado != T::Abandonado) << caso.nome;
        }
        EXPECT_TRUE(std::filesystem::is_directory(pasta.Arquivo("pasta.tmp" + terminado.Texto() + "-1")));
    }

    // Back with locks: the two files only their names kept go (no one holds them); the other
    // namespace's file stays while its writer runs, and goes once it has ended.
    ProcessoTravando outro({pasta.Arquivo(alheio)});
    EXPECT_EQ(ArquivoAtomico::RemoverTemporarios(pasta.Caminho()), 2);
    EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo(alheio)));
    outro.Terminar();
    EXPECT_EQ(ArquivoAtomico::RemoverTemporarios(pasta.Caminho()), 1);
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo(alheio)));
    EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo("declaracoes.xml.tmp" + proprio + "-7")));
}

// The file Gravar writes first carries this process as owner, and its lock is held from its
// making to its rename: while it is written, no other process can take it. Also where locks
// belong to the process and closing any descriptor of the file drops them (NFS).
TEST(ArquivoAtomicoSeguro, TemporarioDeGravarTravadoAteORenome)
{
    PastaTemporaria pasta;
    static std::string temporario;
    static TravaArquivo::Resultado visto;
    for (const bool nfs : {false, true}) {
        SCOPED_TRACE(nfs ? "como no NFS" : "flock");
        std::optional<TravaComoNFS> comoNFS;
        if (nfs) comoNFS.emplace();
        const ChamadasSistema anteriores = SistemaArquivos();
        SistemaArquivos().renomear = [](const char* de, const char* para) {
            temporario = de;
            const pid_t outro = ::fork();
            if (outro == 0) {
                TravaArquivo trava;
                ::_exit(static_cast<int>(trava.Tomar(de)));
            }
            int estado = 0;
            ::waitpid(outro, &estado, 0);
            visto = static_cast<TravaArquivo::Resultado>(WEXITSTATUS(estado));
            return ::rename(de, para);
        };
        const bool gravou = ArquivoAtomico::Gravar(pasta.Arquivo("x.xml"), "x");
        SistemaArquivos() = anteriores;
        ASSERT_TRUE(gravou);
        EXPECT_EQ(temporario.rfind(pasta.Arquivo("x.xml.tmp" + DonoProcesso::Proprio().Texto() + "-"), 0), 0u) << temporario;
        EXPECT_EQ(visto, TravaArquivo::Resultado::Ocupada);
    }
}

// Where the file system refuses the lock, Gravar writes all the same.
TEST(ArquivoAtomicoSeguro, GravaSemFlock)
{
    PastaTemporaria pasta;
    {
        TravaRecusada semFlock;
        EXPECT_TRUE(ArquivoAtomico::Gravar(pasta.Arquivo("x.xml"), "sem trava"));
    }
    EXPECT_EQ(pasta.Ler("x.xml"), "sem trava");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1);
}

namespace {

// The pipes between the test and the writer it pauses.
int pronto[2];
int seguir[2];

// A PID namespace (and a mount namespace for its /proc) for the next child; false where the
// system refuses them.
bool NovoEspacoDePids()
{
    if (::unshare(CLONE_NEWPID | CLONE_NEWNS) == 0) return true;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNS) != 0) return false;
    const auto escrever = [](const char* arquivo, const std::string& texto) {
        std::ofstream(arquivo) << texto;
    };
    escrever("/proc/self/setgroups", "deny");
    escrever("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1");
    escrever("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
    return true;
}

}  // namespace

// A write in progress is never undone by a start that cannot see its writer: the writer runs in
// a PID namespace of its own, as in a sandbox, paused in the middle of its write, so the number
// in its temporary file's name means another process here.
TEST(ArquivoAtomicoSeguro, GravacaoEmAndamentoDeOutroEspacoDePidsFica)
{
    PastaTemporaria pasta;
    pasta.Gravar("x.xml", "velho");
    ASSERT_EQ(::pipe(pronto), 0);
    ASSERT_EQ(::pipe(seguir), 0);
    const std::string arquivo = pasta.Arquivo("x.xml");
    const pid_t filho = ::fork();
    if (filho == 0) {
        const bool isolado = NovoEspacoDePids();
        const pid_t escritor = ::fork();
        if (escritor == 0) {
            // pid 1 of its namespace, with a /proc of its own from which it reads its start.
            const bool proc = isolado && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                              ::mount("proc", "/proc", "proc", 0, nullptr) == 0;
            static char marca;
            marca = proc ? 'n' : 'h';
            SistemaArquivos().escrever = [](int fd, const void* dados, size_t tamanho) {
                if (marca != 0) {
                    (void)!::write(pronto[1], &marca, 1);
                    marca = 0;
                    char c;
                    (void)!::read(seguir[0], &c, 1);
                }
                return ::write(fd, dados, tamanho);
            };
            ::_exit(ArquivoAtomico::Gravar(arquivo, "novo") ? 0 : 1);
        }
        int estado = 0;
        ::waitpid(escritor, &estado, 0);
        ::_exit(WIFEXITED(estado) ? WEXITSTATUS(estado) : 2);
    }
    // Only the writer keeps the pipe's writing end: a writer that ends early is seen.
    ::close(pronto[1]);
    ::close(seguir[0]);
    char marca = 0;
    ASSERT_EQ(::read(pronto[0], &marca, 1), 1);
    if (marca != 'n') std::printf("Sem espaço de PIDs próprio: o escritor roda neste.\n");
    std::vector<std::string> temporarios;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta.Caminho()))
        if (entrada.path().filename() != "x.xml") temporarios.push_back(entrada.path().string());
    ASSERT_EQ(temporarios.size(), 1u);
    EXPECT_EQ(ArquivoAtomico::TipoTemporario(temporarios[0]), ArquivoAtomico::Temporario::EmUso) << temporarios[0];
    EXPECT_EQ(ArquivoAtomico::RemoverTemporarios(pasta.Caminho()), 0);
    EXPECT_TRUE(std::filesystem::exists(temporarios[0]));
    ASSERT_EQ(::write(seguir[1], "s", 1), 1);
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    EXPECT_EQ(pasta.Ler("x.xml"), "novo");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1);
    ::close(pronto[0]);
    ::close(seguir[1]);
}

// A folder that cannot be read to clear its leftovers is logged.
TEST(ArquivoAtomicoSeguro, PastaIlegivelNoLog)
{
    PastaTemporaria pasta;
    TIni::DefinirPastaInicial(pasta.Caminho());
    pasta.Gravar("KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=1\r\n");
    TLog::Inicializar();
    EXPECT_EQ(ArquivoAtomico::RemoverTemporarios(pasta.Arquivo("ausente")), 0);
    TLog::Finalizar();
    EXPECT_NE(pasta.Ler("KIRU.TXT").find("Pasta não pôde ser lida para apagar os arquivos temporários de gravações "
                                         "interrompidas: " +
                                         pasta.Arquivo("ausente") + ": "),
              std::string::npos)
        << pasta.Ler("KIRU.TXT");
}
