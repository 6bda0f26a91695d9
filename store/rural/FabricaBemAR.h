#pragma once
// The element of one rural asset: BemAR with the attributes Pais, PaisBem, Discriminacao,
// Codigo and ValorAnoAtual, in this order. The container BensAR holds one per asset, blank
// assets left out.

#include "model/rural/bens/BemAR.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaBemAR : public FabricaXML<FabricaBemAR, BemAR> {
public:
    static constexpr const char* Elemento = "BemAR";
    static const MapaXML<BemAR>& Atributos();
    // Code and description empty once trimmed, value 0 (Pais and PaisBem do not count).
    static bool EhVazio(const BemAR& bem);
};

using FabricaColecaoBensAR = FabricaColecaoXML<FabricaBemAR>;
