#pragma once
// Another program's start at this very moment, as a test makes one while a change waits: the
// start-up clean-up (FabricaKIRU::ArrumarPartida, without the single-instance lock) in a child
// process, waited for. Returns the child's wait status (0 when it ended well), -1 when it could
// not be waited for.

#include <sys/wait.h>
#include <unistd.h>

#include "store/fabrica/FabricaKIRU.h"

inline int PartidaDeOutroPrograma()
{
    const pid_t outra = ::fork();
    if (outra == 0) {
        FabricaKIRU::ArrumarPartida();
        ::_exit(0);
    }
    int estado = -1;
    return ::waitpid(outra, &estado, 0) == outra ? estado : -1;
}
