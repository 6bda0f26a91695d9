#pragma once
// The element of one alimentando: Alimentando with Chave and Nome, in this order.

#include "model/alimentandos/Alimentando.h"
#include "store/comum/FabricaXML.h"

class FabricaAlimentando : public FabricaXML<FabricaAlimentando, Alimentando> {
public:
    static constexpr const char* Elemento = "Alimentando";
    static const MapaXML<Alimentando>& Atributos();
    // No name and key 0.
    static bool EhVazio(const Alimentando& alimentando) { return alimentando.GetNome().empty() && alimentando.GetChave() == 0; }
};
