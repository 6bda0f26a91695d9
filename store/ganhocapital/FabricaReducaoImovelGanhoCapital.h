#pragma once
// One reduction line of a real-estate gain, Reducao: PercentualReducao, Reducao, Ano, Parcela,
// CoeficienteCusto and PassivelReducao, in this order.

#include "model/ganhocapital/ReducaoImovelGanhoCapital.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaReducaoImovelGanhoCapital : public FabricaXML<FabricaReducaoImovelGanhoCapital, ReducaoImovelGanhoCapital> {
public:
    static constexpr const char* Elemento = "Reducao";
    static const MapaXML<ReducaoImovelGanhoCapital>& Atributos();
};

// ColecaoReducao: one Reducao per line, in collection order.
using FabricaColecaoReducaoImovelGanhoCapital = FabricaColecaoXML<FabricaReducaoImovelGanhoCapital>;
