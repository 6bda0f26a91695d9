#pragma once
// One data line of the rural cash-book program's export file: country, kind of amount, month,
// description, amount, check.

#include <string>

#include "exchange/records/TRegistroTXT.h"

class TRegistroAtividadeRuralTXT : public TRegistroTXT {
public:
    TRegistroAtividadeRuralTXT(int tipoArquivo, const std::string& tipoRegistro);
    void MontarLayout(int tipoArquivo, const std::string& tipoRegistro) override;
};
