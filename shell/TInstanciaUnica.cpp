#include "shell/TInstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

#include "model/util/TClasseStr.h"

namespace {

const char* const kPedidoFrente = "frente\n";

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

bool TInstanciaUnica::VerificarInstanciaUnica()
{
    QDir().mkpath(pastaDados_);
    trava_ = std::make_unique<QLockFile>(QDir(pastaDados_).filePath(NomeArquivoTrava()));
    // Never stale by age: only the lock of a process that no longer runs is taken over.
    trava_->setStaleLockTime(0);
    if (!trava_->tryLock(0)) {
        trava_.reset();
        QLocalSocket socket;
        socket.connectToServer(NomeServidor(pastaDados_));
        if (socket.waitForConnected(2000)) {
            socket.write(kPedidoFrente);
            socket.waitForBytesWritten(2000);
            socket.disconnectFromServer();
        }
        return false;
    }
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
    if (trava_) {
        trava_->unlock();
        trava_.reset();
    }
}
