#pragma once
// A piece of work run in a child process that may be killed in the middle, as a power cut or a
// kill -9 would stop the program: the child runs `preparar`, tells the parent, then runs
// `trabalho` and ends; the parent kills it (SIGKILL) `espera` after it told, or lets it end when
// `espera` is negative. Returns how long the child ran after it told; `estado`, when given, gets
// the child's wait status.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

namespace ProcessoFilho {

inline std::chrono::microseconds Executar(const std::function<void()>& preparar, const std::function<void()>& trabalho,
                                          std::chrono::microseconds espera, int* estado = nullptr)
{
    int canal[2];
    if (::pipe(canal) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(canal[0]);
        rlimit semCore{0, 0};
        setrlimit(RLIMIT_CORE, &semCore);
        // The child never returns into the test program, whatever happens to it.
        try {
            preparar();
            const char pronto = 'p';
            if (::write(canal[1], &pronto, 1) != 1) ::_exit(2);
            trabalho();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(canal[1]);
    char pronto = 0;
    const bool avisou = ::read(canal[0], &pronto, 1) == 1;
    ::close(canal[0]);
    const auto inicio = std::chrono::steady_clock::now();
    if (avisou && espera.count() >= 0) {
        std::this_thread::sleep_for(espera);
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (estado) *estado = status;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio);
}

// Whether the wait status is that of a child killed by SIGKILL.
inline bool Morto(int estado) { return WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL; }

} // namespace ProcessoFilho
