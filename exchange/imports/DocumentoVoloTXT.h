#pragma once
// The lines of the capital-gains program's export file: the header "VOLO2004" on the first
// line, then records 16 and 60 to 66 (and others, never parsed), each ending with its checksum.

#include "exchange/imports/ArquivoExportacaoTXT.h"
#include "exchange/imports/TRegistroVoloTXT.h"
#include "exchange/records/CatalogoLayouts.h"

class IdDeclaracao;

class DocumentoVoloTXT : public DocumentoExportacaoTXT<TRegistroVoloTXT, CatalogoLayouts::Volo> {
public:
    using DocumentoExportacaoTXT::DocumentoExportacaoTXT;

    // The first line is the program's header for the declaration's CPF.
    void VerificarCabecalho(const IdDeclaracao& id) const;
    // Every line after the first ends with the five digits of its own checksum.
    void VerificarLinhas() const;
};
