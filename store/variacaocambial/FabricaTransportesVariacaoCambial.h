#pragma once
// The statement's totals, TransportesVC: IsentoBens, ImpostoBens, ExclusivoBens, ImpostoEspecie and
// ExclusivoEspecie, in this order.

#include "model/variacaocambial/TransportesVariacaoCambial.h"
#include "store/comum/FabricaXML.h"

class FabricaTransportesVariacaoCambial : public FabricaXML<FabricaTransportesVariacaoCambial, TransportesVariacaoCambial> {
public:
    static constexpr const char* Elemento = "TransportesVC";
    static const MapaXML<TransportesVariacaoCambial>& Atributos();
};
