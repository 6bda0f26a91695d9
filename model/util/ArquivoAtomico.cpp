#include "model/util/ArquivoAtomico.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool GravarTudo(int fd, std::string_view conteudo)
{
    while (!conteudo.empty()) {
        const ssize_t n = ::write(fd, conteudo.data(), conteudo.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        conteudo.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

bool ArquivoAtomico::Gravar(const std::string& caminho, std::string_view conteudo)
{
    static unsigned contador = 0;
    std::string temporario;
    int fd = -1;
    // A fresh name beside the target; the mode follows the umask like a plain new file.
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        temporario = caminho + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++contador);
        fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    struct stat atual;
    if (::stat(caminho.c_str(), &atual) == 0)
        ::fchmod(fd, atual.st_mode & 07777);
    bool ok = GravarTudo(fd, conteudo) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporario.c_str(), caminho.c_str()) == 0;
    if (!ok)
        ::unlink(temporario.c_str());
    return ok;
}

bool ArquivoAtomico::Ler(const std::string& caminho, std::string& conteudo)
{
    FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f)
        return false;
    std::string r;
    // The whole file read at once into the text (then read to its end, in case it has grown).
    struct stat info;
    if (fstat(fileno(f), &info) == 0 && info.st_size > 0) {
        r.resize(static_cast<size_t>(info.st_size));
        r.resize(std::fread(r.data(), 1, r.size(), f));
    }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        r.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (ok)
        conteudo = std::move(r);
    return ok;
}
