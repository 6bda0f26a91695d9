#pragma once
// The element of one rural debt: DividaAR with the attributes Discriminacao, Pais,
// ContraidaAnoAnterior, ContraidaAnoAtual and PagaAnoAtual, in this order. The container
// DividasAR holds one per debt, blank debts left out.

#include "model/rural/dividas/DividaAR.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaDividaAR : public FabricaXML<FabricaDividaAR, DividaAR> {
public:
    static constexpr const char* Elemento = "DividaAR";
    static const MapaXML<DividaAR>& Atributos();
    // Description empty once trimmed and the three amounts 0.
    static bool EhVazio(const DividaAR& divida);
};

using FabricaColecaoDividasAR = FabricaColecaoXML<FabricaDividaAR>;
