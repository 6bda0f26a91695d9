#pragma once
// One line of the monthly-tax program's export file: id, month, description, amount, check.

#include <string>

#include "exchange/records/TRegistroTXT.h"

class TRegistroCarneLeaoTXT : public TRegistroTXT {
public:
    TRegistroCarneLeaoTXT(int tipoArquivo, const std::string& tipoRegistro);
    void MontarLayout(int tipoArquivo, const std::string& tipoRegistro) override;
};
