/*
 * Builds a currency-variation record from the catalogue's body for its type, in the export shape,
 * treating the catalogue's header type as the header.
 */
#include "exchange/records/TRegistroVCTXT.h"

#include "exchange/records/CatalogoLayouts.h"

TRegistroVCTXT::TRegistroVCTXT(int tipoArquivo, const std::string& tipoRegistro)
{
    TRegistroVCTXT::MontarLayout(tipoArquivo, tipoRegistro);
}

void TRegistroVCTXT::MontarLayout(int, const std::string& tipoRegistro)
{
    Layout corpo;
    CatalogoLayouts::CorpoVariacaoCambial(tipoRegistro, corpo);
    MontarLayoutExportacao(tipoRegistro, corpo, tipoRegistro == CatalogoLayouts::TipoCabecalhoVariacaoCambial);
}
