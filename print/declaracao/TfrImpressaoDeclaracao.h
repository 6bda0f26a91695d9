#pragma once
// The printed declaration, whole or in the parts the print dialog chose, in the layout of its
// model. Each section is loaded through the facade at print time; values read in a guard that
// fail are left blank and named in one warning after printing.

#include "model/comum/IdDeclaracao.h"
#include "print/declaracao/SrVisible.h"
#include "print/relatorio/TRelatorioKIRU.h"

class TfrImpressaoDeclaracao : public TRelatorioKIRU {
public:
    using TRelatorioKIRU::TRelatorioKIRU;

    // Prints at once; without flags the whole declaration.
    void Imprimir(const IdDeclaracaoPtr& id, const SrVisible* partes = nullptr);
};
