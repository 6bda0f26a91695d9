#pragma once
// The element RendImpostoPago: the ten amounts as attributes, in the order of the sheets' lines
// as stored, followed by one empty child IsentosDependente (never read).

#include "model/rendimpostopago/RendImpostoPago.h"
#include "store/comum/FabricaXML.h"

class FabricaRendImpostoPago : public FabricaXML<FabricaRendImpostoPago, RendImpostoPago> {
public:
    static constexpr const char* Elemento = "RendImpostoPago";
    static const MapaXML<RendImpostoPago>& Atributos();
    static void Gravar(const RendImpostoPago* rend, pugi::xml_node elemento);
};
