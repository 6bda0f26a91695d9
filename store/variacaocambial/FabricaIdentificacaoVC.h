#pragma once
// The identification of an operation, IdentificacaoVC: NomeAdquirente, NumeroAdquirente,
// DescricaoBem, EnderecoBem, DescricaoOperacao, DataAquisicao, DataAlienacao (dates written only
// when filled) and IndicadorPrestacao, in this order.

#include "model/variacaocambial/IdentificacaoVC.h"
#include "store/comum/FabricaXML.h"

class FabricaIdentificacaoVC : public FabricaXML<FabricaIdentificacaoVC, IdentificacaoVC> {
public:
    static constexpr const char* Elemento = "IdentificacaoVC";
    static const MapaXML<IdentificacaoVC>& Atributos();
};
