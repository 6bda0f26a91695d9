#pragma once
// Runs `acao` in a child that is process 1 of a PID namespace of its own, as a sandbox runs a
// program, and waits for it. Returns the exit status `acao` gave (the child ends with _exit,
// without unwinding), or -1 when such a namespace cannot be made here.
//
// The sandbox shows its program /proc as `proc` says: its own, covered by an empty tmpfs, or
// none (unmounted). With `retido`, the namespace is kept (a descriptor of it, held until the
// object goes): its number then goes to no other namespace after its last process has ended, as
// the kernel would otherwise give it to the next one made, by a test running beside this one.

#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

enum class ProcDoSandbox { Proprio, Coberto, Ausente };

// A namespace held by a descriptor of it.
class EspacoRetido {
public:
    EspacoRetido() = default;
    ~EspacoRetido() { Soltar(); }
    EspacoRetido(const EspacoRetido&) = delete;
    EspacoRetido& operator=(const EspacoRetido&) = delete;

    void Reter(int fd)
    {
        Soltar();
        fd_ = fd;
    }
    void Soltar()
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    bool Retido() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

inline int EmOutroEspacoDePids(const std::function<int()>& acao, ProcDoSandbox proc = ProcDoSandbox::Proprio,
                               EspacoRetido* retido = nullptr)
{
    constexpr int kSemEspaco = 125;
    // The child says when its namespace has its first process (only then can it be held), which
    // waits until it may go on.
    int feito[2];
    int seguir[2];
    if (::pipe(feito) != 0) return -1;
    if (::pipe(seguir) != 0) {
        ::close(feito[0]);
        ::close(feito[1]);
        return -1;
    }
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(feito[0]);
        ::close(seguir[1]);
        char ok = ::unshare(CLONE_NEWPID | CLONE_NEWNS) == 0 ? 1 : 0;
        const pid_t isolado = ok ? ::fork() : -1;
        if (isolado == 0) {
            ::close(feito[1]);
            char c = 0;
            if (::read(seguir[0], &c, 1) < 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                ::_exit(kSemEspaco);
            const bool montado = proc == ProcDoSandbox::Proprio ? ::mount("proc", "/proc", "proc", 0, nullptr) == 0
                                 : proc == ProcDoSandbox::Coberto ? ::mount("tmpfs", "/proc", "tmpfs", 0, nullptr) == 0
                                                                  : ::umount2("/proc", MNT_DETACH) == 0;
            if (!montado) ::_exit(kSemEspaco);
            ::_exit(acao());
        }
        ok = isolado > 0 ? 1 : 0;
        if (::write(feito[1], &ok, 1) != 1 || !ok) ::_exit(kSemEspaco);
        int estado = 0;
        ::waitpid(isolado, &estado, 0);
        ::_exit(WIFEXITED(estado) ? WEXITSTATUS(estado) : kSemEspaco);
    }
    ::close(feito[1]);
    ::close(seguir[0]);
    char ok = 0;
    if (filho > 0 && ::read(feito[0], &ok, 1) == 1 && ok && retido)
        retido->Reter(::open(("/proc/" + std::to_string(filho) + "/ns/pid_for_children").c_str(), O_RDONLY | O_CLOEXEC));
    ::close(feito[0]);
    ::close(seguir[1]);
    if (filho < 0) return -1;
    int estado = 0;
    if (::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) == kSemEspaco) return -1;
    return WEXITSTATUS(estado);
}
