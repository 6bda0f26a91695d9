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
#include <unistd.h>

#include "model/util/TClasseStr.h"

namespace {

const char* const kPedidoFrente = "frente\n";

// A lock that cannot be made or written does not stop the program: it is logged (with errno).
void Relatar(const std::string& falha, const QString& caminho)
{
    const std::string motivo = std::strerror(errno);
    TClasseStr::GravarLog("A trava de execução única " + falha + " (" + caminho.toStdString() + "): " + motivo + ".");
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
    const QByteArray nome = QFile::encodeName(caminho);
    int fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Another user's lock can still be tested, not written.
    if (fd < 0 && errno == EACCES)
        fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC);
    // One this user cannot open at all stays: its owner may be running on this folder.
    return fd;
}

bool TInstanciaUnica::VerificarInstanciaUnica()
{
    Liberar();
    const QString caminho = QDir(pastaDados_).filePath(NomeArquivoTrava());
    trava_ = AbrirTrava(caminho);
    if (trava_ < 0) {
        Relatar("não pôde ser criada e o programa segue sem ela", caminho);
        return true;
    }
    if (::flock(trava_, LOCK_EX | LOCK_NB) != 0) {
        const int erro = errno;
        ::close(trava_);
        trava_ = -1;
        if (erro != EWOULDBLOCK) {
            errno = erro;
            Relatar("não pôde ser obtida e o programa segue sem ela", caminho);
            return true;
        }
        // Held: another instance runs.
        QLocalSocket socket;
        socket.connectToServer(NomeServidor(pastaDados_));
        if (socket.waitForConnected(2000)) {
            socket.write(kPedidoFrente);
            socket.waitForBytesWritten(2000);
            socket.disconnectFromServer();
        }
        return false;
    }
    // The holder's process number, for whoever looks at the folder; the test is the lock alone.
    const std::string processo = std::to_string(::getpid()) + "\n";
    if (::ftruncate(trava_, 0) != 0 || ::pwrite(trava_, processo.data(), processo.size(), 0) != static_cast<ssize_t>(processo.size()))
        Relatar("não pôde ser gravada", caminho);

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
            TClasseStr::GravarLog("Outra execução pediu a janela do programa");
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
