#include "shell/TInstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "model/erros/TMsgErro.h"
#include "model/util/TLog.h"

namespace {

const char* const kPedidoFrente = "frente\n";
// How many times the socket is asked, 100 ms apart, when the lock is held: a start of this user
// that has just taken it listens a moment later.
constexpr int kPedidosComTravaAlheia = 10;

// The longest path a local socket takes (sun_path, with its final NUL).
constexpr qsizetype kCaminhoSocketMax = sizeof(sockaddr_un::sun_path) - 1;

const char* const kTrava = "A trava de execução única";
const char* const kTravaCanal = "A trava do canal de execução única";

std::string Linha(const std::string& objeto, const std::string& falha, const QString& caminho, const std::string& motivo)
{
    return objeto + " " + falha + " (" + caminho.toStdString() + ")" + (motivo.empty() ? "" : ": " + motivo) + ".";
}

// A lock that cannot be made or written does not stop the program: it is logged, with the
// system's reason when there is one.
void Relatar(const std::string& objeto, const std::string& falha, const QString& caminho, int erro)
{
    TLog::Gravar(Linha(objeto, falha, caminho, erro != 0 ? std::strerror(erro) : ""));
}

std::string FalhaCanal(const std::string& falha, const QString& caminho, const std::string& motivo = {})
{
    return Linha("O canal de execução única", falha, caminho, motivo);
}

// A folder only this user reaches: a folder itself (not a link to one), owned by this user,
// closed to group and others.
bool SoDoUsuario(const QString& pasta)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(pasta).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The effective user of the process `pid`, from its status ("Uid: real effective ...").
std::optional<uid_t> UsuarioDoProcesso(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string linha;
    while (std::getline(status, linha)) {
        std::istringstream campos(linha);
        std::string nome;
        uid_t real = 0;
        uid_t efetivo = 0;
        if (campos >> nome >> real >> efetivo && nome == "Uid:")
            return efetivo;
    }
    return std::nullopt;
}

// The user whose program holds the lock on the file at `caminho`: the user of the process the
// kernel names as its holder (/proc/locks) when it is seen from here (this machine, this PID
// namespace), else the file's owner. None when the file is gone.
std::optional<uid_t> DonoDaTrava(const QString& caminho)
{
    struct stat arquivo {};
    if (::lstat(QFile::encodeName(caminho).constData(), &arquivo) != 0)
        return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF"; a waiter's line has "->".
    char onde[64] = {};
    std::snprintf(onde, sizeof onde, "%02x:%02x:%llu", major(arquivo.st_dev), minor(arquivo.st_dev),
                  static_cast<unsigned long long>(arquivo.st_ino));
    std::ifstream travas("/proc/locks");
    std::string linha;
    while (std::getline(travas, linha)) {
        std::istringstream campos(linha);
        std::string numero, tipo, modo, acesso, local;
        pid_t pid = 0;
        if (!(campos >> numero >> tipo >> modo >> acesso >> pid >> local) || tipo == "->" || local != onde)
            continue;
        if (const std::optional<uid_t> usuario = pid > 0 ? UsuarioDoProcesso(pid) : std::nullopt)
            return usuario;
    }
    return arquivo.st_uid;
}

} // namespace

TInstanciaUnica::TInstanciaUnica(const QString& pastaDados, QObject* parent)
    : QObject(parent), pastaDados_(pastaDados)
{
}

TInstanciaUnica::~TInstanciaUnica() { Liberar(); }

TInstanciaUnica::PastasCanal& TInstanciaUnica::LugarCanal()
{
    static PastasCanal pastas{QStringLiteral("/run/user/%1").arg(::geteuid()), QStringLiteral("/tmp")};
    return pastas;
}

QString TInstanciaUnica::NomeServidor(const QString& pastaDados)
{
    std::string falha;
    return Canal(pastaDados, falha);
}

