#pragma once
// The declaration document of a new declaration: root Declaracao with, in this order,
// DadosDeclaracao (left empty: the root repository fills it from the declaration object),
// IdDeclaracao, an empty taxpayer's Contribuinte, RendsPJ (Titular, Dependente), RendsPF
// (twelve months), the empty RendimentosIsento, RendTribExclusiva, Dependentes, Pagamentos,
// Bens, Dividas and Inventariante, RendaVariaveis (twelve months), the empty Procurador and
// RendImpostoPago, and the rural sections ATIVIDADERURAL_BRASIL and ATIVIDADERURAL_EXTERIOR
// (FabricaAtividadeRural).
// The containers it lacks are created by their sheet repositories when they first load.

#include "model/comum/IdDeclaracao.h"
#include "store/xml/DocumentoXML.h"

class EsqueletoDeclaracao {
public:
    static void Escrever(DocumentoXML& documento, const IdDeclaracao& id);
};
