// The single-instance socket: where it lies, who may answer on it, and what a start with or
// without the lock does with it.
#include <gtest/gtest.h>

#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/util/ChamadasSistema.h"
#include "model/util/TravaArquivo.h"
#include "shell/TInstanciaUnica.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/ProcessoFilho.h"
#include "tests/apoio/ProcessoTravando.h"
#include "tests/apoio/TravaRecusada.h"
#include "tests/apoio/TravaTomada.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNinguem = 65534;

// An environment variable set (or removed, with no value) for one test.
class Ambiente {
public:
    Ambiente(const char* nome, const std::optional<std::string>& valor) : nome_(nome)
    {
        if (const char* antes = std::getenv(nome))
            anterior_ = antes;
        Definir(valor);
    }
    ~Ambiente() { Definir(anterior_); }
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

    void Definir(const std::optional<std::string>& valor) const
    {
        if (valor)
            ::setenv(nome_, valor->c_str(), 1);
        else
            ::unsetenv(nome_);
    }

private:
    const char* nome_;
    std::optional<std::string> anterior_;
};

// The socket's folders pointed elsewhere for one test: the runtime folder and the temporary
// folder where the program's own folder is made.
class LugarDoCanal {
public:
    LugarDoCanal(const std::string& runtime, const std::string& temporaria) : anterior_(TInstanciaUnica::LugarCanal())
    {
        Runtime(runtime);
        Temporaria(temporaria);
    }
    ~LugarDoCanal() { TInstanciaUnica::LugarCanal() = anterior_; }
    LugarDoCanal(const LugarDoCanal&) = delete;
    LugarDoCanal& operator=(const LugarDoCanal&) = delete;

    void Runtime(const std::string& pasta) const
    {
        TInstanciaUnica::LugarCanal().runtime = QString::fromStdString(pasta);
    }
    void Temporaria(const std::string& pasta) const
    {
        TInstanciaUnica::LugarCanal().temporaria = QString::fromStdString(pasta);
    }

private:
    TInstanciaUnica::PastasCanal anterior_;
};

sockaddr_un Endereco(const std::string& caminho)
{
    sockaddr_un endereco {};
    endereco.sun_family = AF_UNIX;
    std::strncpy(endereco.sun_path, caminho.c_str(), sizeof endereco.sun_path - 1);
    return endereco;
}

// A second name for the file at `caminho`, so that whether the name still leads to that file
// can be told later (its inode cannot be reused meanwhile).
std::string Marcar(const std::string& caminho)
{
    const std::string marca = caminho + ".marca";
    std::filesystem::remove(marca);
    return ::link(caminho.c_str(), marca.c_str()) == 0 ? marca : std::string();
}

bool MesmoArquivo(const std::string& caminho, const std::string& marca)
{
    struct stat a {};
    struct stat b {};
    return ::lstat(caminho.c_str(), &a) == 0 && ::lstat(marca.c_str(), &b) == 0 && a.st_ino == b.st_ino;
}

// The socket's path as QLocalServer reads a name: a bare name lies in the temporary folder.
std::string CaminhoSocket(const QString& dados)
{
    const QString nome = TInstanciaUnica::NomeServidor(dados);
    return (nome.startsWith(u'/') ? nome : QDir::tempPath() + u'/' + nome).toStdString();
}

