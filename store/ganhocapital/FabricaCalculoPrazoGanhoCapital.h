#pragma once
// One month of a sale in instalments, CPGC: MesRecebimento, Recebido, PercentDiferimento,
// GanhoCapital, ImpostoDevido and ImpostoPago, in this order.

#include "model/ganhocapital/CalculoPrazoGanhoCapital.h"
#include "store/comum/FabricaXML.h"

class FabricaCalculoPrazoGanhoCapital : public FabricaXML<FabricaCalculoPrazoGanhoCapital, CalculoPrazoGanhoCapital> {
public:
    static constexpr const char* Elemento = "CPGC";
    static const MapaXML<CalculoPrazoGanhoCapital>& Atributos();
};
