/*
 * Reads and checks a currency-variation file. Each line becomes a TRegistroVCTXT record and back.
 * The first line is compared against the export program's header for the declaration, and the
 * remaining lines are checked with the KIRU record's line check.
 */
#include "exchange/imports/DocumentoVCTXT.h"

#include "exchange/imports/ArquivoExportacaoTXT.h"
#include "exchange/imports/ConversaoRegistros.h"
#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "exchange/records/TRegistroVCTXT.h"

DocumentoVCTXT::DocumentoVCTXT(const std::string& caminho) : DocumentoTXT(TipoArquivo, nullptr, caminho) {}

ListaLinhas DocumentoVCTXT::ConverterRegistrosEmLinhas(ListaRegistros registros)
{
    return ConversaoRegistros::Gerar(registros);
}

ListaRegistros DocumentoVCTXT::ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                                          const std::string& tipoRegistro)
{
    return ConversaoRegistros::Ler<TRegistroVCTXT>(linhas, tipoArquivo, tipoRegistro);
}

void DocumentoVCTXT::VerificarCabecalho(const IdDeclaracao& id) const
{
    // The header record type and the two spellings of the program's name are passed to
    // VerificarCabecalhoExportacao, together with the declaration, to judge the first line.
    VerificarCabecalhoExportacao<TRegistroVCTXT>(*this, CatalogoLayouts::TipoCabecalhoVariacaoCambial, "DALK2004",
                                                 "DALK 2004", id);
}

void DocumentoVCTXT::VerificarLinhas(size_t primeira) const
{
    // The caller chooses `primeira`: 1 skips a header line, and 0 checks every line from the
    // first.
    VerificarLinhasExportacao(GetLinhas(), primeira, TRegistroKIRUTXT::LinhaConfere);
}
