#pragma once
// Runs `acao` in a child that is process 1 of a PID namespace of its own, with its own /proc,
// as a sandbox runs a program, and waits for it. Returns the exit status `acao` gave (the child
// ends with _exit, without unwinding), or -1 when such a namespace cannot be made here.

#include <functional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

inline int EmOutroEspacoDePids(const std::function<int()>& acao)
{
    constexpr int kSemEspaco = 125;
    const pid_t filho = ::fork();
    if (filho == 0) {
        if (::unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) ::_exit(kSemEspaco);
        const pid_t isolado = ::fork();
        if (isolado == 0) {
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("proc", "/proc", "proc", 0, nullptr) != 0)
                ::_exit(kSemEspaco);
            ::_exit(acao());
        }
        int estado = 0;
        ::waitpid(isolado, &estado, 0);
        ::_exit(WIFEXITED(estado) ? WEXITSTATUS(estado) : kSemEspaco);
    }
    int estado = 0;
    if (::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) == kSemEspaco) return -1;
    return WEXITSTATUS(estado);
}
