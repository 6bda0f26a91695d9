#pragma once
// The lines of a currency-variation file: the export file of the foreign-currency program or a
// recorded declaration file, whose records 70 to 78 share one layout.

#include <cstddef>

#include "exchange/records/DocumentoTXT.h"

class IdDeclaracao;

class DocumentoVCTXT : public DocumentoTXT {
public:
    static constexpr int TipoArquivo = 7;

    explicit DocumentoVCTXT(const std::string& caminho);

    ListaLinhas ConverterRegistrosEmLinhas(ListaRegistros registros) override;
    ListaRegistros ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                              const std::string& tipoRegistro) override;

    // The first line must be the export program's header, of the declaration's CPF.
    void VerificarCabecalho(const IdDeclaracao& id) const;
    // Every line from `primeira` on ends with the control of the rest of it, normalised.
    void VerificarLinhas(size_t primeira) const;
};
