#include "model/util/TravaArquivo.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "model/util/ChamadasSistema.h"

namespace {

// How many times a lock is tried again when its name changes under it.
constexpr int kTentativas = 5;

// Whether the name leads to the file open as `fd`.
bool MesmoArquivo(int fd, const std::string& caminho)
{
    struct stat aberto {};
    struct stat nome {};
    return ::fstat(fd, &aberto) == 0 && aberto.st_nlink > 0 && ::lstat(caminho.c_str(), &nome) == 0 &&
           nome.st_dev == aberto.st_dev && nome.st_ino == aberto.st_ino;
}

void Fechar(int fd)
{
    const int erro = errno;
    SistemaArquivos().fechar(fd);
    errno = erro;
}

// The files this process holds open as their owner, by device and inode, each with the
// descriptors of it opened meanwhile: those are closed only with the owner's own, since closing
// any of them would drop a lock that belongs to the process.
class Registro {
public:
    static Registro& Deste()
    {
        static Registro registro;
        return registro;
    }

    bool Contem(const struct stat& info)
    {
        std::lock_guard trava(mutex_);
        return Travas().count(Chave(info)) > 0;
    }
    void Incluir(int fd)
    {
        struct stat info {};
        if (::fstat(fd, &info) != 0) return;
        std::lock_guard trava(mutex_);
        Travas()[Chave(info)];
    }
    // Keeps `fd` until the file's owner lets it go; false when the file is not held here.
    bool Guardar(const struct stat& info, int fd)
    {
        std::lock_guard trava(mutex_);
        const auto it = Travas().find(Chave(info));
        if (it == Travas().end()) return false;
        it->second.push_back(fd);
        return true;
    }
    // The descriptors to close with `fd`, the file no longer held.
    std::vector<int> Retirar(int fd)
    {
        struct stat info {};
        if (::fstat(fd, &info) != 0) return {};
        std::lock_guard trava(mutex_);
        const auto it = Travas().find(Chave(info));
        if (it == Travas().end()) return {};
        std::vector<int> outros = std::move(it->second);
        Travas().erase(it);
        return outros;
    }

private:
    using Id = std::pair<dev_t, ino_t>;
    static Id Chave(const struct stat& info) { return {info.st_dev, info.st_ino}; }
    // A child made by fork holds none of its parent's.
    std::map<Id, std::vector<int>>& Travas()
    {
        if (pid_ != ::getpid()) {
            pid_ = ::getpid();
            travas_.clear();
        }
        return travas_;
    }

    std::mutex mutex_;
    pid_t pid_ = 0;
    std::map<Id, std::vector<int>> travas_;
};

// Where flock is refused: held while the process the file names runs.
TravaArquivo::Resultado PeloProcesso(int fd, const TravaArquivo::Nomeado& nomeado, int erro)
{
    using Onde = TravaArquivo::Nomeado::Onde;
    DonoProcesso dono;
    if (nomeado.onde == Onde::Nome)
        dono = nomeado.processo;
    else if (nomeado.onde == Onde::Conteudo) {
        char texto[96] = {};
        const ssize_t lidos = ::pread(fd, texto, sizeof texto - 1, 0);
        std::string_view linha(texto, lidos > 0 ? static_cast<size_t>(lidos) : 0);
        linha = linha.substr(0, linha.find('\n'));
        if (!DonoProcesso::Ler(linha, dono)) dono = {};
    }
    Fechar(fd);
    // Whether a process of another PID namespace runs cannot be told from here, unless its
    // namespace has ended.
    if (nomeado.onde == Onde::Ninguem || !dono.Visivel()) {
        errno = erro;
        return TravaArquivo::Resultado::Falhou;
    }
    // An owner file of this process that it no longer holds (one it holds never gets here) was
    // let go, as its lock would have been, even when it could not be emptied.
    if (nomeado.onde == Onde::Conteudo && dono == DonoProcesso::Proprio()) return TravaArquivo::Resultado::Obtida;
    return dono.Executando() ? TravaArquivo::Resultado::Ocupada : TravaArquivo::Resultado::Obtida;
}

// A descriptor open only for reading, where the file system will not lock it exclusively that
// way (NFS): whether someone holds the file can still be told by a shared lock.
TravaArquivo::Resultado SoLeitura(int fd)
{
    ChamadasSistema& sistema = SistemaArquivos();
    TravaArquivo::Resultado resultado = TravaArquivo::Resultado::Falhou;
    int erro = EBADF;
    if (sistema.travar(fd, LOCK_SH | LOCK_NB) == 0)
        sistema.travar(fd, LOCK_UN);
    else if (errno == EWOULDBLOCK)
        resultado = TravaArquivo::Resultado::Ocupada;
    else
        erro = errno;
    Fechar(fd);
    errno = erro;
    return resultado;
}

}  // namespace

