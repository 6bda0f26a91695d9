/*
 * Builds a capital-gains export record's layout from the Volo catalog by record type, flagging it
 * as a header only for the header type.
 */
#include "exchange/imports/TRegistroVoloTXT.h"

TRegistroVoloTXT::TRegistroVoloTXT(int tipoArquivo, const std::string& tipoRegistro)
{
    TRegistroVoloTXT::MontarLayout(tipoArquivo, tipoRegistro);
}

void TRegistroVoloTXT::MontarLayout(int, const std::string& tipoRegistro)
{
    Layout corpo;
    CatalogoLayouts::CorpoVolo(tipoRegistro, corpo);
    MontarLayoutExportacao(tipoRegistro, corpo, tipoRegistro == CatalogoLayouts::TipoCabecalhoVolo);
}