// A listener on a socket path in a child process, as another program would be. With `outro`,
// the child becomes the user "nobody": before it binds (`antesDeLigar`, so the folders' modes
// stop it as they stop that user) or between the bind and the listen (so it listens where this
// user's folder lets it, and the kernel names "nobody" as the one who answers). It takes one
// connection; Fim() is 1 when it was asked to come to the front, 0 when not, 2 when it could
// not listen or lock, 3 when it could not change user, 4 when nobody came. Its socket file
// stays. With `trava`, it is a start of this user that has just taken the lock: it locks that
// file, says it is ready, and listens 300 ms later.
class OuvinteFilho {
public:
    OuvinteFilho(const std::string& caminho, bool outro, bool antesDeLigar, const std::string& trava = {})
        : caminho_(caminho)
    {
        int aviso[2];
        if (::pipe(aviso) != 0)
            return;
        filho_ = ::fork();
        if (filho_ == 0) {
            ::close(aviso[0]);
            const auto trocar = [outro] {
                return !outro || (::setgroups(0, nullptr) == 0 && ::setgid(kNinguem) == 0 && ::setuid(kNinguem) == 0);
            };
            const auto desistir = [&aviso](int codigo) {
                (void)!::write(aviso[1], "n", 1);
                ::_exit(codigo);
            };
            if (antesDeLigar && !trocar())
                desistir(3);
            TravaArquivo travada;
            if (!trava.empty()) {
                if (travada.Tomar(trava, {}, true) != TravaArquivo::Resultado::Obtida)
                    desistir(2);
                (void)!::write(aviso[1], "s", 1);
                ::usleep(300000);
            }
            const int ouvinte = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un endereco = Endereco(caminho);
            if (ouvinte < 0 || ::bind(ouvinte, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) != 0)
                desistir(2);
            if (!antesDeLigar && !trocar())
                desistir(3);
            if (::listen(ouvinte, 4) != 0)
                desistir(2);
            if (trava.empty())
                (void)!::write(aviso[1], "s", 1);
            pollfd espera {ouvinte, POLLIN, 0};
            if (::poll(&espera, 1, 20000) != 1)
                ::_exit(4);
            const int conexao = ::accept(ouvinte, nullptr, nullptr);
            char lido[64] = {};
            size_t total = 0;
            pollfd dados {conexao, POLLIN, 0};
            while (total + 1 < sizeof lido && ::poll(&dados, 1, 5000) == 1) {
                const ssize_t n = ::read(conexao, lido + total, sizeof lido - 1 - total);
                if (n <= 0)
                    break;
                total += static_cast<size_t>(n);
            }
            ::_exit(std::strstr(lido, "frente") ? 1 : 0);
        }
        ::close(aviso[1]);
        char resposta = 0;
        ouvindo_ = filho_ > 0 && ::read(aviso[0], &resposta, 1) == 1 && resposta == 's';
        ::close(aviso[0]);
    }
    ~OuvinteFilho() { Fim(); }
    OuvinteFilho(const OuvinteFilho&) = delete;
    OuvinteFilho& operator=(const OuvinteFilho&) = delete;

    bool Ouvindo() const { return ouvindo_; }
    // Waits for the child; a connection to it ends it, so a start that asked has done so.
    int Fim()
    {
        if (filho_ <= 0)
            return fim_;
        int estado = 0;
        pid_t acabou = ::waitpid(filho_, &estado, WNOHANG);
        // Nobody came: a connection that says nothing ends it, once it listens.
        for (int vez = 0; acabou == 0 && ouvindo_ && vez < 250; ++vez) {
            const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un endereco = Endereco(caminho_);
            const bool ligou = ::connect(socket, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) == 0;
            ::close(socket);
            if (ligou)
                break;
            ::usleep(20000);
            acabou = ::waitpid(filho_, &estado, WNOHANG);
        }
        if (acabou == 0)
            acabou = ::waitpid(filho_, &estado, 0);
        if (acabou == filho_)
            fim_ = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        filho_ = -1;
        return fim_;
    }

private:
    pid_t filho_ = -1;
    bool ouvindo_ = false;
    int fim_ = -1;
    std::string caminho_;
};

// A child process that holds the lock on the file at `caminho` (as "nobody" with `outro`) until
// Terminar or the object goes. With `oculto` the process that took the lock ends and a child of
// it keeps the lock: the kernel names a holder that no longer runs, as it names one that cannot
// be seen from here (another PID namespace).
class TitularFilho {
public:
    TitularFilho(const std::string& caminho, bool outro, bool oculto) : caminho_(caminho)
    {
        int aviso[2];
        if (::pipe(aviso) != 0)
            return;
        const pid_t filho = ::fork();
        if (filho == 0) {
            ::close(aviso[0]);
            if (outro && (::setgroups(0, nullptr) != 0 || ::setgid(kNinguem) != 0 || ::setuid(kNinguem) != 0))
                ::_exit(3);
            TravaArquivo trava;
            if (trava.Tomar(caminho) != TravaArquivo::Resultado::Obtida)
                ::_exit(2);
            if (oculto && ::fork() != 0)
                ::_exit(0);
            const pid_t titular = ::getpid();
            (void)!::write(aviso[1], &titular, sizeof titular);
            for (;;)
                ::pause();
        }
        ::close(aviso[1]);
        if (filho < 0 || ::read(aviso[0], &titular_, sizeof titular_) != sizeof titular_)
            titular_ = -1;
        ::close(aviso[0]);
        if (oculto || titular_ < 0)
            ::waitpid(filho, nullptr, 0);
    }
    ~TitularFilho() { Terminar(); }
    TitularFilho(const TitularFilho&) = delete;
    TitularFilho& operator=(const TitularFilho&) = delete;

    bool Travou() const { return titular_ > 0; }
    // Ends the holder: the lock is free afterwards.
    void Terminar()
    {
        if (titular_ <= 0)
            return;
        ::kill(titular_, SIGKILL);
        // A child of this process is waited for; the hidden holder's end is seen on its lock.
        if (::waitpid(titular_, nullptr, 0) != titular_)
            for (int vez = 0; vez < 500 && TravaTomada(caminho_); ++vez)
                ::usleep(10000);
        titular_ = -1;
    }

private:
    std::string caminho_;
    pid_t titular_ = -1;
};

