/*
 * Builds the field layout of a rural cash-book export record: the record type is always set, but
 * the catalog's fields are added only for the rural file kind.
 */
#include "exchange/imports/TRegistroAtividadeRuralTXT.h"

#include "exchange/records/CatalogoLayouts.h"

TRegistroAtividadeRuralTXT::TRegistroAtividadeRuralTXT(int tipoArquivo, const std::string& tipoRegistro)
{
    TRegistroAtividadeRuralTXT::MontarLayout(tipoArquivo, tipoRegistro);
}

void TRegistroAtividadeRuralTXT::MontarLayout(int tipoArquivo, const std::string& tipoRegistro)
{
    IniciarLayout(tipoRegistro);
    if (tipoArquivo == CatalogoLayouts::AtividadeRural)
        for (const CampoLayout& c : CatalogoLayouts::LayoutAtividadeRural())
            AdicionarCampo(c.Nome, c.Especificacao, c.Chave);
}
