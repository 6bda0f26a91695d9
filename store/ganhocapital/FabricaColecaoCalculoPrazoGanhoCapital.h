#pragma once
// ColecaoCPGC, the twelve months of an asset: written as exactly twelve CPGC elements, months 1
// to 12 in this order; read into the twelve places of the asset's collection (a list of 13 or
// more elements, or an element of a month outside 1 to 12, leaves those places empty).

#include <pugixml.hpp>

#include "model/ganhocapital/ColecaoCalculoPrazoGanhoCapital.h"

class FabricaColecaoCalculoPrazoGanhoCapital {
public:
    static constexpr const char* Elemento = "ColecaoCPGC";

    static void Gravar(const ColecaoCalculoPrazoGanhoCapital& meses, pugi::xml_node container);
    // No container gives twelve empty months.
    static ColecaoCalculoPrazoGanhoCapital Ler(const pugi::xml_node& container);
};
