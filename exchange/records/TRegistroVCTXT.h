#pragma once
// Records 70 to 78 of the declaration file and the header "DA" of the currency-variation
// program's export file. The file kind is ignored; no field is a key.

#include <string>

#include "exchange/records/TRegistroTXT.h"

class TRegistroVCTXT : public TRegistroTXT {
public:
    TRegistroVCTXT(int tipoArquivo, const std::string& tipoRegistro);
    void MontarLayout(int tipoArquivo, const std::string& tipoRegistro) override;
};