QString TInstanciaUnica::Canal(const QString& pastaDados, std::string& falha)
{
    // One data folder reached by two paths (a link on the way) is one name.
    QString pasta = QFileInfo(pastaDados).canonicalFilePath();
    if (pasta.isEmpty())
        pasta = QDir::cleanPath(QFileInfo(pastaDados).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(pasta.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    const QString nome = QStringLiteral("/KIRU2005-") + QString::fromLatin1(hash);
    const auto cabe = [&nome](const QString& local) { return QFile::encodeName(local + nome).size() <= kCaminhoSocketMax; };

    // Every start of this user finds the same folder, whatever its environment says
    // (XDG_RUNTIME_DIR, TMPDIR): the user's runtime folder, when it is only this user's.
    const PastasCanal& pastas = LugarCanal();
    if (SoDoUsuario(pastas.runtime) && cabe(pastas.runtime))
        return pastas.runtime + nome;
    // Else a folder of the program's own in the temporary folder: made closed to everyone else,
    // and used only when it still is (someone else may have made it first).
    const QString propria = pastas.temporaria + QStringLiteral("/kiru2005-%1").arg(::geteuid());
    if (!cabe(propria)) {
        falha = FalhaCanal("teria um caminho longo demais e o programa segue sem ele", propria + nome);
        return {};
    }
    if (::mkdir(QFile::encodeName(propria).constData(), S_IRWXU) != 0 && errno != EEXIST) {
        falha = FalhaCanal("não tem pasta e o programa segue sem ele", propria, std::strerror(errno));
        return {};
    }
    if (!SoDoUsuario(propria)) {
        falha = FalhaCanal("não tem pasta só deste usuário e o programa segue sem ele", propria);
        return {};
    }
    return propria + nome;
}

bool TInstanciaUnica::PedirFrente(const QString& canal, bool* alheio)
{
    if (canal.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(canal);
    if (!socket.waitForConnected(2000))
        return false;
    // Only a program of this user counts: the kernel says who listens.
    ucred par {};
    socklen_t tamanho = sizeof par;
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &par, &tamanho) != 0 ||
        par.uid != ::geteuid()) {
        TLog::Gravar(FalhaCanal("é atendido por outro usuário, a quem nada foi pedido", canal));
        if (alheio)
            *alheio = true;
        socket.abort();
        return false;
    }
    socket.write(kPedidoFrente);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return true;
}

TInstanciaUnica::Tomada TInstanciaUnica::Travar(TravaArquivo& trava, const std::string& objeto, const QString& caminho)
{
    const std::string nome = QFile::encodeName(caminho).toStdString();
    // The name may be deleted or replaced meanwhile: the lock counts only while the name still
    // leads to the file locked, and what was opened is what is used.
    const TravaArquivo::Resultado resultado = trava.Tomar(nome, {}, true);
    const int erro = errno;
    struct stat info {};
    switch (resultado) {
    case TravaArquivo::Resultado::Obtida:
        // A file with a second name is someone's file under that name too: never written.
        if (::fstat(trava.Descritor(), &info) == 0 && info.st_nlink > 1) {
            Relatar(objeto, "tem mais de um nome e o programa segue sem ela", caminho, 0);
            trava.Liberar();
            return Tomada::Falhou;
        }
        return Tomada::Obtida;
    case TravaArquivo::Resultado::Ocupada:
        if (::lstat(nome.c_str(), &info) == 0 && info.st_nlink > 1) {
            Relatar(objeto, "tem mais de um nome e o programa segue sem ela", caminho, 0);
            return Tomada::Falhou;
        }
        return Tomada::Ocupada;
    case TravaArquivo::Resultado::Ausente:
        if (erro == ELOOP)
            Relatar(objeto, "é um vínculo simbólico e o programa segue sem ela", caminho, 0);
        else if (erro == EINVAL)
            Relatar(objeto, "não é um arquivo comum e o programa segue sem ela", caminho, 0);
        else
            Relatar(objeto, "não pôde ser criada e o programa segue sem ela", caminho, erro);
        return Tomada::Falhou;
    default:
        if (erro == EAGAIN)
            Relatar(objeto, "mudou de arquivo a cada tentativa e o programa segue sem ela", caminho, 0);
        else if (::lstat(nome.c_str(), &info) != 0)
            Relatar(objeto, "não pôde ser criada e o programa segue sem ela", caminho, erro);
        else
            Relatar(objeto, "não pôde ser obtida e o programa segue sem ela", caminho, erro);
        return TravaArquivo::SemFlock(erro) ? Tomada::SemFlock : Tomada::Falhou;
    }
}

TInstanciaUnica::Tomada TInstanciaUnica::TravarCanal(const QString& caminho)
{
    const Tomada tomada = Travar(travaCanal_, kTravaCanal, caminho);
    // The socket's folder is this user's alone: a file of anyone else's there is not used.
    struct stat info {};
    if (tomada == Tomada::Obtida && (::fstat(travaCanal_.Descritor(), &info) != 0 || info.st_uid != ::geteuid())) {
        Relatar(kTravaCanal, "pertence a outro usuário e o programa segue sem ela", caminho, 0);
        travaCanal_.Liberar();
        return Tomada::Falhou;
    }
    return tomada;
}

bool TInstanciaUnica::VerificarInstanciaUnica()
{
    Liberar();
    const QString caminho = QDir(pastaDados_).filePath(NomeArquivoTrava());
    std::string falha;
    const QString canal = Canal(pastaDados_, falha);
    // The lock that another start holds, if any.
    QString ocupada;
    const Tomada tomada = Travar(trava_, kTrava, caminho);
    if (tomada == Tomada::Ocupada)
        ocupada = caminho;
    // Where the data folder has no flock, the lock beside the socket (on this machine) stands in
    // for it. Its holder is a start of this user on this folder.
    else if (tomada == Tomada::SemFlock && !canal.isEmpty() && TravarCanal(canal + QStringLiteral(".lock")) == Tomada::Ocupada)
        ocupada = canal + QStringLiteral(".lock");
    if (!ocupada.isEmpty()) {
        bool alheio = false;
        for (int pedido = 0; pedido < kPedidosComTravaAlheia && !canal.isEmpty() && !alheio; ++pedido) {
            if (PedirFrente(canal, &alheio))
                return false;
            QThread::msleep(100);
        }
        // Nobody of this user answers for the program that holds the folder.
        const std::string pasta = QDir::toNativeSeparators(QDir::cleanPath(pastaDados_)).toStdString();
        TLog::Gravar("A trava de execução única (" + ocupada.toStdString() +
                     ") é de uma execução que não atende no canal deste usuário; esta partida acabou.");
        const std::optional<uid_t> dono = DonoDaTrava(ocupada);
        TMsgErro::MostrarErro(dono && *dono != ::geteuid()
                                  ? "A pasta de dados " + pasta +
                                        " está em uso pelo KIRU2005 de outro usuário. Só um programa por vez pode "
                                        "usar essa pasta: este será encerrado."
                                  : "A pasta de dados " + pasta + " já está em uso por outra execução do KIRU2005.");
        return false;
    }
    // A program of this user that answers runs on this folder without holding this lock: its
    // lock file was deleted or replaced while it ran, or it could not make the lock at all.
    if (PedirFrente(canal)) {
        if (trava_.Travada()) {
            TLog::Gravar("A trava de execução única (" + caminho.toStdString() +
                         ") estava livre, mas uma execução sem ela atende no canal (" + canal.toStdString() +
                         "); essa execução foi chamada.");
        } else {
            TLog::Gravar("Sem a trava de execução única, a execução que atende no canal (" + canal.toStdString() +
                         ") foi chamada.");
        }
        trava_.Liberar();
        travaCanal_.Liberar();
        return false;
    }
    if (trava_.Travada()) {
        // The holder's process number, for whoever looks at the folder; the test is the lock
        // alone. Only a file of this user's is written.
        const int fd = trava_.Descritor();
        struct stat info {};
        const std::string processo = std::to_string(::getpid()) + "\n";
        if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid())
            Relatar(kTrava, "pertence a outro usuário e não foi gravada", caminho, 0);
        else if (::ftruncate(fd, 0) != 0 ||
                 ::pwrite(fd, processo.data(), processo.size(), 0) != static_cast<ssize_t>(processo.size()))
            Relatar(kTrava, "não pôde ser gravada", caminho, errno);
    }
    Ouvir(canal, falha, trava_.Travada() || travaCanal_.Travada());
    return true;
}