// Starts in child processes, as other programs', that all go at once when Fins() lets them.
// Fins() gives how each ended, in order: 0 when it handed over to a running program (the
// program then ends with 0), 1 when it ran and a later start asked it to the front within 20 s,
// 2 when it ran and none did. `preparar` runs in each child first, with its number (its
// environment, say).
class PartidasFilhas {
public:
    PartidasFilhas(const QString& dados, int quantas, const std::function<void(int)>& preparar = {})
    {
        if (::pipe(largada_) != 0)
            return;
        for (int partida = 0; partida < quantas; ++partida) {
            const pid_t filho = ::fork();
            if (filho == 0) {
                if (preparar)
                    preparar(partida);
                Partir(dados);
            }
            if (filho > 0)
                filhos_.push_back(filho);
        }
        ::close(largada_[0]);
    }
    ~PartidasFilhas() { Fins(); }
    PartidasFilhas(const PartidasFilhas&) = delete;
    PartidasFilhas& operator=(const PartidasFilhas&) = delete;

    std::vector<int> Fins()
    {
        if (largada_[1] >= 0)
            ::close(largada_[1]);
        largada_[1] = -1;
        std::vector<int> fins;
        for (const pid_t filho : filhos_) {
            int estado = 0;
            fins.push_back(::waitpid(filho, &estado, 0) == filho && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1);
        }
        filhos_.clear();
        std::sort(fins.begin(), fins.end());
        return fins;
    }

private:
    // The child: waits until every copy of the pipe's writing end is closed, then starts.
    [[noreturn]] void Partir(const QString& dados)
    {
        ::close(largada_[1]);
        char sinal = 0;
        (void)!::read(largada_[0], &sinal, 1);
        TInstanciaUnica partida(dados);
        int pedidos = 0;
        partida.AoPedirFrente([&pedidos] { ++pedidos; });
        if (!partida.VerificarInstanciaUnica())
            ::_exit(0);
        ::_exit(QTest::qWaitFor([&pedidos] { return pedidos > 0; }, 20000) ? 1 : 2);
    }

    int largada_[2] = {-1, -1};
    std::vector<pid_t> filhos_;
};

class InstanciaUnica : public ::testing::Test {
protected:
    InstanciaUnica() { pasta.Gravar("../KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=1\r\n"); }

    std::string Log() const
    {
        std::ifstream arquivo(pasta.Inicial() + "/KIRU.TXT", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(arquivo), {});
    }
    // Whether the lock file is held (by a start of this test).
    bool Travada() const { return TravaTomada(pasta.Dados() + TInstanciaUnica::NomeArquivoTrava().toStdString()); }
    // The program's own socket folder in the test's temporary folder.
    std::string Propria() const
    {
        return QDir(QString::fromStdString(temporaria.Caminho())).canonicalPath().toStdString() + "/kiru2005-" +
               std::to_string(::geteuid());
    }

    PastaDados pasta;
    const QString dados = QString::fromStdString(pasta.Dados());
    PastaTemporaria temporaria;
    // No runtime folder (until a test makes "run"), and a temporary folder of the test's own:
    // the socket lies in it.
    LugarDoCanal lugar{temporaria.Arquivo("run"), temporaria.Caminho()};
};

// A program of this user listening on the socket is asked to come to the front, and the start
// ends, though it got the lock.
TEST_F(InstanciaUnica, OuvinteDesteUsuarioEhChamadoEAPartidaAcaba)
{
    OuvinteFilho ouvinte(CaminhoSocket(dados), false, false);
    ASSERT_TRUE(ouvinte.Ouvindo());
    TInstanciaUnica partida(dados);
    EXPECT_FALSE(partida.VerificarInstanciaUnica());
    EXPECT_FALSE(Travada());
    EXPECT_EQ(ouvinte.Fim(), 1);
}

// A start of this user that listens a moment after it took the lock: a second start waits for
// it and brings it to the front, instead of taking it for another user's program.
TEST_F(InstanciaUnica, PrimeiraPartidaQueOuveDepoisDaTravaEhChamada)
{
    const std::string trava = pasta.Dados() + TInstanciaUnica::NomeArquivoTrava().toStdString();
    OuvinteFilho primeira(CaminhoSocket(dados), false, false, trava);
    ASSERT_TRUE(primeira.Ouvindo());
    ApresentadorGravador::Instalacao caixas;
    EXPECT_FALSE(TInstanciaUnica(dados).VerificarInstanciaUnica());
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{});
    EXPECT_EQ(primeira.Fim(), 1);
    EXPECT_EQ(Log().find("não atende no canal deste usuário"), std::string::npos) << Log();
}

