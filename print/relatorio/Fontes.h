#pragma once
// The report fonts, by name: Liberation Sans for captions, Liberation Mono for values
// (metric twins of the fonts the layouts were drawn with).

#include <QFont>

#include "print/relatorio/Bloco.h"

namespace Fontes {

QFont Fonte(EstiloTexto estilo);

}  // namespace Fontes
