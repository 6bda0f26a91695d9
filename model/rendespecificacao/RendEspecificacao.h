#pragma once
// One line of an income detail list: the payer or item behind an exempt or exclusive
// income line, with its amount. Each list is named by one of the seven names below.

#include <array>
#include <cstdint>
#include <string>

#include "model/comum/Campos.h"

class RendEspecificacao {
public:
    static constexpr const char* RendAplicFin = "RendAplicFin";
    static constexpr const char* RendOutros = "RendOutros";
    static constexpr const char* RendDependentes = "RendDependentes";
    static constexpr const char* RendIsenOutros = "RendIsenOutros";
    static constexpr const char* RendIsenDepend = "RendIsenDepend";
    static constexpr const char* RendIsenLucros = "RendIsenLucros";
    static constexpr const char* RendIsenPoupan = "RendIsenPoupan";
    // The seven list names, in the order of the declaration document.
    static constexpr std::array<const char*, 7> Listas = {RendAplicFin,   RendOutros,     RendDependentes, RendIsenOutros,
                                                          RendIsenDepend, RendIsenLucros, RendIsenPoupan};

    KIRU_CAMPO(int32_t, Chave)  // the order number given when the line was added
    KIRU_CAMPO(std::string, Nome)
    KIRU_CAMPO(double, Valor)
};