// The lock held by a program that does not answer on this user's socket: the start tells the
// user why it ends. The folder is in use by another user's program only when the lock's holder
// is another user, or, when the holder cannot be seen from here, the lock file's owner is.
TEST_F(InstanciaUnica, TravaDeQuemNaoAtendeAvisaEAcaba)
{
    const std::string trava = pasta.Dados() + TInstanciaUnica::NomeArquivoTrava().toStdString();
    const std::string outraExecucao =
        "A pasta de dados " + QDir::cleanPath(dados).toStdString() + " já está em uso por outra execução do KIRU2005.";
    const std::string outroUsuario = "A pasta de dados " + QDir::cleanPath(dados).toStdString() +
                                     " está em uso pelo KIRU2005 de outro usuário. Só um programa por vez pode "
                                     "usar essa pasta: este será encerrado.";
    // "nobody" reaches the lock file.
    for (const std::string& caminho : {pasta.Inicial(), pasta.Dados()})
        fs::permissions(caminho, fs::perms::others_exec, fs::perm_options::add);
    struct Caso {
        const char* nome;
        bool titularOutro, arquivoOutro, titularOculto;
        const std::string& texto;
    };
    const Caso casos[] = {
        {"titular e arquivo deste usuário", false, false, false, outraExecucao},
        {"titular oculto, arquivo deste usuário", false, false, true, outraExecucao},
        {"titular de outro usuário", true, false, false, outroUsuario},
        {"titular deste usuário, arquivo de outro", false, true, false, outraExecucao},
        {"titular oculto, arquivo de outro usuário", false, true, true, outroUsuario},
    };
    std::string pulados;
    for (const Caso& caso : casos) {
        if ((caso.titularOutro || caso.arquivoOutro) && ::geteuid() != 0) {
            pulados += std::string(pulados.empty() ? "" : ", ") + caso.nome;
            continue;
        }
        SCOPED_TRACE(caso.nome);
        fs::remove(trava);
        fs::remove(pasta.Inicial() + "/KIRU.TXT");
        std::ofstream(trava).close();
        if (caso.arquivoOutro) {
            ASSERT_EQ(::chown(trava.c_str(), kNinguem, kNinguem), 0);
        }
        TitularFilho titular(trava, caso.titularOutro, caso.titularOculto);
        ASSERT_TRUE(titular.Travou());
        ApresentadorGravador::Instalacao caixas;
        EXPECT_FALSE(TInstanciaUnica(dados).VerificarInstanciaUnica());
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{caso.texto});
        EXPECT_NE(Log().find("é de uma execução que não atende no canal deste usuário"), std::string::npos) << Log();
        titular.Terminar();
        caixas->Limpar();
        TInstanciaUnica depois(dados);
        EXPECT_TRUE(depois.VerificarInstanciaUnica());
        EXPECT_TRUE(caixas->Pedidos().empty());
    }
    if (!pulados.empty())
        GTEST_SKIP() << "Só como root: os casos " << pulados << " têm outro usuário.";
}

// Another start brings the window to the front while it lives, and leaves it alone after.
TEST_F(InstanciaUnica, JanelaTrazidaAFrenteSoEnquantoExiste)
{
    TInstanciaUnica primeira(dados);
    auto janela = std::make_unique<QWidget>();
    primeira.AoPedirFrente([alvo = QPointer<QWidget>(janela.get())] {
        if (alvo)
            alvo->show();
    });
    ASSERT_TRUE(primeira.VerificarInstanciaUnica());
    EXPECT_FALSE(TInstanciaUnica(dados).VerificarInstanciaUnica());
    EXPECT_TRUE(QTest::qWaitFor([&janela] { return janela->isVisible(); }));
    janela.reset();
    EXPECT_FALSE(TInstanciaUnica(dados).VerificarInstanciaUnica());
    EXPECT_TRUE(QTest::qWaitFor([this] { return Log().find("pediu a janela") != Log().rfind("pediu a janela"); }))
        << Log();
}

