#include "model/util/ChamadasSistema.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    struct stat info;
    if (::lstat(para, &info) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(de, para);
}
