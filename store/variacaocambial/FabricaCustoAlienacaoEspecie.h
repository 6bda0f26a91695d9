#pragma once
// One sale of a currency, CustoAlienacao: NumeroItem, NomeAdquirente, Adquirente, DataAlienacao
// (written only when filled), Alienacao, QuantidadeAlienada, Custo, CustoTotal and GanhoCapital,
// in this order.

#include "model/variacaocambial/CustoAlienacaoEspecie.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaCustoAlienacaoEspecie : public FabricaXML<FabricaCustoAlienacaoEspecie, CustoAlienacaoEspecie> {
public:
    static constexpr const char* Elemento = "CustoAlienacao";
    static const MapaXML<CustoAlienacaoEspecie>& Atributos();
};

// ColecaoCAE: one CustoAlienacao per sale, in list order.
using FabricaColecaoCustoAlienacaoEspecie = FabricaColecaoXML<FabricaCustoAlienacaoEspecie>;
