#pragma once
// Runs a check in a forked child that holds no root privileges (user and group "nobody" when
// the test runs as root), so permission bits stop it as they stop an ordinary user. The check
// returns the child's exit code; the result is that code, or -1 when the child could not run
// or drop its privileges. The child shares nothing back but that code: no gtest assertion
// inside the check is seen.
//
//   EXPECT_EQ(SemPrivilegios([&] { return TArqTools::ExisteDisco(pasta) ? 1 : 0; }), 0);

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

template <typename Verificacao>
int SemPrivilegios(Verificacao&& verificacao)
{
    const pid_t filho = ::fork();
    if (filho == 0) {
        constexpr uid_t ninguem = 65534;
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(ninguem) != 0 || ::setuid(ninguem) != 0))
            ::_exit(255);
        ::_exit(verificacao());
    }
    int estado = 0;
    if (filho < 0 || ::waitpid(filho, &estado, 0) != filho || !WIFEXITED(estado) || WEXITSTATUS(estado) == 255)
        return -1;
    return WEXITSTATUS(estado);
}
