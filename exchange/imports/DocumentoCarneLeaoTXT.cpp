/*
 * Builds the monthly-tax export document on the CarneLeao layout with a null second argument, and
 * converts its lines to and from records through the shared helpers, parsing each line into a
 * TRegistroCarneLeaoTXT.
 */
#include "exchange/imports/DocumentoCarneLeaoTXT.h"

#include "exchange/imports/ConversaoRegistros.h"
#include "exchange/imports/TRegistroCarneLeaoTXT.h"
#include "exchange/records/CatalogoLayouts.h"

DocumentoCarneLeaoTXT::DocumentoCarneLeaoTXT(const std::string& caminho)
    : DocumentoTXT(CatalogoLayouts::CarneLeao, nullptr, caminho)
{
}

ListaLinhas DocumentoCarneLeaoTXT::ConverterRegistrosEmLinhas(ListaRegistros registros)
{
    return ConversaoRegistros::Gerar(registros);
}

ListaRegistros DocumentoCarneLeaoTXT::ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                                                 const std::string& tipoRegistro)
{
    return ConversaoRegistros::Ler<TRegistroCarneLeaoTXT>(linhas, tipoArquivo, tipoRegistro);
}
