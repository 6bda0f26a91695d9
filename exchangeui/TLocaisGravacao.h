#pragma once
// The places a file can be written to, as the recording offers them: the program's
// recorded-declarations folder, then the shared places (TLugares), and a folder the user chooses.

#include <QString>

#include <vector>

#include "exchange/GravacaoDeclaracao.h"
#include "widgets/TLugares.h"

struct TLocal {
    QString rotulo;
    LocalGravacao local;
    bool escolher = false; // "Outra pasta...": the folder is chosen when the place is picked
};

namespace TLocaisGravacao {

std::vector<TLocal> Listar();
// The same over the shared places `lugares` (the first, the program's folder, is left out).
std::vector<TLocal> Listar(const std::vector<TLugar>& lugares);

} // namespace TLocaisGravacao
