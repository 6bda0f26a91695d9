#pragma once
// Another program's start at this very moment, as a test makes one while a change waits: the
// start-up clean-up (FabricaKIRU::ArrumarPartida, without the single-instance lock) in a child
// process, waited for.

#include <sys/wait.h>
#include <unistd.h>

#include "store/fabrica/FabricaKIRU.h"

inline void PartidaDeOutroPrograma()
{
    const pid_t outra = ::fork();
    if (outra == 0) {
        FabricaKIRU::ArrumarPartida();
        ::_exit(0);
    }
    ::waitpid(outra, nullptr, 0);
}
