#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "model/util/ArquivoAtomico.h"
#include "model/util/TravaArquivo.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/ProcessoTravando.h"
#include "tests/apoio/SemPrivilegios.h"
#include "tests/apoio/TravaComoNFS.h"
#include "tests/apoio/TravaRecusada.h"

namespace {

using R = TravaArquivo::Resultado;

// While alive, the lock call runs `antes` once, just before the first lock.
class AntesDaTrava {
public:
    explicit AntesDaTrava(void (*antes)()) : anteriores_(SistemaArquivos())
    {
        Acao() = antes;
        SistemaArquivos().travar = [](int fd, int operacao) {
            if (auto acao = std::exchange(Acao(), nullptr)) acao();
            return ::flock(fd, operacao);
        };
    }
    ~AntesDaTrava() { SistemaArquivos() = anteriores_; }
    static void (*&Acao())() { static void (*acao)() = nullptr; return acao; }

private:
    ChamadasSistema anteriores_;
};

std::string& Caminho()
{
    static std::string caminho;
    return caminho;
}

// What a fresh look at the file answers, the lock let go at once.
R Olhar(const std::string& caminho, const TravaArquivo::Nomeado& nomeado = {})
{
    TravaArquivo trava;
    return trava.Tomar(caminho, nomeado);
}

// What a look from another process answers.
R OlharDeOutroProcesso(const std::string& caminho)
{
    const pid_t filho = ::fork();
    if (filho == 0) ::_exit(static_cast<int>(Olhar(caminho)));
    int estado = 0;
    ::waitpid(filho, &estado, 0);
    return WIFEXITED(estado) ? static_cast<R>(WEXITSTATUS(estado)) : R::Falhou;
}

}  // namespace

TEST(TravaArquivo, UmDonoDeCadaVezAteSeLiberar)
{
    PastaTemporaria pasta;
    const std::string dono = pasta.Arquivo("dono");
    TravaArquivo primeira;
    ASSERT_EQ(primeira.Criar(dono), R::Obtida);
    EXPECT_TRUE(primeira.Travada() && primeira.Aponta(dono));
    // Made only anew, never over what stands there.
    TravaArquivo outra;
    EXPECT_EQ(outra.Criar(dono), R::Falhou);
    EXPECT_EQ(errno, EEXIST);
    // Another lock of this process, and another process, find it held.
    EXPECT_EQ(outra.Tomar(dono), R::Ocupada);
    EXPECT_EQ(OlharDeOutroProcesso(dono), R::Ocupada);
    primeira.Liberar();
    EXPECT_EQ(outra.Tomar(dono), R::Obtida);
    EXPECT_EQ(Olhar(pasta.Arquivo("ausente")), R::Ausente);
}

TEST(TravaArquivo, DonoQueTerminouLiberaATrava)
{
    PastaTemporaria pasta;
    ProcessoTravando dono({pasta.Arquivo("dono")});
    EXPECT_EQ(Olhar(pasta.Arquivo("dono")), R::Ocupada);
    dono.Terminar();
    EXPECT_EQ(Olhar(pasta.Arquivo("dono")), R::Obtida);
}

// On NFS an exclusive lock needs a descriptor open for writing, and locks belong to the process:
// an owner file left by an ended process is taken; one held by a running one is not; and a look
// by the holder's own process finds its file held, without letting the lock go.
TEST(TravaArquivo, ComoNoNFS)
{
    PastaTemporaria pasta;
    TravaComoNFS nfs;
    ProcessoTravando terminado({pasta.Arquivo("terminado")});
    ProcessoTravando vivo({pasta.Arquivo("vivo")});
    terminado.Terminar();
    EXPECT_EQ(Olhar(pasta.Arquivo("terminado")), R::Obtida);
    EXPECT_EQ(Olhar(pasta.Arquivo("vivo")), R::Ocupada);

    const std::string proprio = pasta.Arquivo("proprio");
    TravaArquivo dono;
    ASSERT_EQ(dono.Criar(proprio), R::Obtida);
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(Olhar(proprio), R::Ocupada);
        EXPECT_EQ(OlharDeOutroProcesso(proprio), R::Ocupada);
    }
    dono.Liberar();
    EXPECT_EQ(OlharDeOutroProcesso(proprio), R::Obtida);
}

// A file that can only be opened for reading (another user's): where the file system locks it
// that way too, the lock is taken as usual; where it will not (NFS), only a held file can be
// told, and a free one cannot.
TEST(TravaArquivo, SoLeituraComoNoNFS)
{
    if (::geteuid() != 0) GTEST_SKIP() << "Só como root: o teste faz um arquivo de outro usuário.";
    PastaTemporaria pasta;
    const std::string alheio = pasta.Arquivo("alheio");
    pasta.Gravar("alheio", "");
    ::chmod(pasta.Caminho().c_str(), 0755);
    ::chmod(alheio.c_str(), 0644);
    for (const bool nfs : {false, true}) {
        SCOPED_TRACE(nfs ? "como no NFS" : "flock");
        std::optional<TravaComoNFS> comoNFS;
        if (nfs) comoNFS.emplace();
        EXPECT_EQ(SemPrivilegios([&] { return static_cast<int>(Olhar(alheio)); }),
                  static_cast<int>(nfs ? R::Falhou : R::Obtida));
        ProcessoTravando dono({alheio}, ProcessoTravando::Modo::Tomar);
        EXPECT_EQ(SemPrivilegios([&] { return static_cast<int>(Olhar(alheio)); }), static_cast<int>(R::Ocupada));
    }
}

