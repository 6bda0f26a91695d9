#pragma once
// One running program per data folder. The lock file in the data folder is the only test
// (taken atomically; the lock of a process that died is taken over). The instance that holds
// it listens on a local socket named from the program, the user and the data folder; a second
// start asks it through that socket to come to the front and then ends.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class TInstanciaUnica : public QObject {
    Q_OBJECT

public:
    explicit TInstanciaUnica(const QString& pastaDados, QObject* parent = nullptr);
    ~TInstanciaUnica() override;

    // True when this process may go on (it now holds the lock and listens); false when
    // another instance runs on the same data folder: it has been asked to come to the front.
    bool VerificarInstanciaUnica();
    // Called when another start asks this instance to come to the front.
    void AoPedirFrente(std::function<void()> acao) { aoPedirFrente_ = std::move(acao); }
    // Gives the lock and the socket back (also done on destruction).
    void Liberar();

    static QString NomeServidor(const QString& pastaDados);
    static QString NomeArquivoTrava() { return QStringLiteral("KIRU2005.lock"); }

private:
    void AtenderPedido();

    QString pastaDados_;
    std::unique_ptr<QLockFile> trava_;
    QLocalServer* servidor_ = nullptr;
    std::function<void()> aoPedirFrente_;
};
