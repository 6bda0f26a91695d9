#pragma once
// Who holds a file: an exclusive kernel lock (flock) on it, held while the object lives. The
// kernel frees it when its holder ends, in whatever way and in whatever PID namespace, so a lock
// that can be taken means that whoever held it has ended. A lock counts only while the file's
// name still leads to the file locked: the name is checked again after the lock is taken.
//
// Files are opened for writing: NFS emulates flock with POSIX locks, where an exclusive lock
// needs a writable descriptor. Those locks belong to the process, not to the descriptor: a
// second descriptor of a held file does not conflict, and closing any descriptor of it drops the
// lock. So the locks this process holds are kept by device and inode, and a look at one of them
// answers Ocupada without opening the file.
//
// The system calls go through SistemaArquivos(), so tests can make them fail or behave as
// another file system does.

#include <string>

#include "model/util/DonoProcesso.h"

class TravaArquivo {
public:
    enum class Resultado {
        Obtida,      // whoever held it has ended and it is this object's now (see Travada)
        Ocupada,     // held: by another process, by another lock of this one, or (without flock)
                     // the process the file names runs
        SemSuporte,  // Criar only: the file system refuses flock; the file is made and open
        Ausente,     // nothing there (errno ENOENT), a symbolic link (ELOOP), a folder (EISDIR)
                     // or another kind of file that is not a regular one (EINVAL)
        Falhou,      // cannot be told, or the file cannot be made (errno tells why)
    };

    // Where the file names the process that holds it, gone by where the file system refuses
    // flock: the file is held then only while that process runs, and a file that names no
    // process (pid 0 with Nome, a content of another form) is held by no one. A content that
    // names this process holds it only while this process holds it open, as its lock would.
    // Ninguem: the file may be held by a process it does not name, so without flock the answer
    // is Falhou (errno from the refused lock); so it is when the file names a process whose end
    // cannot be told from here (DonoProcesso::Visivel: another PID namespace, a sandbox's, that
    // has not been seen to end, or an unknown one; any process, when this one cannot read its own
    // namespace).
    struct Nomeado {
        enum class Onde { Ninguem, Conteudo, Nome };
        Onde onde;
        DonoProcesso processo;  // with Nome; pid 0 names no process

        Nomeado(Onde onde_ = Onde::Ninguem, const DonoProcesso& processo_ = {}) : onde(onde_), processo(processo_) {}
        // The file's first line, "<pid>.<start>" (DonoProcesso::Texto); anything else names
        // no process.
        static Nomeado PeloConteudo() { return {Onde::Conteudo}; }
        // Named by the file's name, read by the caller.
        static Nomeado PeloNome(const DonoProcesso& processo) { return {Onde::Nome, processo}; }
    };

    TravaArquivo() = default;
    ~TravaArquivo() { Liberar(); }
    TravaArquivo(TravaArquivo&& outra) noexcept;
    TravaArquivo& operator=(TravaArquivo&& outra) noexcept;
    TravaArquivo(const TravaArquivo&) = delete;
    TravaArquivo& operator=(const TravaArquivo&) = delete;

    // Makes `caminho` anew (mode 0600, never over anything) and locks it. A file made and then
    // locked by someone else before this lock took it (a cleaner that found it free) is not
    // used: Falhou with errno EAGAIN, and the caller tries another name. A lock that fails for
    // another reason deletes the file made (Falhou, errno from the lock). With SemSuporte the
    // file is made and open, without a lock.
    Resultado Criar(const std::string& caminho);

    // Who holds the regular file `caminho` (never reached through a link), without waiting:
    //  - Obtida: whoever held it has ended; this object holds the lock now. Where the file
    //    system refuses flock, the process the file names (`nomeado`) has ended, or it names
    //    none: then nothing is held (Travada false) and the caller claims it by other means.
    //  - Ocupada, Ausente as above.
    //  - Falhou: cannot be told. Among others, when the file can only be opened read-only and
    //    the file system will not lock it exclusively that way (NFS) while no one holds it, and
    //    without flock when `nomeado` is Ninguem or a process this one cannot see (errno then
    //    from the refused lock: SemFlock).
    // With `criar`, an absent file is made (mode 0644) and locked.
    Resultado Tomar(const std::string& caminho, const Nomeado& nomeado = Nomeado(), bool criar = false);

    // Whether the file this object has open (locked or, without flock, only open) is the one
    // now at `caminho`.
    bool Aponta(const std::string& caminho) const;
    int Descritor() const { return fd_; }
    bool Aberta() const { return fd_ >= 0; }
    bool Travada() const { return fd_ >= 0 && travada_; }
    // Closing the file gives the lock back.
    void Liberar();

    // Whether a lock that failed with `erro` was refused because the file system has no flock.
    static bool SemFlock(int erro);

private:
    int fd_ = -1;
    bool travada_ = false;
};