namespace {

// While alive, a file cannot be opened for writing (EACCES), as another user's file: the opens
// go through the file-call seam, so the read-only path runs whoever runs the test.
class SoLeituraPermitida {
public:
    SoLeituraPermitida() : anteriores_(SistemaArquivos())
    {
        SistemaArquivos().abrir = [](const char* caminho, int flags, mode_t modo) {
            if ((flags & O_ACCMODE) != O_RDONLY) {
                errno = EACCES;
                return -1;
            }
            return ::open(caminho, flags, modo);
        };
    }
    ~SoLeituraPermitida() { SistemaArquivos() = anteriores_; }
    SoLeituraPermitida(const SoLeituraPermitida&) = delete;
    SoLeituraPermitida& operator=(const SoLeituraPermitida&) = delete;

private:
    ChamadasSistema anteriores_;
};

}  // namespace

// A file that can only be opened for reading, for any user: where the file system locks it that
// way too, a free one is taken and a held one is told; where it will not (NFS), only a held one
// can be told. One that cannot be opened at all is absent, or cannot be made for the first
// reason given.
TEST(TravaArquivo, SoLeituraParaQualquerUsuario)
{
    PastaTemporaria pasta;
    const std::string alheio = pasta.Arquivo("alheio");
    pasta.Gravar("alheio", "");
    for (const bool nfs : {false, true}) {
        SCOPED_TRACE(nfs ? "como no NFS" : "flock");
        std::optional<TravaComoNFS> comoNFS;
        if (nfs) comoNFS.emplace();
        {
            SoLeituraPermitida soLeitura;
            TravaArquivo trava;
            EXPECT_EQ(trava.Tomar(alheio), nfs ? R::Falhou : R::Obtida);
            EXPECT_EQ(trava.Travada(), !nfs);
        }
        ProcessoTravando dono({alheio}, ProcessoTravando::Modo::Tomar);
        SoLeituraPermitida soLeitura;
        EXPECT_EQ(Olhar(alheio), R::Ocupada);
        EXPECT_EQ(Olhar(pasta.Arquivo("ausente")), R::Ausente);
        TravaArquivo criada;
        EXPECT_EQ(criada.Tomar(pasta.Arquivo("ausente"), {}, true), R::Falhou);
        EXPECT_EQ(errno, EACCES);
    }
}

// Where the file system refuses flock, the process the file names tells: in its name, in its
// content, or nowhere (then it cannot be told). A content that names this very process holds the
// file only while this process holds it open, as its lock would.
TEST(TravaArquivo, SemFlockValeOProcessoNomeado)
{
    PastaTemporaria pasta;
    ProcessoTravando filho;
    filho.Terminar();
    const DonoProcesso terminado = filho.Dono();
    ProcessoTravando outro;
    using N = TravaArquivo::Nomeado;
    pasta.Gravar("vivo", outro.Dono().Texto() + "\n");
    pasta.Gravar("proprio", DonoProcesso::Proprio().Texto() + "\n");
    pasta.Gravar("terminado", terminado.Texto() + "\n");
    pasta.Gravar("ilegivel", "x");
    TravaRecusada semFlock;
    EXPECT_EQ(Olhar(pasta.Arquivo("vivo"), N::PeloConteudo()), R::Ocupada);
    EXPECT_EQ(Olhar(pasta.Arquivo("proprio"), N::PeloConteudo()), R::Obtida);
    {
        TravaArquivo aberto;
        ASSERT_EQ(aberto.Criar(pasta.Arquivo("aberto")), R::SemSuporte);
        const std::string texto = DonoProcesso::Proprio().Texto() + "\n";
        ASSERT_EQ(::write(aberto.Descritor(), texto.data(), texto.size()), static_cast<ssize_t>(texto.size()));
        EXPECT_EQ(Olhar(pasta.Arquivo("aberto"), N::PeloConteudo()), R::Ocupada);
    }
    EXPECT_EQ(Olhar(pasta.Arquivo("aberto"), N::PeloConteudo()), R::Obtida);
    EXPECT_EQ(Olhar(pasta.Arquivo("terminado"), N::PeloConteudo()), R::Obtida);
    EXPECT_EQ(Olhar(pasta.Arquivo("ilegivel"), N::PeloConteudo()), R::Obtida);
    EXPECT_EQ(Olhar(pasta.Arquivo("ilegivel"), N::PeloNome(DonoProcesso::Proprio())), R::Ocupada);
    EXPECT_EQ(Olhar(pasta.Arquivo("ilegivel"), N::PeloNome(terminado)), R::Obtida);
    EXPECT_EQ(Olhar(pasta.Arquivo("vivo")), R::Falhou);
    EXPECT_EQ(errno, ENOLCK);
    TravaArquivo trava;
    EXPECT_EQ(trava.Tomar(pasta.Arquivo("terminado"), N::PeloConteudo()), R::Obtida);
    EXPECT_FALSE(trava.Travada());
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
    EXPECT_TRUE(trava.Travada() && trava.Aponta(Caminho()));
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
    EXPECT_EQ(Olhar(pasta.Arquivo("dono")), R::Ausente);
}
