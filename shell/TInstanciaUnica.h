#pragma once
// One running program per data folder. The test is a kernel lock (flock) on the lock file in
// the data folder: only a process that runs holds it, so the file's content, its age and a
// dead owner do not matter. The lock counts only while the file's name still leads to the file
// locked (it may be deleted or replaced meanwhile: the file now under the name is locked
// instead, a few times at most). The instance that holds it listens on a local socket named
// from the program, the user and the data folder; a second start asks it through that socket
// to come to the front and then ends. A start that gets the lock still asks that socket first:
// an instance whose lock file was deleted while it ran answers there, and the start ends.
// When the lock cannot be made at all, the program runs. The lock file is never reached
// through a symbolic link, a file with a second name (a hard link) is never used, and only a
// regular file of this user's is written; anything else is logged and the program runs
// without the lock.

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

class TInstanciaUnica : public QObject {
    Q_OBJECT

public:
    explicit TInstanciaUnica(const QString& pastaDados, QObject* parent = nullptr);
    ~TInstanciaUnica() override;

    // False only when another instance runs on the same data folder: it has been asked to come
    // to the front. True otherwise: this process holds the lock and listens, or the lock could
    // not be made (logged) and the program runs without it.
    bool VerificarInstanciaUnica();
    // This process holds the lock: no other instance runs on the data folder, so what an
    // interrupted run left there may be settled.
    bool TravaObtida() const { return trava_ >= 0; }
    // Called when another start asks this instance to come to the front.
    void AoPedirFrente(std::function<void()> acao) { aoPedirFrente_ = std::move(acao); }
    // Gives the lock and the socket back (also done on destruction).
    void Liberar();

    static QString NomeServidor(const QString& pastaDados);
    static QString NomeArquivoTrava() { return QStringLiteral("KIRU2005.lock"); }

private:
    void AtenderPedido();
    // The lock file opened (read-only when it cannot be written), never through a link; -1 and
    // errno when it cannot be.
    int AbrirTrava(const QString& caminho) const;
    // The lock file opened and locked, its name still leading to it; -1 when there is none
    // (logged), with `outra` set when another instance holds it.
    int Travar(const QString& caminho, bool& outra) const;
    // Asks the instance listening on the socket to come to the front; false when none answers.
    bool PedirFrente() const;

    QString pastaDados_;
    int trava_ = -1;
    QLocalServer* servidor_ = nullptr;
    std::function<void()> aoPedirFrente_;
};