void TInstanciaUnica::Ouvir(const QString& canal, const std::string& falha, bool comTrava)
{
    // Without the socket the program still runs; a later start only fails to raise it.
    if (canal.isEmpty()) {
        TLog::Gravar(falha);
        return;
    }
    // The lock's holder (the data folder's lock, or the one beside the socket that stands in for
    // it) is the one program on the folder, so a socket there is one a killed program left.
    // Without a lock it may be a running program's: it stays, and the listen fails (a socket of
    // the same name is never replaced).
    if (comTrava)
        QLocalServer::removeServer(canal);
    servidor_ = new QLocalServer(this);
    // The folder keeps others out. With access options Qt would make the socket aside and rename
    // it over the name, replacing what is there.
    servidor_->setSocketOptions(QLocalServer::NoOptions);
    connect(servidor_, &QLocalServer::newConnection, this, &TInstanciaUnica::AtenderPedido);
    if (!servidor_->listen(canal)) {
        TLog::Gravar(FalhaCanal("não pôde ser aberto e o programa segue sem ele", canal,
                                servidor_->errorString().toStdString()));
        delete servidor_;
        servidor_ = nullptr;
    }
}

void TInstanciaUnica::AtenderPedido()
{
    while (QLocalSocket* socket = servidor_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto ler = [this, socket] {
            if (!socket->readAll().contains("frente"))
                return;
            TLog::Gravar("Outra execução pediu a janela do programa");
            if (aoPedirFrente_)
                aoPedirFrente_();
        };
        connect(socket, &QLocalSocket::readyRead, this, ler);
        if (socket->bytesAvailable() > 0)
            ler();
    }
}

void TInstanciaUnica::Liberar()
{
    if (servidor_) {
        servidor_->close();
        delete servidor_;
        servidor_ = nullptr;
    }
    // Closing the files gives the locks back; the files stay (their content does not matter).
    trava_.Liberar();
    travaCanal_.Liberar();
}
