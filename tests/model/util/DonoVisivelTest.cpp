// Whether an owner named by a file still runs, as far as this process can tell: a process that
// has ended but was not yet waited for does not; one of another PID namespace has ended with its
// namespace, and otherwise cannot be told.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "model/util/ArquivoAtomico.h"
#include "model/util/DonoProcesso.h"
#include "model/util/TravaArquivo.h"
#include "tests/apoio/EspacoDePids.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/ProcFalso.h"
#include "tests/apoio/ProcessoTravando.h"
#include "tests/apoio/TravaRecusada.h"

namespace {

using R = TravaArquivo::Resultado;

// The state letter of the process in /proc ('?' when it has no entry).
char Estado(pid_t pid)
{
    std::ifstream arquivo("/proc/" + std::to_string(pid) + "/stat");
    std::string linha;
    if (!std::getline(arquivo, linha) || linha.rfind(')') == std::string::npos) return '?';
    return linha[linha.rfind(')') + 2];
}

// What a look without flock answers for a file whose content names `dono`; `erro` gets errno.
R SemFlock(const PastaTemporaria& pasta, const DonoProcesso& dono, int* erro = nullptr)
{
    pasta.Gravar("dono", dono.Texto() + "\n");
    TravaRecusada semFlock;
    TravaArquivo trava;
    const R r = trava.Tomar(pasta.Arquivo("dono"), TravaArquivo::Nomeado::PeloConteudo());
    if (erro) *erro = errno;
    return r;
}

}  // namespace

// A process killed but not yet waited for by its parent still has its entry, start time and all:
// it no longer acts, so what it owned is free.
TEST(DonoVisivel, ProcessoZumbiNaoEstaExecutando)
{
    PastaTemporaria pasta;
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    if (filho == 0) {
        const std::string texto = DonoProcesso::Proprio().Texto();
        ::_exit(::write(canal[1], texto.data(), texto.size()) == static_cast<ssize_t>(texto.size()) ? 0 : 1);
    }
    ::close(canal[1]);
    char lido[64] = {};
    DonoProcesso dono;
    ASSERT_GT(::read(canal[0], lido, sizeof lido - 1), 0);
    ::close(canal[0]);
    ASSERT_TRUE(DonoProcesso::Ler(lido, dono)) << lido;
    for (int vez = 0; vez < 3000 && Estado(filho) != 'Z'; ++vez) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(Estado(filho), 'Z');
    EXPECT_FALSE(dono.Executando());
    EXPECT_EQ(SemFlock(pasta, dono), R::Obtida);
    ASSERT_EQ(::waitpid(filho, nullptr, 0), filho);
}

// Without flock, an owner of another PID namespace (a sandbox's) is told to have ended once no
// process of this machine is in that namespace any longer, seen from the host's namespace:
// whatever its number names here, the look then answers as for an ended owner. While a process is
// in it, or when that cannot be told (this process in a sandbox itself, /proc that cannot be
// listed or hides processes, another user's process whose namespace cannot be read and that
// stands below the host's), the look fails with the refused lock's error. Owners of this
// namespace are told by their process.
TEST(DonoVisivel, DonoDeOutroEspacoDePidsTerminaComEle)
{
    PastaTemporaria pasta;
    ProcessoTravando vivo;
    ProcessoTravando terminado;
    terminado.Terminar();
    constexpr unsigned long long kSandbox = 4026532001ULL;
    constexpr unsigned long long kOutro = 4026532002ULL;
    const DonoProcesso isolado{vivo.Dono().pid, vivo.Dono().inicio, kSandbox};
    struct Caso {
        const char* nome;
        DonoProcesso dono;
        std::function<void(ProcFalso&)> maquina;
        R esperado;
    };
    const auto nada = [](ProcFalso&) {};
    const Caso casos[] = {
        {"vivo", vivo.Dono(), nada, R::Ocupada},
        {"terminado", terminado.Dono(), nada, R::Obtida},
        {"outro espaço, que terminou", isolado, nada, R::Obtida},
        {"outro espaço, que terminou, número de um terminado", {terminado.Dono().pid, 7, kSandbox}, nada, R::Obtida},
        {"outro espaço, ainda com um processo", isolado, [](ProcFalso& p) { p.Processo(4242, kSandbox); }, R::Falhou},
        {"outro espaço, só outros espaços com processos", isolado,
         [](ProcFalso& p) {
             p.Processo(4242, kOutro);
             p.Alheio(4243, "4243");  // another user's, in the host's namespace
         },
         R::Obtida},
        {"outro espaço, processo alheio num espaço abaixo", isolado, [](ProcFalso& p) { p.Alheio(4243, "4243\t1"); },
         R::Falhou},
        {"outro espaço, processo alheio sem NSpid", isolado, [](ProcFalso& p) { p.Alheio(4243, ""); }, R::Falhou},
        {"este programa num sandbox", isolado, [](ProcFalso& p) { p.Proprio(kOutro); }, R::Falhou},
        {"/proc que não se lista", isolado, [](ProcFalso& p) { p.SemListagem(); }, R::Falhou},
        {"/proc que esconde processos", isolado, [](ProcFalso& p) { p.Terminar(1); }, R::Falhou},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ProcFalso proc;
        caso.maquina(proc);
        EXPECT_EQ(caso.dono.Visivel(), caso.esperado != R::Falhou);
        EXPECT_EQ(caso.dono.Executando(), caso.esperado != R::Obtida);
        int erro = 0;
        EXPECT_EQ(SemFlock(pasta, caso.dono, &erro), caso.esperado);
        if (caso.esperado == R::Falhou) {
            EXPECT_TRUE(TravaArquivo::SemFlock(erro)) << erro;
        }
        // With flock only the lock tells: no one holds it.
        pasta.Gravar("dono", caso.dono.Texto() + "\n");
        TravaArquivo trava;
        EXPECT_EQ(trava.Tomar(pasta.Arquivo("dono"), TravaArquivo::Nomeado::PeloConteudo()), R::Obtida);
    }
}

