/*
 * Supplies the default system calls behind SistemaArquivos(), a rename that refuses to replace an
 * existing target, and a bounded read from the start of a file; each returns -1 with errno set on
 * failure.
 */
#include "model/util/ChamadasSistema.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// open is variadic, so this fixed three-argument wrapper gives the table a pointer of its declared
// type.
int Abrir(const char* caminho, int flags, mode_t modo) { return ::open(caminho, flags, modo); }

} // namespace

ChamadasSistema& SistemaArquivos()
{
    static ChamadasSistema chamadas{Abrir, ::write, ::fsync, ::close, ::rename};
    return chamadas;
}

int RenomearSemSubstituir(const char* de, const char* para)
{
    if (::renameat2(AT_FDCWD, de, AT_FDCWD, para, RENAME_NOREPLACE) == 0)
        return 0;
    // Only a missing renameat2 or flag support falls back; any other error, EEXIST included, is
    // returned as is.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    struct stat info;
    if (::lstat(para, &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(de, para);
}

ssize_t LerInicio(const char* caminho, char* dados, size_t tamanho)
{
    const int fd = ::open(caminho, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    size_t lidos = 0;
    while (lidos < tamanho) {
        const ssize_t n = ::read(fd, dados + lidos, tamanho - lidos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n < 0) {
                const int erro = errno;
                ::close(fd);
                // close may change errno, so the read's error is restored for the caller.
                errno = erro;
                return -1;
            }
            break;
        }
        lidos += static_cast<size_t>(n);
    }
    ::close(fd);
    return static_cast<ssize_t>(lidos);
}
