#pragma once
// Sort modes of a sheet's list (`ordem`): any other value is only remembered.

#include <string>

#include "model/texto/Numeros.h"

namespace Ordem {
constexpr int Documento = 0;  // order of the document, insertions last
constexpr int Atual = 1;      // keep the current mode (a list sorted by code is sorted again)
constexpr int Codigo = 2;     // ascending by the numeric value of the item's code

// Sort key of the order by code: the code as a whole number (0 when it is not one).
inline long long ChaveCodigo(const std::string& codigo)
{
    long long valor = 0;
    return Numeros::LerInteiro(codigo, valor) ? valor : 0;
}
}  // namespace Ordem
