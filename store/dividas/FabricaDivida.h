#pragma once
// The element of one debt: Divida with Discriminacao, Codigo, ValorAnoAnterior and
// ValorAnoAtual, in this order.

#include "model/dividas/Divida.h"
#include "store/comum/FabricaXML.h"

class FabricaDivida : public FabricaXML<FabricaDivida, Divida> {
public:
    static constexpr const char* Elemento = "Divida";
    static const MapaXML<Divida>& Atributos();
    // Code and description empty and both values 0.
    static bool EhVazio(const Divida& divida);
};
