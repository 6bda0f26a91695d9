#pragma once
// The key element (IdDeclaracao), in the declaration index and inside each DEC document.
// Attributes, in this order: IDDeclaracao, CPF, Nome, Gerada ("true"/"false"), Retificadora
// ("S", "N" or one blank), Completa ("true"/"false"), Recibo.

#include <pugixml.hpp>

#include "model/comum/IdDeclaracao.h"

class FabricaIdDeclaracao {
public:
    // Writes the seven attributes into the (new, empty) element; no key writes none.
    static void Gravar(const IdDeclaracao* id, pugi::xml_node elemento);
    // A new key; none for no element or an empty identifier. An identifier that is not eleven
    // digits raises EErroKiru: it would name a path outside the data folder.
    static IdDeclaracaoPtr Ler(const pugi::xml_node& elemento);
};
