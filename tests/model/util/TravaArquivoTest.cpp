#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "model/util/ArquivoAtomico.h"
#include "model/util/TravaArquivo.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/TravaRecusada.h"

namespace {

using R = TravaArquivo::Resultado;

// While alive, the lock call runs `antes` once, just before the first lock.
class AntesDaTrava {
public:
    explicit AntesDaTrava(void (*antes)()) : anteriores_(ArquivoAtomico::Sistema())
    {
        Acao() = antes;
        ArquivoAtomico::Sistema().travar = [](int fd, int operacao) {
            if (auto acao = std::exchange(Acao(), nullptr)) acao();
            return ::flock(fd, operacao);
        };
    }
    ~AntesDaTrava() { ArquivoAtomico::Sistema() = anteriores_; }
    static void (*&Acao())() { static void (*acao)() = nullptr; return acao; }

private:
    ArquivoAtomico::Chamadas anteriores_;
};

std::string& Caminho()
{
    static std::string caminho;
    return caminho;
}

}  // namespace

TEST(TravaArquivo, UmDonoDeCadaVezAteSeLiberar)
{
    PastaTemporaria pasta;
    const std::string dono = pasta.Arquivo("dono");
    TravaArquivo primeira;
    ASSERT_EQ(primeira.Criar(dono), R::Obtida);
    EXPECT_TRUE(primeira.Trava(dono));
    // Made only anew, never over what stands there.
    TravaArquivo outra;
    EXPECT_EQ(outra.Criar(dono), R::Falhou);
    EXPECT_EQ(errno, EEXIST);
    // Another lock of this process, and another process, find it held.
    EXPECT_EQ(outra.Tomar(dono), R::Ocupada);
    EXPECT_EQ(TravaArquivo::Testar(dono), R::Ocupada);
    const pid_t filho = ::fork();
    if (filho == 0) _exit(TravaArquivo::Testar(dono) == R::Ocupada ? 0 : 1);
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    primeira.Liberar();
    EXPECT_EQ(outra.Tomar(dono), R::Obtida);
    EXPECT_EQ(TravaArquivo::Testar(pasta.Arquivo("ausente")), R::Ausente);
}

TEST(TravaArquivo, DonoQueTerminouLiberaATrava)
{
    PastaTemporaria pasta;
    Caminho() = pasta.Arquivo("dono");
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    if (filho == 0) {
        TravaArquivo trava;
        const bool ok = trava.Criar(Caminho()) == R::Obtida;
        char c = ok ? '1' : '0';
        (void)!::write(canal[1], &c, 1);
        ::pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(canal[0], &c, 1), 1);
    ASSERT_EQ(c, '1');
    EXPECT_EQ(TravaArquivo::Testar(Caminho()), R::Ocupada);
    ::kill(filho, SIGKILL);
    ::waitpid(filho, nullptr, 0);
    EXPECT_EQ(TravaArquivo::Testar(Caminho()), R::Obtida);
    ::close(canal[0]);
    ::close(canal[1]);
}

// The name replaced between the open and the lock: the file now under it is the one locked.
TEST(TravaArquivo, NomeTrocadoEntreAberturaETravaTravaONovo)
{
    PastaTemporaria pasta;
    Caminho() = pasta.Arquivo("dono");
    ASSERT_TRUE(ArquivoAtomico::Gravar(Caminho(), "velho"));
    AntesDaTrava trocar([] { ASSERT_TRUE(ArquivoAtomico::Gravar(Caminho(), "novo")); });
    TravaArquivo trava;
    ASSERT_EQ(trava.Tomar(Caminho()), R::Obtida);
    EXPECT_TRUE(trava.Trava(Caminho()));
    char lido[8] = {};
    EXPECT_EQ(::pread(trava.Descritor(), lido, sizeof lido - 1, 0), 4);
    EXPECT_STREQ(lido, "novo");
}

// A file made and then found free by a cleaner that deleted it before it was locked is not used.
TEST(TravaArquivo, CriadoEApagadoAntesDaTravaNaoServe)
{
    PastaTemporaria pasta;
    Caminho() = pasta.Arquivo("dono.tmp");
    AntesDaTrava apagar([] { ::unlink(Caminho().c_str()); });
    TravaArquivo trava;
    EXPECT_EQ(trava.Criar(Caminho()), R::Falhou);
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_FALSE(trava.Aberta());
}

TEST(TravaArquivo, SistemaSemFlock)
{
    PastaTemporaria pasta;
    TravaRecusada semFlock;
    TravaArquivo trava;
    EXPECT_EQ(trava.Criar(pasta.Arquivo("dono")), R::SemSuporte);
    EXPECT_TRUE(trava.Aberta());
    EXPECT_FALSE(trava.Travada());
    EXPECT_EQ(TravaArquivo::Testar(pasta.Arquivo("dono")), R::SemSuporte);
}

TEST(TravaArquivo, RenomearSemSubstituir)
{
    PastaTemporaria pasta;
    ASSERT_TRUE(ArquivoAtomico::Gravar(pasta.Arquivo("a"), "a"));
    ASSERT_TRUE(ArquivoAtomico::Gravar(pasta.Arquivo("b"), "b"));
    EXPECT_NE(ArquivoAtomico::RenomearSemSubstituir(pasta.Arquivo("a").c_str(), pasta.Arquivo("b").c_str()), 0);
    EXPECT_EQ(errno, EEXIST);
    std::string lido;
    ASSERT_TRUE(ArquivoAtomico::Ler(pasta.Arquivo("b"), lido));
    EXPECT_EQ(lido, "b");
    EXPECT_EQ(ArquivoAtomico::RenomearSemSubstituir(pasta.Arquivo("a").c_str(), pasta.Arquivo("c").c_str()), 0);
}

// A lock that fails for a reason of its own is reported as such, and the file made for it is
// not left behind (a caller that took it for a race would try name after name).
TEST(TravaArquivo, FalhaDaTravaNaoDeixaOArquivoCriado)
{
    PastaTemporaria pasta;
    {
        TravaRecusada falha(EIO);
        TravaArquivo trava;
        EXPECT_EQ(trava.Criar(pasta.Arquivo("dono")), R::Falhou);
        EXPECT_EQ(errno, EIO);
        EXPECT_FALSE(trava.Aberta());
    }
    EXPECT_EQ(TravaArquivo::Testar(pasta.Arquivo("dono")), R::Ausente);
}
