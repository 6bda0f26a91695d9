#pragma once
// The bank data, element InformacoesBancarias: CodigoBanco, CodigoAgencia, DVAgencia,
// ContaCorrente and DVContaCorrente, each written only when filled. No element reads as empty
// bank data.

#include "model/identificacao/InformacoesBancarias.h"
#include "store/comum/FabricaXML.h"

class FabricaInformacoesBancarias : public FabricaXML<FabricaInformacoesBancarias, InformacoesBancarias> {
public:
    static const MapaXML<InformacoesBancarias>& Atributos();
};
