/*
 * Builds the report font for a text style. Values use a monospaced face, while captions and titles
 * use a sans face. List values are 7 pt and the rest 8 pt, and only titles are bold.
 */
#include "print/relatorio/Fontes.h"

namespace Fontes {

QFont Fonte(EstiloTexto estilo)
{
    const bool valor = estilo == EstiloTexto::Valor || estilo == EstiloTexto::ValorLista;
    QFont fonte(valor ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    fonte.setPointSizeF(estilo == EstiloTexto::ValorLista ? 7 : 8);
    fonte.setBold(estilo == EstiloTexto::Titulo);
    // Prefers scalable outline fonts, so the shrinking steps in the layout apply smoothly.
    fonte.setStyleStrategy(QFont::PreferOutline);
    return fonte;
}

}  // namespace Fontes
