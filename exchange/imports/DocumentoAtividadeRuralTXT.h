#pragma once
// The lines of the rural cash-book program's export file.

#include "exchange/imports/ConversaoRegistros.h"
#include "exchange/imports/TRegistroAtividadeRuralTXT.h"
#include "exchange/records/CatalogoLayouts.h"

using DocumentoAtividadeRuralTXT = DocumentoExportacaoTXT<TRegistroAtividadeRuralTXT, CatalogoLayouts::AtividadeRural>;
