#pragma once
// One running program per data folder. The test is a kernel lock (flock) on the lock file in
// the data folder: only a process that runs holds it, so the file's content, its age and a
// dead owner do not matter. The lock counts only while the file's name still leads to the file
// locked (it may be deleted or replaced meanwhile: the file now under the name is locked
// instead, a few times at most). The lock file is never reached through a symbolic link, a file
// with a second name (a hard link) is never used, and only a regular file of this user's is
// written; anything else is logged and the program runs without the lock.
//
// A lock held by a program that does not answer on this user's socket ends the start with a
// message: the folder is in use by another user's program when the lock's holder (or, when the
// holder cannot be seen from here, the lock file's owner) is another user, else by another run.
//
// The running program also listens on a local socket, in a folder only this user reaches (the
// user's runtime folder of this machine, or a folder of the program's own in the system's
// temporary folder: never the ones the environment names, which may differ between two starts),
// named from the data folder's canonical path. Every start asks that socket to bring its
// program to the front, and ends when a program of this user answers: one whose lock file was
// deleted while it ran, or one that runs without the lock. So two programs of one user share a
// data folder only when both the lock and the socket fail. Only the lock's holder takes the
// socket's name from a socket left there; a start without the lock listens only where no socket
// is.
//
// Where the data folder's file system refuses flock, a lock on the file beside the socket (its
// name plus ".lock", in that folder of this user's on this machine, held for the program's life)
// stands in for the data folder's: its holder takes the name of a socket a killed program left,
// and a start that finds it held asks the socket as it would with the data folder's lock held.
// Where the socket's folder refuses flock too, the program runs with the socket alone.

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "model/util/TravaArquivo.h"

class QLocalServer;

class TInstanciaUnica : public QObject {
    Q_OBJECT

public:
    explicit TInstanciaUnica(const QString& pastaDados, QObject* parent = nullptr);
    ~TInstanciaUnica() override;

    // False only when another instance runs on the same data folder (it holds the lock, or a
    // program of this user answers on the socket): a program of this user has been asked to
    // come to the front, or, when none answers, the user is told that the folder is in use.
    // True otherwise: this process holds the lock, or the lock could not be made (logged) and
    // the program runs without it; either way it listens on the socket when it can (else logged).
    bool VerificarInstanciaUnica();
    // Called when another start asks this instance to come to the front.
    void AoPedirFrente(std::function<void()> acao) { aoPedirFrente_ = std::move(acao); }
    // Gives the lock and the socket back (also done on destruction).
    void Liberar();

    // The socket's path; empty when no folder only this user reaches can be had.
    static QString NomeServidor(const QString& pastaDados);
    // Where the socket's folder is sought, the same for every start of this user: the user's
    // runtime folder ("/run/user/<uid>") and the temporary folder ("/tmp") where the program's
    // own folder is made. Tests point them elsewhere.
    struct PastasCanal {
        QString runtime;
        QString temporaria;
    };
    static PastasCanal& LugarCanal();
    static QString NomeArquivoTrava() { return QStringLiteral("KIRU2005.lock"); }

private:
    enum class Tomada { Obtida, Ocupada, SemFlock, Falhou };

    void AtenderPedido();
    // Locks the file at `caminho` (made when absent) into `trava`. Ocupada: another start holds
    // it. Otherwise, when it cannot (logged as `objeto`'s), `trava` stays empty; SemFlock: the
    // file system refuses flock.
    static Tomada Travar(TravaArquivo& trava, const std::string& objeto, const QString& caminho);
    // The lock beside the socket, into travaCanal_, only on a file of this user's.
    Tomada TravarCanal(const QString& caminho);
    // The socket's path, or empty with the log line saying why there is none.
    static QString Canal(const QString& pastaDados, std::string& falha);
    // Asks the program listening on the socket to come to the front; false when no program of
    // this user answers (`alheio` set when another user's does).
    static bool PedirFrente(const QString& canal, bool* alheio = nullptr);
    // Listens on the socket (a failure is logged); `comTrava`: a socket left there is removed.
    void Ouvir(const QString& canal, const std::string& falha, bool comTrava);

    QString pastaDados_;
    TravaArquivo trava_;
    TravaArquivo travaCanal_;
    QLocalServer* servidor_ = nullptr;
    std::function<void()> aoPedirFrente_;
};
