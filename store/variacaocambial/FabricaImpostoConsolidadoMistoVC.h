#pragma once
// One consolidated-tax line of a mixed operation, ICMVC: Data (written only when filled), Imposto1,
// Imposto2 and ImpostoConsolidado, in this order.

#include "model/variacaocambial/ImpostoConsolidadoMistoVC.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaImpostoConsolidadoMistoVC : public FabricaXML<FabricaImpostoConsolidadoMistoVC, ImpostoConsolidadoMistoVC> {
public:
    static constexpr const char* Elemento = "ICMVC";
    static const MapaXML<ImpostoConsolidadoMistoVC>& Atributos();
};

// ColecaoICM: one ICMVC per line, in list order.
using FabricaColecaoImpostoConsolidadoMistoVC = FabricaColecaoXML<FabricaImpostoConsolidadoMistoVC>;
