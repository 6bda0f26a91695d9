#pragma once
// The element of one group of market lines (GCComuns or GCDayTrade): the thirteen amounts
// MercVistaAcoes to MercTermoOutros, in field order. No object writes no attributes; a missing
// or unreadable attribute reads as 0.

#include "model/rendavariavel/GanhosLiquidosPerdas.h"
#include "store/comum/FabricaXML.h"

class FabricaGanhosLiquidosPerdas : public FabricaXML<FabricaGanhosLiquidosPerdas, GanhosLiquidosPerdas> {
public:
    static const MapaXML<GanhosLiquidosPerdas>& Atributos();
};
