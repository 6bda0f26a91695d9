#pragma once
// The element of one asset: Bem with the attributes Discriminacao, Codigo, Localizacao,
// CodigoPais, ValorAnoAnterior and ValorAnoAtual, in this order.

#include "model/bens/Bem.h"
#include "store/comum/FabricaXML.h"

class FabricaBem : public FabricaXML<FabricaBem, Bem> {
public:
    static constexpr const char* Elemento = "Bem";
    static const MapaXML<Bem>& Atributos();
    // Empty code and description, no country and both values exactly 0 (the location does not count).
    static bool EhVazio(const Bem& bem);
};
