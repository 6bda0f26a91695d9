#pragma once
// The element of one income entry: RendPJ with CGCCPF, NomeFontePagadora, RedimentoPJ (so
// spelled in the documents), ImpostoRetidoFonte, DecimoTerceiro, PrevidenciaOficial and, for a
// dependant's entry only, EhDependente "true" and CpfBeneficiario.

#include "model/rendpj/RendPJ.h"
#include "store/comum/FabricaXML.h"

class FabricaRendPJ : public FabricaXML<FabricaRendPJ, RendPJ> {
public:
    static constexpr const char* Elemento = "RendPJ";
    static const MapaXML<RendPJ>& Atributos();
    // No payer number, name and beneficiary blank, the four amounts 0.
    static bool EhVazio(const RendPJ& rend);
};
