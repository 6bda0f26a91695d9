#pragma once
// Whether someone (this process included) holds the lock on the file at `caminho` now: a look
// through the lock primitive, let go at once.

#include <string>

#include "model/util/TravaArquivo.h"

inline bool TravaTomada(const std::string& caminho)
{
    TravaArquivo trava;
    return trava.Tomar(caminho) == TravaArquivo::Resultado::Ocupada;
}
