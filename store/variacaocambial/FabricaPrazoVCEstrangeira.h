#pragma once
// One instalment in foreign currency, PRAZOVC: the attributes of an instalment in reais followed
// by CotacaoDolar and GanhoCapital1Real.

#include "model/variacaocambial/PrazoVCEstrangeira.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaPrazoVCEstrangeira : public FabricaXML<FabricaPrazoVCEstrangeira, PrazoVCEstrangeira> {
public:
    static constexpr const char* Elemento = "PRAZOVC";
    static const MapaXML<PrazoVCEstrangeira>& Atributos();
};

// ColecaoPrazoVCE: one PRAZOVC per instalment in foreign currency, in list order.
using FabricaColecaoPrazoVCEstrangeira = FabricaColecaoXML<FabricaPrazoVCEstrangeira>;
