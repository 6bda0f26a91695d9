#pragma once
// While alive, every lock taken through the file-call seam (SistemaArquivos().travar) behaves as
// on NFS, where Linux emulates flock with whole-file POSIX locks: an exclusive lock needs a
// descriptor open for writing (EBADF otherwise), and locks belong to the process, so a second
// descriptor of a file in the same process does not conflict, and closing any descriptor of it
// drops the process's lock. The kernel's own POSIX locks do both.

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

#include "model/util/ChamadasSistema.h"

class TravaComoNFS {
public:
    TravaComoNFS() : anteriores_(SistemaArquivos())
    {
        SistemaArquivos().travar = [](int fd, int operacao) {
            struct flock trava {};
            trava.l_type = (operacao & LOCK_UN) ? F_UNLCK : (operacao & LOCK_EX) ? F_WRLCK : F_RDLCK;
            trava.l_whence = SEEK_SET;
            const int r = ::fcntl(fd, (operacao & LOCK_NB) ? F_SETLK : F_SETLKW, &trava);
            if (r != 0 && (errno == EACCES || errno == EAGAIN)) errno = EWOULDBLOCK;
            return r;
        };
    }
    ~TravaComoNFS() { SistemaArquivos() = anteriores_; }
    TravaComoNFS(const TravaComoNFS&) = delete;
    TravaComoNFS& operator=(const TravaComoNFS&) = delete;

private:
    ChamadasSistema anteriores_;
};
