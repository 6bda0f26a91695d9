#pragma once
// An exclusive kernel lock (flock) on a file, held while the object lives. The kernel frees it
// when its holder ends, in whatever way and in whatever PID namespace, so a lock that can be
// taken means that whoever held it has ended. A lock counts only while the file's name still
// leads to the file locked: the name is checked again after the lock is taken.
// The system calls go through SistemaArquivos(), so tests can make them fail.

#include <string>

class TravaArquivo {
public:
    enum class Resultado {
        Obtida,      // this object holds the lock
        Ocupada,     // another holder has it (another process, or another lock of this one)
        SemSuporte,  // the file system refuses flock: the caller falls back on other evidence
        Ausente,     // no such file (or the name is not a regular file)
        Falhou,      // the file could not be opened or made (errno tells why)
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
    // Locks the regular file `caminho` (never through a link), without waiting.
    Resultado Tomar(const std::string& caminho);

    // Whether this object holds the lock on the file now at `caminho`.
    bool Trava(const std::string& caminho) const;
    // Whether the file this object has open (locked or, without flock, only open) is the one
    // now at `caminho`.
    bool Aponta(const std::string& caminho) const;
    int Descritor() const { return fd_; }
    bool Aberta() const { return fd_ >= 0; }
    bool Travada() const { return fd_ >= 0 && travada_; }
    // Hands the open file over to the caller, who closes it, while this object goes on holding
    // the lock through a copy of the descriptor until Liberar; -1 (nothing changed) when no
    // copy can be made.
    int EntregarDescritor();
    // Closing the file gives the lock back.
    void Liberar();

    // What a name says without keeping the lock: whether the file is free (Obtida, released
    // at once), held (Ocupada), or cannot be told (SemSuporte, Ausente, Falhou).
    static Resultado Testar(const std::string& caminho);

private:
    int fd_ = -1;
    bool travada_ = false;
};
