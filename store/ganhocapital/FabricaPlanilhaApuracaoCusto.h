#pragma once
// One cost-sheet line of a share-holding, PAC: NumeroItem, CodigoEspecie, DataAquisicao (written
// only when filled), CodigoHistorico, QuantidadeEntrada, CustoEntrada, CoeficienteCusto,
// CustoAtualizado, QuantidadeSaida, CustoSaida, QuantidadeSaldo, Saldo and
// SaldoCustoMedioPonderado, in this order.

#include "model/ganhocapital/PlanilhaApuracaoCusto.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaPlanilhaApuracaoCusto : public FabricaXML<FabricaPlanilhaApuracaoCusto, PlanilhaApuracaoCusto> {
public:
    static constexpr const char* Elemento = "PAC";
    static const MapaXML<PlanilhaApuracaoCusto>& Atributos();
};

// ColecaoPACGC: one PAC per line, in collection order.
using FabricaColecaoPlanilhaApuracaoCustoGanhoCapital = FabricaColecaoXML<FabricaPlanilhaApuracaoCusto>;
