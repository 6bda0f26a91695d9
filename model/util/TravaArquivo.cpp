#include "model/util/TravaArquivo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "model/util/ChamadasSistema.h"

namespace {

// How many times a lock is tried again when its name changes under it.
constexpr int kTentativas = 5;

bool SemSuporteFlock(int erro) { return erro == ENOLCK || erro == EOPNOTSUPP || erro == ENOSYS || erro == EINVAL; }

// Whether the name leads to the file open as `fd`.
bool MesmoArquivo(int fd, const std::string& caminho)
{
    struct stat aberto {};
    struct stat nome {};
    return ::fstat(fd, &aberto) == 0 && aberto.st_nlink > 0 && ::lstat(caminho.c_str(), &nome) == 0 &&
           nome.st_dev == aberto.st_dev && nome.st_ino == aberto.st_ino;
}

}  // namespace

TravaArquivo::TravaArquivo(TravaArquivo&& outra) noexcept
    : fd_(std::exchange(outra.fd_, -1)), travada_(std::exchange(outra.travada_, false))
{
}

TravaArquivo& TravaArquivo::operator=(TravaArquivo&& outra) noexcept
{
    if (this != &outra) {
        Liberar();
        fd_ = std::exchange(outra.fd_, -1);
        travada_ = std::exchange(outra.travada_, false);
    }
    return *this;
}

void TravaArquivo::Liberar()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    travada_ = false;
}

TravaArquivo::Resultado TravaArquivo::Criar(const std::string& caminho)
{
    Liberar();
    ChamadasSistema& sistema = SistemaArquivos();
    const int fd = sistema.abrir(caminho.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return Resultado::Falhou;
    if (sistema.travar(fd, LOCK_EX | LOCK_NB) != 0) {
        const int erro = errno;
        if (SemSuporteFlock(erro)) {
            fd_ = fd;
            return Resultado::SemSuporte;
        }
        if (erro == EWOULDBLOCK) {
            // Someone found it free in between and is deleting it: not ours any more.
            ::close(fd);
            errno = EAGAIN;
            return Resultado::Falhou;
        }
        // No one else holds it, so the file is still the one made here: it is not left behind.
        if (MesmoArquivo(fd, caminho)) ::unlink(caminho.c_str());
        ::close(fd);
        errno = erro;
        return Resultado::Falhou;
    }
    if (!MesmoArquivo(fd, caminho)) {
        ::close(fd);
        errno = EAGAIN;
        return Resultado::Falhou;
    }
    fd_ = fd;
    travada_ = true;
    return Resultado::Obtida;
}

TravaArquivo::Resultado TravaArquivo::Tomar(const std::string& caminho)
{
    Liberar();
    ChamadasSistema& sistema = SistemaArquivos();
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        // A FIFO in its place does not block the open; a link is not followed.
        const int fd = sistema.abrir(caminho.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
        if (fd < 0) return errno == ENOENT || errno == ELOOP ? Resultado::Ausente : Resultado::Falhou;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return Resultado::Ausente;
        }
        if (sistema.travar(fd, LOCK_EX | LOCK_NB) != 0) {
            const int erro = errno;
            ::close(fd);
            if (erro == EWOULDBLOCK) return Resultado::Ocupada;
            errno = erro;
            return SemSuporteFlock(erro) ? Resultado::SemSuporte : Resultado::Falhou;
        }
        // Deleted or replaced between the open and the lock: the file now under the name is tried.
        if (MesmoArquivo(fd, caminho)) {
            fd_ = fd;
            travada_ = true;
            return Resultado::Obtida;
        }
        ::close(fd);
    }
    errno = EAGAIN;
    return Resultado::Falhou;
}

int TravaArquivo::EntregarDescritor()
{
    if (fd_ < 0) return -1;
    // The lock belongs to the open file, not to one descriptor of it.
    const int copia = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (copia < 0) return -1;
    return std::exchange(fd_, copia);
}

bool TravaArquivo::Trava(const std::string& caminho) const { return Travada() && MesmoArquivo(fd_, caminho); }

bool TravaArquivo::Aponta(const std::string& caminho) const { return Aberta() && MesmoArquivo(fd_, caminho); }

TravaArquivo::Resultado TravaArquivo::Testar(const std::string& caminho)
{
    TravaArquivo trava;
    return trava.Tomar(caminho);
}
