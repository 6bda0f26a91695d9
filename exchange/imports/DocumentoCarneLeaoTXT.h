#pragma once
// The lines of the monthly-tax program's export file.

#include "exchange/imports/ConversaoRegistros.h"
#include "exchange/imports/TRegistroCarneLeaoTXT.h"
#include "exchange/records/CatalogoLayouts.h"

using DocumentoCarneLeaoTXT = DocumentoExportacaoTXT<TRegistroCarneLeaoTXT, CatalogoLayouts::CarneLeao>;
