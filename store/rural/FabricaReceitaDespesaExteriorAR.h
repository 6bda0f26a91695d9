#pragma once
// The element of the rural activity in one foreign country: RDAR with the attributes
// CodigoPais, ReceitaBrutaTotal, DespesaCusteioInvestimento and ResultadoDolar, in this order.
// The abroad container RDsAR holds one per country, blank rows left out.

#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaReceitaDespesaExteriorAR : public FabricaXML<FabricaReceitaDespesaExteriorAR, ReceitaDespesaExteriorAR> {
public:
    static constexpr const char* Elemento = "RDAR";
    static const MapaXML<ReceitaDespesaExteriorAR>& Atributos();
    // Country code and the three amounts all 0.
    static bool EhVazio(const ReceitaDespesaExteriorAR& linha);
};

using FabricaColecaoReceitasDespesasExteriorAR = FabricaColecaoXML<FabricaReceitaDespesaExteriorAR>;