// A process that cannot read its own PID namespace (a sandbox whose /proc is covered by an empty
// file system, or unmounted) cannot tell whether any owner has ended: one of the host that runs,
// one that has ended, one of a sandbox that has ended, itself. Without flock the look fails then
// as for an owner it cannot see, and the temporary files they name stay. It names its own
// namespace as unknown, and a reader here cannot tell whether that owner has ended either, even
// once the sandbox has. With flock the lock tells.
TEST(DonoVisivel, SemLerOProprioEspacoDePidsNenhumDonoSeVe)
{
    PastaTemporaria pasta;
    ProcessoTravando vivo;
    ProcessoTravando terminado;
    terminado.Terminar();
    const DonoProcesso donos[] = {vivo.Dono(), terminado.Dono(), {terminado.Dono().pid, 7, 4026532001ULL}};
    for (const ProcDoSandbox proc : {ProcDoSandbox::Coberto, ProcDoSandbox::Ausente}) {
        SCOPED_TRACE(proc == ProcDoSandbox::Coberto ? "/proc coberto" : "sem /proc");
        // The first owner the sandbox sees, or whose look does not fail as it should (1, 2, ...);
        // 0 when none.
        const int saida = EmOutroEspacoDePids(
            [&] {
                const DonoProcesso proprio = DonoProcesso::Proprio();
                pasta.Gravar("sandbox", proprio.Texto());
                int qual = 0;
                for (const DonoProcesso& dono : {donos[0], donos[1], donos[2], proprio}) {
                    ++qual;
                    int erro = 0;
                    if (dono.Visivel() || !dono.Executando() || SemFlock(pasta, dono, &erro) != R::Falhou ||
                        !TravaArquivo::SemFlock(erro))
                        return qual;
                    // A save's temporary file it names is left as it is too.
                    pasta.Gravar("salvo.tmp" + dono.Texto() + "-1", "");
                }
                TravaRecusada semFlock;
                return ArquivoAtomico::RemoverTemporarios(pasta.Caminho()) == 0 ? 0 : 9;
            },
            proc);
        if (saida < 0) GTEST_SKIP() << "sem permissão para criar um espaço de PIDs";
        EXPECT_EQ(saida, 0);
        DonoProcesso sandbox;
        ASSERT_TRUE(DonoProcesso::Ler(pasta.Ler("sandbox"), sandbox)) << pasta.Ler("sandbox");
        EXPECT_EQ(sandbox.espaco, DonoProcesso::kEspacoDesconhecido);
        EXPECT_FALSE(sandbox.Visivel());
        EXPECT_TRUE(sandbox.Executando());
        int erro = 0;
        EXPECT_EQ(SemFlock(pasta, sandbox, &erro), R::Falhou);
        EXPECT_TRUE(TravaArquivo::SemFlock(erro)) << erro;
        {
            TravaRecusada semFlock;
            ArquivoAtomico::RemoverTemporarios(pasta.Caminho());
        }
        EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo("salvo.tmp" + sandbox.Texto() + "-1")));
        pasta.Gravar("dono", sandbox.Texto() + "\n");
        TravaArquivo trava;
        EXPECT_EQ(trava.Tomar(pasta.Arquivo("dono"), TravaArquivo::Nomeado::PeloConteudo()), R::Obtida);
    }
}