bool TravaArquivo::SemFlock(int erro) { return erro == ENOLCK || erro == EOPNOTSUPP || erro == ENOSYS || erro == EINVAL; }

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
    if (fd_ >= 0) {
        for (const int outro : Registro::Deste().Retirar(fd_)) Fechar(outro);
        Fechar(fd_);
    }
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
        if (SemFlock(erro)) {
            fd_ = fd;
            Registro::Deste().Incluir(fd_);
            return Resultado::SemSuporte;
        }
        if (erro == EWOULDBLOCK) {
            // Someone found it free in between and is deleting it: not ours any more.
            Fechar(fd);
            errno = EAGAIN;
            return Resultado::Falhou;
        }
        // No one else holds it, so the file is still the one made here: it is not left behind.
        if (MesmoArquivo(fd, caminho)) ::unlink(caminho.c_str());
        Fechar(fd);
        errno = erro;
        return Resultado::Falhou;
    }
    if (!MesmoArquivo(fd, caminho)) {
        Fechar(fd);
        errno = EAGAIN;
        return Resultado::Falhou;
    }
    fd_ = fd;
    travada_ = true;
    Registro::Deste().Incluir(fd_);
    return Resultado::Obtida;
}

TravaArquivo::Resultado TravaArquivo::Tomar(const std::string& caminho, const Nomeado& nomeado, bool criar)
{
    Liberar();
    ChamadasSistema& sistema = SistemaArquivos();
    Registro& registro = Registro::Deste();
    // Never through a link; a FIFO in its place does not block the open.
    constexpr int kSemVinculo = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        struct stat info {};
        // One this process holds is never opened again.
        if (::lstat(caminho.c_str(), &info) == 0 && registro.Contem(info)) return Resultado::Ocupada;
        bool soLeitura = false;
        int fd = sistema.abrir(caminho.c_str(), O_RDWR | kSemVinculo | (criar ? O_CREAT : 0), 0644);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            // Another user's file, or a read-only disk. When it cannot be opened either, the
            // reason given is the first one (a folder this user cannot write, say).
            const int erro = errno;
            fd = sistema.abrir(caminho.c_str(), O_RDONLY | kSemVinculo, 0);
            soLeitura = true;
            if (fd < 0 && (criar || errno != ENOENT)) errno = erro;
        }
        if (fd < 0) return errno == ENOENT || errno == ELOOP || errno == EISDIR ? Resultado::Ausente : Resultado::Falhou;
        if (::fstat(fd, &info) != 0) {
            Fechar(fd);
            return Resultado::Falhou;
        }
        if (!S_ISREG(info.st_mode)) {
            Fechar(fd);
            errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
            return Resultado::Ausente;
        }
        // Made the holder's between the look and the open.
        if (registro.Guardar(info, fd)) return Resultado::Ocupada;
        if (sistema.travar(fd, LOCK_EX | LOCK_NB) != 0) {
            const int erro = errno;
            if (erro == EBADF && soLeitura) return SoLeitura(fd);
            if (SemFlock(erro)) return PeloProcesso(fd, nomeado, erro);
            Fechar(fd);
            if (erro == EWOULDBLOCK) return Resultado::Ocupada;
            errno = erro;
            return Resultado::Falhou;
        }
        // Deleted or replaced between the open and the lock: the file now under the name is tried.
        if (MesmoArquivo(fd, caminho)) {
            fd_ = fd;
            travada_ = true;
            registro.Incluir(fd_);
            return Resultado::Obtida;
        }
        Fechar(fd);
    }
    errno = EAGAIN;
    return Resultado::Falhou;
}

bool TravaArquivo::Aponta(const std::string& caminho) const { return Aberta() && MesmoArquivo(fd_, caminho); }
