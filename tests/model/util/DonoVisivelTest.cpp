// Whether an owner named by a file still runs, as far as this process can tell: a process that
// has ended but was not yet waited for does not; one of another PID namespace cannot be told.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "model/util/DonoProcesso.h"
#include "model/util/TravaArquivo.h"
#include "tests/apoio/PastaTemporaria.h"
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

// Without flock, an owner of another PID namespace (a sandbox) cannot be told to run or to have
// ended: the look fails with the refused lock's error, whatever its number names here (a running
// process, an ended one). Owners of this namespace are told by their process.
TEST(DonoVisivel, DonoDeOutroEspacoDePidsNaoSeSabe)
{
    PastaTemporaria pasta;
    ProcessoTravando vivo;
    ProcessoTravando terminado;
    terminado.Terminar();
    const unsigned long long proprio = DonoProcesso::Proprio().espaco;
    const unsigned long long outro = proprio == 4026532001ULL ? 4026532002ULL : 4026532001ULL;
    struct Caso {
        const char* nome;
        DonoProcesso dono;
        bool visivel;
        R esperado;
    };
    const Caso casos[] = {
        {"vivo", vivo.Dono(), true, R::Ocupada},
        {"terminado", terminado.Dono(), true, R::Obtida},
        {"vivo, outro espaço", {vivo.Dono().pid, vivo.Dono().inicio, outro}, false, R::Falhou},
        {"terminado, outro espaço", {terminado.Dono().pid, terminado.Dono().inicio, outro}, false, R::Falhou},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.dono.Visivel(), caso.visivel);
        int erro = 0;
        EXPECT_EQ(SemFlock(pasta, caso.dono, &erro), caso.esperado);
        if (caso.esperado == R::Falhou) {
            EXPECT_TRUE(TravaArquivo::SemFlock(erro)) << erro;
        }
    }
    // With flock only the lock tells: no one holds it.
    pasta.Gravar("dono", DonoProcesso{vivo.Dono().pid, vivo.Dono().inicio, outro}.Texto() + "\n");
    TravaArquivo trava;
    EXPECT_EQ(trava.Tomar(pasta.Arquivo("dono"), TravaArquivo::Nomeado::PeloConteudo()), R::Obtida);
}
