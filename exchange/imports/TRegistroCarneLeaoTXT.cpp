/*
 * Builds the field layout of a monthly-tax export record: the record type is always set, but the
 * catalog's fields are added only for the monthly-tax file kind.
 */
#include "exchange/imports/TRegistroCarneLeaoTXT.h"

#include "exchange/records/CatalogoLayouts.h"

TRegistroCarneLeaoTXT::TRegistroCarneLeaoTXT(int tipoArquivo, const std::string& tipoRegistro)
{
    TRegistroCarneLeaoTXT::MontarLayout(tipoArquivo, tipoRegistro);
}

void TRegistroCarneLeaoTXT::MontarLayout(int tipoArquivo, const std::string& tipoRegistro)
{
    IniciarLayout(tipoRegistro);
    if (tipoArquivo == CatalogoLayouts::CarneLeao)
        for (const CampoLayout& c : CatalogoLayouts::LayoutCarneLeao())
            AdicionarCampo(c.Nome, c.Especificacao, c.Chave);
}