// Root only: another user on the socket's path. One who must first reach this user's folder
// cannot listen there; one who listens there anyway (bound by this user, listening as
// "nobody") is not asked, and does not count: with the lock, the start runs and takes the
// socket's name, so a later start raises it; without the lock, the start runs and that socket
// stays where it is.
TEST_F(InstanciaUnica, OuvinteDeOutroUsuarioNaoImpedeAPartida)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "Só como root: o teste ouve no canal como outro usuário.";
    const std::string trava = pasta.Dados() + TInstanciaUnica::NomeArquivoTrava().toStdString();
    // A temporary folder open to everyone, as /tmp is.
    fs::permissions(temporaria.Caminho(), fs::perms::all | fs::perms::sticky_bit);
    struct Caso {
        const char* nome;
        bool antesDeLigar, comTrava;
    };
    for (const Caso& caso : {Caso{"sem acesso à pasta", true, true}, Caso{"ouvindo na pasta, com a trava", false, true},
                             Caso{"ouvindo na pasta, sem a trava", false, false}}) {
        SCOPED_TRACE(caso.nome);
        fs::remove(trava);
        if (!caso.comTrava)
            fs::create_directory(trava);
        const std::string caminho = CaminhoSocket(dados);
        OuvinteFilho ouvinte(caminho, true, caso.antesDeLigar);
        EXPECT_EQ(ouvinte.Ouvindo(), !caso.antesDeLigar);
        const std::string marca = caso.antesDeLigar ? std::string() : Marcar(caminho);
        {
            TInstanciaUnica partida(dados);
            int pedidos = 0;
            partida.AoPedirFrente([&pedidos] { ++pedidos; });
            EXPECT_TRUE(partida.VerificarInstanciaUnica());
            EXPECT_EQ(Travada(), caso.comTrava);
            EXPECT_EQ(ouvinte.Fim(), caso.antesDeLigar ? 2 : 0);
            if (caso.comTrava) {
                EXPECT_FALSE(TInstanciaUnica(dados).VerificarInstanciaUnica());
                EXPECT_TRUE(QTest::qWaitFor([&pedidos] { return pedidos == 1; })) << pedidos;
            } else {
                ASSERT_NE(marca, "");
                EXPECT_TRUE(MesmoArquivo(caminho, marca));
            }
        }
        fs::remove_all(trava);
        fs::remove(caminho);
    }
    EXPECT_NE(Log().find("é atendido por outro usuário"), std::string::npos) << Log();
}

// The data folder reached through a link is the same folder: the start through the link is
// refused and raises the program running there.
TEST_F(InstanciaUnica, PastaDeDadosPorVinculoChamaAMesmaExecucao)
{
    const std::string vinculo = pasta.Inicial() + "/Atalho";
    fs::create_directory_symlink(pasta.Dados(), vinculo);
    const QString porVinculo = QString::fromStdString(vinculo + "/");
    EXPECT_EQ(TInstanciaUnica::NomeServidor(porVinculo), TInstanciaUnica::NomeServidor(dados));
    TInstanciaUnica primeira(dados);
    int pedidos = 0;
    primeira.AoPedirFrente([&pedidos] { ++pedidos; });
    ASSERT_TRUE(primeira.VerificarInstanciaUnica());
    EXPECT_FALSE(TInstanciaUnica(porVinculo).VerificarInstanciaUnica());
    EXPECT_TRUE(QTest::qWaitFor([&pedidos] { return pedidos == 1; })) << pedidos;
}

// Where the lock cannot be made (its name is a folder), the program still listens, and a second
// start of this user raises it and ends instead of running beside it.
TEST_F(InstanciaUnica, SemATravaOCanalAindaChamaAExecucao)
{
    fs::create_directory(pasta.Dados() + TInstanciaUnica::NomeArquivoTrava().toStdString());
    TInstanciaUnica primeira(dados);
    int pedidos = 0;
    primeira.AoPedirFrente([&pedidos] { ++pedidos; });
    ASSERT_TRUE(primeira.VerificarInstanciaUnica());
    ASSERT_FALSE(Travada());
    TInstanciaUnica segunda(dados);
    EXPECT_FALSE(segunda.VerificarInstanciaUnica());
    EXPECT_TRUE(QTest::qWaitFor([&pedidos] { return pedidos == 1; })) << pedidos;
    EXPECT_NE(Log().find("Sem a trava de execução única, a execução que atende no canal"), std::string::npos) << Log();
    primeira.Liberar();
    EXPECT_TRUE(TInstanciaUnica(dados).VerificarInstanciaUnica());
}

// The lock folder removed while a program that never had the lock runs: the next start takes
// the lock, and the log says that the program it raised runs without it.
TEST_F(InstanciaUnica, TravaLivreComExecucaoSemElaNoCanal)
{
    const std::string trava = pasta.Dados() + TInstanciaUnica::NomeArquivoTrava().toStdString();
    fs::create_directory(trava);
    TInstanciaUnica primeira(dados);
    ASSERT_TRUE(primeira.VerificarInstanciaUnica());
    fs::remove(trava);
    EXPECT_FALSE(TInstanciaUnica(dados).VerificarInstanciaUnica());
    EXPECT_FALSE(Travada());
    EXPECT_NE(Log().find("A trava de execução única (" + trava + ") estava livre, mas uma execução sem ela atende no canal"),
              std::string::npos)
        << Log();
    EXPECT_EQ(Log().find("foi apagada enquanto outra execução a tinha"), std::string::npos) << Log();
}

