#pragma once
// The spouse, element Conjuge inside Contribuinte: CPF (written only when filled, read only
// when present), BaseCalculo, ImpostoRetidoFonte, CarneLeao, RendIsentos, RendTribExclusiva
// (amounts), BensComunsInformados and EhSimplificada ("S", "N" or one blank). No element reads
// as a new spouse (both answers unanswered).

#include "model/conjuge/Conjuge.h"
#include "store/comum/FabricaXML.h"

class FabricaConjuge : public FabricaXML<FabricaConjuge, Conjuge> {
public:
    static const MapaXML<Conjuge>& Atributos();
};
