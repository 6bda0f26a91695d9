/*
 * Checks the capital-gains export file: its first line against the VOLO header for the
 * declaration, then each later line with LinhaVoloConfere.
 */
#include "exchange/imports/DocumentoVoloTXT.h"

#include "exchange/imports/SomaControle.h"

void DocumentoVoloTXT::VerificarCabecalho(const IdDeclaracao& id) const
{
    VerificarCabecalhoExportacao<TRegistroVoloTXT>(*this, CatalogoLayouts::TipoCabecalhoVolo, "VOLO2004", "VOLO 2004", id);
}

void DocumentoVoloTXT::VerificarLinhas() const
{
    VerificarLinhasExportacao(GetLinhas(), 1, LinhaVoloConfere);
}
