#pragma once
// A line of the capital-gains program's export file: the header "VO" and records 16, 60 to 66.
// The file kind is ignored; no field is a key.

#include <string>

#include "exchange/records/TRegistroTXT.h"

class TRegistroVoloTXT : public TRegistroTXT {
public:
    TRegistroVoloTXT(int tipoArquivo, const std::string& tipoRegistro);
    void MontarLayout(int tipoArquivo, const std::string& tipoRegistro) override;
};
