#pragma once
// The element of a table row that other mappers embed under the name their parent chooses:
// attributes Codigo and Descricao, each written only when filled. No element reads as an
// empty row.

#include "model/tabelas/ElementoTabela.h"
#include "store/comum/FabricaXML.h"

class FabricaElementoTabela : public FabricaXML<FabricaElementoTabela, ElementoTabela> {
public:
    static const MapaXML<ElementoTabela>& Atributos();
};
