#include "shell/TInstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/util/TLog.h"

namespace {

const char* const kPedidoFrente = "frente\n";
// How many times the lock is tried again when its name changes under it.
constexpr int kTentativasTrava = 5;

// A lock that cannot be made or written does not stop the program: it is logged, with the
// system's reason when there is one.
void Relatar(const std::string& falha, const QString& caminho, int erro)
{
    const std::string motivo = erro != 0 ? std::string(": ") + std::strerror(erro) : std::string();
    TLog::Gravar("A trava de execução única " + falha + " (" + caminho.toStdString() + ")" + motivo + ".");
}

} // namespace

TInstanciaUnica::TInstanciaUnica(const QString& pastaDados, QObject* parent)
    : QObject(parent), pastaDados_(pastaDados)
{
}

TInstanciaUnica::~TInstanciaUnica() { Liberar(); }

QString TInstanciaUnica::NomeServidor(const QString& pastaDados)
{
    const QString pasta = QDir::cleanPath(QFileInfo(pastaDados).absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(pasta.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("KIRU2005-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

int TInstanciaUnica::AbrirTrava(const QString& caminho) const
{
    // Never through a link: the file is opened only where it stands, and a FIFO does not block.
    constexpr int kSemVinculo = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const QByteArray nome = QFile::encodeName(caminho);
    int fd = ::open(nome.constData(), O_RDWR | O_CREAT | kSemVinculo, 0644);
    if (fd < 0 && errno == EACCES) {
        // Another user's lock can still be tested, not written. When it cannot be opened either,
        // the reason given is the first one (a folder this user cannot write, say).
        fd = ::open(nome.constData(), O_RDONLY | kSemVinculo);
        if (fd < 0)
            errno = EACCES;
    }
    // One this user cannot open at all stays: its owner may be running on this folder.
    return fd;
}

bool TInstanciaUnica::PedirFrente() const
{
    QLocalSocket socket;
    socket.connectToServer(NomeServidor(pastaDados_));
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(kPedidoFrente);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    return true;
}

int TInstanciaUnica::Travar(const QString& caminho, bool& outra) const
{
    outra = false;
    const QByteArray nome = QFile::encodeName(caminho);
    // The name may be deleted or replaced between the open and the lock: the lock counts only
    // while the name still leads to the file locked, else the file now under it is tried.
    for (int tentativa = 0; tentativa < kTentativasTrava; ++tentativa) {
        const int fd = AbrirTrava(caminho);
        if (fd < 0) {
            const int erro = errno;
            if (erro == ELOOP)
                Relatar("é um vínculo simbólico e o programa segue sem ela", caminho, 0);
            else
                Relatar("não pôde ser criada e o programa segue sem ela", caminho, erro);
            return -1;
        }
        // What was opened is what is used: a file put there meanwhile in its place is not.
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            Relatar("não é um arquivo comum e o programa segue sem ela", caminho, 0);
            ::close(fd);
            return -1;
        }
        // A file with a second name is someone's file under that name too: never written.
        if (info.st_nlink > 1) {
            Relatar("tem mais de um nome e o programa segue sem ela", caminho, 0);
            ::close(fd);
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int erro = errno;
            ::close(fd);
            if (erro != EWOULDBLOCK) {
                Relatar("não pôde ser obtida e o programa segue sem ela", caminho, erro);
                return -1;
            }
            outra = true;  // held: another instance runs
            return -1;
        }
        struct stat travado {};
        struct stat atual {};
        if (::fstat(fd, &travado) == 0 && travado.st_nlink > 1) {
            Relatar("tem mais de um nome e o programa segue sem ela", caminho, 0);
            ::close(fd);
            return -1;
        }
        if (::lstat(nome.constData(), &atual) == 0 && atual.st_dev == info.st_dev && atual.st_ino == info.st_ino)
            return fd;
        ::close(fd);
    }
    Relatar("mudou de arquivo a cada tentativa e o programa segue sem ela", caminho, 0);
    return -1;
}

bool TInstanciaUnica::VerificarInstanciaUnica()
{
    Liberar();
    const QString caminho = QDir(pastaDados_).filePath(NomeArquivoTrava());
    bool outra = false;
    const int fd = Travar(caminho, outra);
    if (outra) {
        PedirFrente();
        return false;
    }
    if (fd < 0)
        return true;
    // A lock file deleted while its holder runs leaves that holder locking a file without a
    // name, and the file made since is free: the holder still answers on its socket.
    if (PedirFrente()) {
        TLog::Gravar("A trava de execução única (" + caminho.toStdString() +
                     ") foi apagada enquanto outra execução a tinha; essa execução foi chamada.");
        ::close(fd);
        return false;
    }
    trava_ = fd;
    // The holder's process number, for whoever looks at the folder; the test is the lock alone.
    // Only a file of this user's is written.
    struct stat info {};
    const std::string processo = std::to_string(::getpid()) + "\n";
    if (::fstat(trava_, &info) != 0 || info.st_uid != ::geteuid())
        Relatar("pertence a outro usuário e não foi gravada", caminho, 0);
    else if (::ftruncate(trava_, 0) != 0 ||
             ::pwrite(trava_, processo.data(), processo.size(), 0) != static_cast<ssize_t>(processo.size()))
        Relatar("não pôde ser gravada", caminho, errno);

    // The lock is ours, so a socket left by a killed instance can go.
    const QString nome = NomeServidor(pastaDados_);
    QLocalServer::removeServer(nome);
    servidor_ = new QLocalServer(this);
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(servidor_, &QLocalServer::newConnection, this, &TInstanciaUnica::AtenderPedido);
    // Without the socket the program still runs; a later start only fails to raise it.
    servidor_->listen(nome);
    return true;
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
    // Closing the file gives the lock back; the file stays (its content does not matter).
    if (trava_ >= 0) {
        ::close(trava_);
        trava_ = -1;
    }
}
