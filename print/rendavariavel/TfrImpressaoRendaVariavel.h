#pragma once
// The variable-income statement: one block per month, January to December. Nothing is printed
// (and nothing said) when no month is filled.

#include "model/comum/IdDeclaracao.h"
#include "print/relatorio/TRelatorioKIRU.h"

class TfrImpressaoRendaVariavel : public TRelatorioKIRU {
public:
    using TRelatorioKIRU::TRelatorioKIRU;

    void Imprimir(const IdDeclaracaoPtr& id);
};
