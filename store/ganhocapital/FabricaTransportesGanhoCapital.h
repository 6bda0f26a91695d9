#pragma once
// The statement's totals, TransportesVolo: TotalExclusivo, TotalPequenoValor, TotalUnicoImovel,
// TotalReducao and TotalImpostoPago, in this order (ImpostoDevido is not stored).

#include "model/ganhocapital/TransportesGanhoCapital.h"
#include "store/comum/FabricaXML.h"

class FabricaTransportesGanhoCapital : public FabricaXML<FabricaTransportesGanhoCapital, TransportesGanhoCapital> {
public:
    static constexpr const char* Elemento = "TransportesVolo";
    static const MapaXML<TransportesGanhoCapital>& Atributos();
};
