#include "model/util/ArquivoAtomico.h"

#include "model/util/DonoProcesso.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int Abrir(const char* caminho, int flags, mode_t modo) { return ::open(caminho, flags, modo); }

bool GravarTudo(int fd, std::string_view conteudo)
{
    while (!conteudo.empty()) {
        const ssize_t n = ArquivoAtomico::Sistema().escrever(fd, conteudo.data(), conteudo.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        conteudo.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The folder part of a path ("." when it has none).
std::string PastaDe(const std::string& caminho)
{
    const size_t barra = caminho.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

} // namespace

// "<name>.tmp<owner>-<digits>" (the name Gravar gives its files), or the older
// "<name>.tmp<digits>-<digits>", which names no owner.
ArquivoAtomico::Temporario ArquivoAtomico::TipoTemporario(std::string_view nome)
{
    const size_t marca = nome.rfind(".tmp");
    if (marca == std::string_view::npos || marca == 0)
        return Temporario::Nao;
    const std::string_view resto = nome.substr(marca + 4);
    const size_t traco = resto.find('-');
    auto digitos = [](std::string_view t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (traco == std::string_view::npos || !digitos(resto.substr(traco + 1)))
        return Temporario::Nao;
    const std::string_view antes = resto.substr(0, traco);
    if (digitos(antes))
        return Temporario::SemDono;
    DonoProcesso dono;
    if (!DonoProcesso::Ler(antes, dono))
        return Temporario::Nao;
    return dono == DonoProcesso::Proprio() || dono.Executando() ? Temporario::EmUso : Temporario::Abandonado;
}

ArquivoAtomico::Chamadas& ArquivoAtomico::Sistema()
{
    static Chamadas chamadas{Abrir, ::write, ::fsync, ::close, ::rename};
    return chamadas;
}

int ArquivoAtomico::RenomearSemSubstituir(const char* de, const char* para)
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

bool ArquivoAtomico::SincronizarPasta(const std::string& pasta)
{
    Chamadas& sistema = Sistema();
    const int fd = sistema.abrir(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok = sistema.sincronizar(fd) == 0;
    sistema.fechar(fd);
    return ok;
}

bool ArquivoAtomico::CriarPasta(const std::string& pasta)
{
    if (::mkdir(pasta.c_str(), 0700) != 0)
        return errno == EEXIST;
    return SincronizarPasta(PastaDe(pasta));
}

bool ArquivoAtomico::RemoverArvore(const std::string& pasta)
{
    struct stat info;
    if (::lstat(pasta.c_str(), &info) != 0)
        return errno == ENOENT;
    if (S_ISDIR(info.st_mode)) {
        if (DIR* d = ::opendir(pasta.c_str())) {
            while (const dirent* entrada = ::readdir(d)) {
                const std::string_view nome = entrada->d_name;
                if (nome != "." && nome != "..")
                    RemoverArvore(pasta + "/" + entrada->d_name);
            }
            ::closedir(d);
        }
    }
    return Sistema().remover(pasta.c_str()) == 0 || errno == ENOENT;
}

int ArquivoAtomico::RemoverTemporarios(const std::string& pasta, bool semDono)
{
    DIR* d = ::opendir(pasta.c_str());
    if (!d)
        return 0;
    int removidos = 0;
    while (const dirent* entrada = ::readdir(d)) {
        const std::string caminho = pasta + "/" + entrada->d_name;
        const Temporario tipo = TipoTemporario(entrada->d_name);
        const bool terminado = tipo == Temporario::Abandonado || (semDono && tipo == Temporario::SemDono);
        struct stat info;
        if (terminado && ::lstat(caminho.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::unlink(caminho.c_str()) == 0)
            ++removidos;
    }
    ::closedir(d);
    return removidos;
}

bool ArquivoAtomico::Gravar(const std::string& caminho, std::string_view conteudo)
{
    // A file-size limit makes the write fail like a full disk instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    static unsigned contador = 0;
    std::string temporario;
    int fd = -1;
    // A fresh name beside the target, readable by the owner only (tax data).
    for (int tentativa = 0; tentativa < 100 && fd < 0; ++tentativa) {
        temporario = caminho + ".tmp" + DonoProcesso::Proprio().Texto() + "-" + std::to_string(++contador);
        fd = Sistema().abrir(temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    struct stat atual;
    if (::stat(caminho.c_str(), &atual) == 0)
        ::fchmod(fd, atual.st_mode & 07777);
    bool ok = GravarTudo(fd, conteudo) && Sistema().sincronizar(fd) == 0;
    ok = Sistema().fechar(fd) == 0 && ok;
    if (ok)
        ok = Sistema().renomear(temporario.c_str(), caminho.c_str()) == 0;
    if (!ok) {
        ::unlink(temporario.c_str());
        return false;
    }
    // The rename itself reaches the disk, so a power cut cannot bring the old file back.
    SincronizarPasta(PastaDe(caminho));
    return true;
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
