#pragma once
// While alive, the program sees no default printer, whatever the machine has installed
// (SaidaRelatorio::SimularSemImpressora), so tests of the "no printer" road run everywhere.
// Only for tests linked with the print library.

#include "print/relatorio/SaidaRelatorio.h"

class SemImpressora {
public:
    SemImpressora() : anterior_(SaidaRelatorio::SimularSemImpressora(true)) {}
    ~SemImpressora() { SaidaRelatorio::SimularSemImpressora(anterior_); }
    SemImpressora(const SemImpressora&) = delete;
    SemImpressora& operator=(const SemImpressora&) = delete;

private:
    bool anterior_;
};
