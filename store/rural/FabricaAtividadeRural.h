#pragma once
// The two rural-activity sections of the declaration document, ATIVIDADERURAL_BRASIL right
// after RendImpostoPago and ATIVIDADERURAL_EXTERIOR right after it. A new section holds, in
// this order: IdsAR, RebanhosAR (the five kinds of animal), BensAR, DividasAR, RDsAR (the
// twelve months in Brazil, empty abroad) and ResultadoAR (without attributes).

#include <pugixml.hpp>

#include "store/comum/IRepositorioKIRUXML.h"
#include "store/xml/DocumentoXML.h"

class FabricaAtividadeRural {
public:
    static constexpr const char* Brasil = "ATIVIDADERURAL_BRASIL";
    static constexpr const char* Exterior = "ATIVIDADERURAL_EXTERIOR";

    static const char* Nome(bool exterior) { return exterior ? Exterior : Brasil; }

    // The side's section (false Brazil, true abroad) of the document's root, created and put
    // in its place when missing (appended when its predecessor is missing too); none when the
    // document has no root. Nothing is written to disk.
    static pugi::xml_node ObterElemento(const DocumentoXML& documento, bool exterior);

    // The sections of the open declaration's document as the rural repositories reach them.
    // Asking for the abroad section makes sure the Brazil one exists first, so a document that
    // lacks both gets them in their order.
    static pugi::xml_node SecaoBrasil(IRepositorioKIRUXML& raiz);
    static pugi::xml_node SecaoExterior(IRepositorioKIRUXML& raiz);

private:
    static void Preencher(pugi::xml_node secao, bool exterior);
};
