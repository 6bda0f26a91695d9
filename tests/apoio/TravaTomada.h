#pragma once
// Whether someone (this process included) holds the lock on the file at `caminho` now: a look
// through the lock primitive, let go at once. Where the file system refuses flock, whether the
// process the file names (`nomeado`) runs.

#include <string>

#include "model/util/TravaArquivo.h"

inline bool TravaTomada(const std::string& caminho, const TravaArquivo::Nomeado& nomeado = {})
{
    TravaArquivo trava;
    return trava.Tomar(caminho, nomeado) == TravaArquivo::Resultado::Ocupada;
}
