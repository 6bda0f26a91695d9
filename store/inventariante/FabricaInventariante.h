#pragma once
// The estate administrator, element Inventariante: CPFInventariante (its mask removed on
// reading), NomeInventariante and EndInventariante, always written. No element reads as an
// empty record.

#include "model/inventariante/Inventariante.h"
#include "store/comum/FabricaXML.h"

class FabricaInventariante : public FabricaXML<FabricaInventariante, Inventariante> {
public:
    static constexpr const char* Elemento = "Inventariante";
    static const MapaXML<Inventariante>& Atributos();
};
