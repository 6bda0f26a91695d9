#pragma once
// The result record of one side: ResultadoAR with the attributes OpcaoArbitramento,
// PrejuizoExercicioAnterior, ValorAdiantamentoAteAnoAnterior,
// ReceitaRecebidaAnoAtualVendaEntregaFutura and Pais, in this order.

#include "model/rural/resultado/ResultadoAR.h"
#include "store/comum/FabricaXML.h"

class FabricaResultadoAR : public FabricaXML<FabricaResultadoAR, ResultadoAR> {
public:
    static constexpr const char* Elemento = "ResultadoAR";
    static const MapaXML<ResultadoAR>& Atributos();
};
