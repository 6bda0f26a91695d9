#pragma once
// What every asset element of the capital-gains document shares: the common attribute block
// (CGCCPFAdquirente to Resultado2, in this order; DataAlienacao written only when filled) and
// the child ColecaoCPGC, always the asset's last child.

#include <pugixml.hpp>

#include "model/ganhocapital/BemGanhoCapital.h"
#include "store/comum/MapaXML.h"

class FabricaBemGanhoCapital {
public:
    static const MapaXML<BemGanhoCapital>& AtributosComuns();

    static void GravarMeses(const BemGanhoCapital& bem, pugi::xml_node elemento);
    // A missing ColecaoCPGC reads as twelve empty months.
    static void LerMeses(const pugi::xml_node& elemento, BemGanhoCapital& bem);
};
