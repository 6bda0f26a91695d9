#include <gtest/gtest.h>

#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/util/DonoProcesso.h"

namespace {

// The text DonoProcesso::Proprio gives in a process of a new PID namespace (as a sandbox runs
// one), with its own /proc or the host's; "" when namespaces cannot be made here. `enquanto` runs
// here while that process (the namespace's only one) still runs, then it ends.
std::string TextoEmOutroEspaco(bool procProprio, const std::function<void(const std::string&)>& enquanto)
{
    int canal[2];
    int fim[2];
    if (::pipe(canal) != 0 || ::pipe(fim) != 0) return "";
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        ::close(fim[1]);
        if (::unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) ::_exit(1);
        const pid_t neto = ::fork();
        if (neto == 0) {
            if (procProprio && (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                                ::mount("proc", "/proc", "proc", 0, nullptr) != 0))
                ::_exit(1);
            const std::string texto = DonoProcesso::Proprio().Texto();
            if (::write(canal[1], texto.data(), texto.size()) != static_cast<ssize_t>(texto.size())) ::_exit(1);
            ::close(canal[1]);
            char c;
            while (::read(fim[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(canal[1]);
        int estado = 0;
        ::waitpid(neto, &estado, 0);
        ::_exit(WIFEXITED(estado) ? WEXITSTATUS(estado) : 1);
    }
    ::close(canal[1]);
    ::close(fim[0]);
    std::string texto;
    char bloco[64];
    for (ssize_t n; (n = ::read(canal[0], bloco, sizeof bloco)) > 0;) texto.append(bloco, static_cast<size_t>(n));
    ::close(canal[0]);
    if (!texto.empty()) enquanto(texto);
    ::close(fim[1]);
    ::waitpid(filho, nullptr, 0);
    return texto;
}

}  // namespace

TEST(DonoProcesso, TextoLidoDeVolta)
{
    struct Caso {
        const char* texto;
        bool valido;
        DonoProcesso dono;
    };
    const Caso casos[] = {
        {"12.345", true, {12, 345, 0}},
        {"12.345\n", true, {12, 345, 0}},
        {"1.345.4026532000", true, {1, 345, 4026532000ULL}},
        {"1.345.0", false, {}},
        {"1.345.", false, {}},
        {"1.345.x", false, {}},
        {"1.345.2.3", false, {}},
        {"12", false, {}},
        {"", false, {}},
        {"1.99999999999999999999", false, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        DonoProcesso dono;
        ASSERT_EQ(DonoProcesso::Ler(caso.texto, dono), caso.valido);
        if (!caso.valido) continue;
        EXPECT_EQ(dono, caso.dono);
        DonoProcesso volta;
        ASSERT_TRUE(DonoProcesso::Ler(dono.Texto(), volta));
        EXPECT_EQ(volta, dono);
    }
    const DonoProcesso proprio = DonoProcesso::Proprio();
    DonoProcesso lido;
    ASSERT_TRUE(DonoProcesso::Ler(proprio.Texto(), lido));
    EXPECT_EQ(lido, proprio);
    EXPECT_TRUE(lido.Executando());
}

// A process of another PID namespace has there a number that means another process here (1 is
// this namespace's init): while its namespace has a process, whether it has ended cannot be told,
// so whatever it owns stays; once its namespace has ended, so has it.
TEST(DonoProcesso, DonoDeOutroEspacoDePidsTerminaComEle)
{
    struct stat proprio {};
    const bool hospedeiro = ::stat("/proc/self/ns/pid", &proprio) == 0 && proprio.st_ino == 0xEFFFFFFCULL;
    for (bool procProprio : {true, false}) {
        SCOPED_TRACE(procProprio ? "/proc próprio" : "/proc do hospedeiro");
        const std::string texto = TextoEmOutroEspaco(procProprio, [](const std::string& texto) {
            DonoProcesso dono;
            ASSERT_TRUE(DonoProcesso::Ler(texto, dono)) << texto;
            EXPECT_TRUE(dono.Executando()) << texto;
            EXPECT_FALSE(dono.Visivel()) << texto;
        });
        if (texto.empty()) GTEST_SKIP() << "sem permissão para criar um espaço de PIDs";
        DonoProcesso dono;
        ASSERT_TRUE(DonoProcesso::Ler(texto, dono)) << texto;
        EXPECT_EQ(dono.pid, 1);
        EXPECT_NE(dono.espaco, DonoProcesso::Proprio().espaco) << texto;
        // Only the host's namespace sees every other.
        EXPECT_EQ(dono.Executando(), !hospedeiro) << texto;
        EXPECT_EQ(dono.Visivel(), hospedeiro) << texto;
    }
}
