#pragma once
// The payment slip of the late-filing fine, in two copies, filled from the fine notice of the
// receipt file and the declarant of the declaration file of the same checked pair. A slip whose
// value or due date cannot be read is not printed.

#include <string>

#include "print/darf/SecoesDarf.h"
#include "print/recibo/ArquivosRecibo.h"
#include "print/relatorio/TRelatorioKIRU.h"

class TfrImpressaoDarfMultaRB : public TRelatorioKIRU {
public:
    using TRelatorioKIRU::TRelatorioKIRU;

    void Imprimir(const std::string& cpfFormatado, const ArquivosRecibo::Par& par);

    // The slip's values from record 16 and the NC record; raises EInvalido when the due date
    // (year, month, day) or the value cannot be read.
    static SecoesDarf::DadosDarf Dados(const TRegistroTXT& r16, const TRegistroTXT& nc, const std::string& cpfFormatado);
};
