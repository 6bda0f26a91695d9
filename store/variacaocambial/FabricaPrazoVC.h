#pragma once
// One instalment in reais, PRAZOVC: DataRecebimentoParcela (written only when filled), NumeroOrdem,
// RecebidoParcela, CustoParcela, GanhoCapital1Parcela, ReducaoParcela, GanhoCapital2Parcela,
// ImpostoDevidoParcela and ImpostoPagoParcela, in this order.

#include "model/variacaocambial/PrazoVC.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaPrazoVC : public FabricaXML<FabricaPrazoVC, PrazoVC> {
public:
    static constexpr const char* Elemento = "PRAZOVC";
    static const MapaXML<PrazoVC>& Atributos();
};

// ColecaoPrazoVCReal: one PRAZOVC per instalment, in list order.
using FabricaColecaoPrazoVC = FabricaColecaoXML<FabricaPrazoVC>;
