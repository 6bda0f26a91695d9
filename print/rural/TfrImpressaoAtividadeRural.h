#pragma once
// The rural-activity statement of one side, Brazil or abroad. A side without any property is
// not printed.

#include "model/comum/IdDeclaracao.h"
#include "print/relatorio/TRelatorioKIRU.h"

class TfrImpressaoAtividadeRural : public TRelatorioKIRU {
public:
    using TRelatorioKIRU::TRelatorioKIRU;

    void Imprimir(const IdDeclaracaoPtr& id, bool exterior);
};
