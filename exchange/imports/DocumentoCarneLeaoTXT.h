#pragma once
// The lines of the monthly-tax program's export file.

#include "exchange/records/DocumentoTXT.h"

class DocumentoCarneLeaoTXT : public DocumentoTXT {
public:
    explicit DocumentoCarneLeaoTXT(const std::string& caminho);

    ListaLinhas ConverterRegistrosEmLinhas(ListaRegistros registros) override;
    ListaRegistros ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                              const std::string& tipoRegistro) override;
};
