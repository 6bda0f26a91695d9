#pragma once
// The rendering of one field of the first record of a list.

#include <string>

#include "exchange/records/TRegistroTXT.h"

inline std::string Campo(const ListaRegistros& lista, const char* nome)
{
    return lista.front()->ObterCampo(nome).GetConteudoFormatado();
}