// A socket where nobody answers (left by a program that was killed): a start without a lock
// leaves it, since it may not know whose it is, and runs without listening (logged); a start
// with the lock takes its name and listens, and a later start hands over to it and ends. Where
// the data folder's file system refuses flock (the socket's folder, on this machine, does not),
// the lock beside the socket stands in for the data folder's; where both refuse it, the start
// has no lock.
TEST_F(InstanciaUnica, SoQuemTemATravaTomaOLugarDeUmSocketDeixado)
{
    const std::string trava = pasta.Dados() + TInstanciaUnica::NomeArquivoTrava().toStdString();
    const std::string caminho = CaminhoSocket(dados);
    enum class Recusa { Nenhuma, Dados, Toda };
    struct Caso {
        const char* nome;
        bool travaEhPasta;
        Recusa semFlock;
        bool travaDados, toma;
    };
    const Caso casos[] = {
        {"sem a trava", true, Recusa::Nenhuma, false, false},
        {"com a trava", false, Recusa::Nenhuma, true, true},
        {"sem flock na pasta de dados", false, Recusa::Dados, false, true},
        {"sem flock em lugar nenhum", false, Recusa::Toda, false, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        fs::remove(caminho);
        fs::remove(pasta.Inicial() + "/KIRU.TXT");
        if (caso.travaEhPasta)
            fs::create_directory(trava);
        std::optional<TravaRecusada> semFlock;
        if (caso.semFlock != Recusa::Nenhuma)
            semFlock.emplace(ENOLCK, caso.semFlock == Recusa::Dados ? pasta.Dados() : std::string());
        const int deixado = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un endereco = Endereco(caminho);
        ASSERT_EQ(::bind(deixado, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco), 0) << std::strerror(errno);
        ::close(deixado);
        const std::string marca = Marcar(caminho);
        ASSERT_NE(marca, "");

        TInstanciaUnica partida(dados);
        int pedidos = 0;
        partida.AoPedirFrente([&pedidos] { ++pedidos; });
        EXPECT_TRUE(partida.VerificarInstanciaUnica());
        EXPECT_EQ(Travada(), caso.travaDados);
        EXPECT_EQ(MesmoArquivo(caminho, marca), !caso.toma);
        EXPECT_EQ(Log().find("O canal de execução única não pôde ser aberto") != std::string::npos, !caso.toma) << Log();
        if (caso.toma) {
            EXPECT_EQ(PartidasFilhas(dados, 1).Fins(), std::vector<int>{0});
            EXPECT_TRUE(QTest::qWaitFor([&pedidos] { return pedidos == 1; })) << pedidos;
        }
        fs::remove(trava);
        fs::remove(marca);
    }
}

// Where the data folder's file system refuses flock, of two starts at once one runs and the
// other raises it and ends, also where a killed program left its socket (and the lock file
// beside it).
TEST_F(InstanciaUnica, SemFlockNaPastaDeDadosDuasPartidasJuntas)
{
    const std::string caminho = CaminhoSocket(dados);
    ApresentadorGravador::Instalacao caixas; // no start in a child shows a box
    TravaRecusada semFlock(ENOLCK, pasta.Dados());
    for (const bool deixado : {true, false}) {
        SCOPED_TRACE(deixado ? "sobre um socket deixado" : "sem socket");
        fs::remove(caminho);
        if (deixado) {
            std::optional<TInstanciaUnica> morta;
            int estado = 0;
            ProcessoFilho::Executar(
                [&] {
                    morta.emplace(dados);
                    if (!morta->VerificarInstanciaUnica())
                        throw 0;
                },
                [] { ::pause(); }, std::chrono::microseconds(0), &estado);
            ASSERT_TRUE(ProcessoFilho::Morto(estado));
            ASSERT_TRUE(fs::is_socket(caminho));
        }
        EXPECT_EQ(PartidasFilhas(dados, 2).Fins(), (std::vector<int>{0, 1})) << Log();
    }
}

// The socket lies in the user's runtime folder only when that is a folder (not a link) of this
// user's, closed to everyone else, with room for the socket's name; else in the program's own
// folder in the temporary folder, made closed to everyone else and used only while it is so.
// Without either the program runs with the lock alone, and says so in the log.
TEST_F(InstanciaUnica, PastaDoCanalSoDesteUsuario)
{
    const std::string run = temporaria.Arquivo("run");
    const std::string longa = temporaria.Arquivo(std::string(100, 'r'));
    const std::string alheia = temporaria.Arquivo("alheia"); // a folder of this user's, closed
    fs::create_directory(alheia);
    fs::permissions(alheia, fs::perms::owner_all);
    const auto pasta0700 = [](const std::string& caminho, fs::perms modo = fs::perms::owner_all) {
        fs::create_directory(caminho);
        fs::permissions(caminho, modo);
    };
    const auto deOutro = [](const std::string& caminho) { ASSERT_EQ(::chown(caminho.c_str(), kNinguem, kNinguem), 0); };
    const std::string propria = Propria();
    struct Caso {
        const char* nome;
        bool soRoot;
        std::string runtime;
        std::function<void()> preparar;
        std::string onde; // the socket's folder; empty: none
    };
    const Caso casos[] = {
        {"runtime deste usuário", false, run, [&] { pasta0700(run); }, run},
        {"runtime aberto ao grupo", false, run,
         [&] { pasta0700(run, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec); }, propria},
        {"runtime por vínculo", false, run, [&] { fs::create_directory_symlink(alheia, run); }, propria},
        {"runtime de outro usuário", true, run, [&] { pasta0700(run); deOutro(run); }, propria},
        {"runtime longo demais", false, longa, [&] { pasta0700(longa); }, propria},
        {"sem runtime", false, run, [] {}, propria},
        {"própria aberta a outros", false, run,
         [&] { pasta0700(propria, fs::perms::owner_all | fs::perms::others_exec); }, ""},
        {"própria por vínculo", false, run, [&] { fs::create_directory_symlink(alheia, propria); }, ""},
        {"própria é um arquivo", false, run, [&] { std::ofstream(propria) << "x"; }, ""},
        {"própria de outro usuário", true, run, [&] { pasta0700(propria); deOutro(propria); }, ""},
        {"temporária longa demais", false, run, [&] { pasta0700(longa); lugar.Temporaria(longa); }, ""},
    };
    std::string pulados;
    for (const Caso& caso : casos) {
        if (caso.soRoot && ::geteuid() != 0) {
            pulados += std::string(pulados.empty() ? "" : ", ") + caso.nome;
            continue;
        }
        SCOPED_TRACE(caso.nome);
        for (const std::string& resto : {run, propria, longa})
            fs::remove_all(resto);
        fs::remove(pasta.Inicial() + "/KIRU.TXT");
        lugar.Temporaria(temporaria.Caminho());
        lugar.Runtime(caso.runtime);
        caso.preparar();

        const std::string nome = TInstanciaUnica::NomeServidor(dados).toStdString();
        if (caso.onde.empty()) {
            EXPECT_EQ(nome, "");
            TInstanciaUnica partida(dados);
            EXPECT_TRUE(partida.VerificarInstanciaUnica());
            EXPECT_TRUE(Travada());
            ApresentadorGravador::Instalacao caixas;
            EXPECT_FALSE(TInstanciaUnica(dados).VerificarInstanciaUnica());
            EXPECT_EQ(caixas->Ultimo().Texto, "A pasta de dados " + QDir::cleanPath(dados).toStdString() +
                                                  " já está em uso por outra execução do KIRU2005.");
            EXPECT_NE(Log().find("O canal de execução única"), std::string::npos) << Log();
            continue;
        }
        EXPECT_EQ(nome.rfind(caso.onde + "/KIRU2005-", 0), 0u) << nome;
        EXPECT_LE(nome.size(), sizeof(sockaddr_un::sun_path) - 1);
        struct stat info {};
        ASSERT_EQ(::lstat(caso.onde.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        EXPECT_EQ(info.st_uid, ::geteuid());
    }
    if (!pulados.empty())
        GTEST_SKIP() << "Só como root: os casos " << pulados << " fazem pastas de outro usuário.";
}

// Two starts of one user on one folder, each with its own environment (XDG_RUNTIME_DIR set to a
// folder of this user's or not, to other folders, unset; TMPDIR set or not): they find one
// socket, so one runs and the other raises it and ends, with the data folder's lock or without
// flock there.
TEST_F(InstanciaUnica, PartidasEmAmbientesDiferentesNaoCorremJuntas)
{
    const std::string run1 = temporaria.Arquivo("run1");
    const std::string run2 = temporaria.Arquivo("run2");
    const std::string aberta = temporaria.Arquivo("aberta");
    const std::string tmp = temporaria.Arquivo("tmp");
    for (const std::string& caminho : {run1, run2, aberta, tmp}) {
        fs::create_directory(caminho);
        fs::permissions(caminho, caminho == aberta ? fs::perms::all : fs::perms::owner_all);
    }
    struct Inicio {
        std::optional<std::string> runtime, tmpdir;
    };
    struct Caso {
        const char* nome;
        Inicio primeiro, segundo;
    };
    const Caso casos[] = {
        {"runtime num e não no outro", {run1, {}}, {{}, {}}},
        {"runtime aberto num e deste usuário no outro", {aberta, {}}, {run1, {}}},
        {"runtimes diferentes", {run1, {}}, {run2, {}}},
        {"TMPDIR num e não no outro", {{}, tmp}, {{}, {}}},
    };
    ApresentadorGravador::Instalacao caixas; // no start in a child shows a box
    for (const Caso& caso : casos) {
        for (const bool semFlock : {false, true}) {
            SCOPED_TRACE(std::string(caso.nome) + (semFlock ? ", sem flock na pasta de dados" : ""));
            std::optional<TravaRecusada> recusa;
            if (semFlock)
                recusa.emplace(ENOLCK, pasta.Dados());
            const auto ambiente = [&caso](int partida) {
                const Inicio& inicio = partida == 0 ? caso.primeiro : caso.segundo;
                for (const auto& [nome, valor] : {std::pair{"XDG_RUNTIME_DIR", inicio.runtime}, std::pair{"TMPDIR", inicio.tmpdir}})
                    valor ? ::setenv(nome, valor->c_str(), 1) : ::unsetenv(nome);
            };
            EXPECT_EQ(PartidasFilhas(dados, 2, ambiente).Fins(), (std::vector<int>{0, 1})) << Log();
        }
    }
}

// Where the program itself looks for the socket's folder: the user's runtime folder of this
// machine when it is only this user's, else its own folder in "/tmp"; never where
// XDG_RUNTIME_DIR or TMPDIR say, which two starts of one user may see differently.
TEST(InstanciaUnicaSistema, CanalNoMesmoLugarQualquerQueSejaOAmbiente)
{
    PastaDados pasta;
    PastaTemporaria outra;
    const std::string run = outra.Arquivo("run");
    fs::create_directory(run);
    fs::permissions(run, fs::perms::owner_all);
    const QString dados = QString::fromStdString(pasta.Dados());
    const std::string usuario = std::to_string(::geteuid());
    struct stat info {};
    const std::string runtime = "/run/user/" + usuario;
    const bool temRuntime = ::lstat(runtime.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
                            info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
    const std::string onde = (temRuntime ? runtime : "/tmp/kiru2005-" + usuario) + "/KIRU2005-";
    Ambiente xdg("XDG_RUNTIME_DIR", std::nullopt);
    Ambiente tmpdir("TMPDIR", std::nullopt);
    for (const std::optional<std::string>& valor : {std::optional<std::string>(), std::optional<std::string>(run)}) {
        xdg.Definir(valor);
        for (const std::optional<std::string>& temporaria : {std::optional<std::string>(), std::optional(outra.Caminho())}) {
            SCOPED_TRACE(valor.value_or("sem XDG_RUNTIME_DIR") + ", " + temporaria.value_or("sem TMPDIR"));
            tmpdir.Definir(temporaria);
            const std::string nome = TInstanciaUnica::NomeServidor(dados).toStdString();
            EXPECT_EQ(nome.rfind(onde, 0), 0u) << nome;
        }
    }
}

// The lock's name changed between the open and the lock (the file replaced by another): the
// lock counts only for the file now under the name. Once: the new file is locked and written;
// at every try: the program runs without the lock.
std::string gTrava;
int gTrocas = 0;

int TrocarETravar(int fd, int operacao)
{
    if (gTrocas > 0) {
        --gTrocas;
        const std::string nova = gTrava + ".nova";
        std::ofstream(nova) << "trocada\n";
        std::rename(nova.c_str(), gTrava.c_str());
    }
    return ::flock(fd, operacao);
}

TEST_F(InstanciaUnica, TravaTrocadaEntreAAberturaEOTravamento)
{
    gTrava = pasta.Dados() + TInstanciaUnica::NomeArquivoTrava().toStdString();
    const ChamadasSistema anteriores = SistemaArquivos();
    SistemaArquivos().travar = TrocarETravar;
    for (const int trocas : {1, 1000}) {
        SCOPED_TRACE(trocas);
        fs::remove(gTrava);
        gTrocas = trocas;
        TInstanciaUnica partida(dados);
        EXPECT_TRUE(partida.VerificarInstanciaUnica());
        EXPECT_EQ(Travada(), trocas == 1);
        if (trocas == 1) {
            EXPECT_EQ(pasta.Ler(TInstanciaUnica::NomeArquivoTrava().toStdString()), std::to_string(::getpid()) + "\n");
            const int atual = ::open(gTrava.c_str(), O_RDONLY | O_CLOEXEC);
            EXPECT_NE(::flock(atual, LOCK_EX | LOCK_NB), 0);
            ::close(atual);
        } else {
            EXPECT_NE(Log().find("mudou de arquivo a cada tentativa"), std::string::npos) << Log();
        }
    }
    SistemaArquivos() = anteriores;
}

}  // namespace
