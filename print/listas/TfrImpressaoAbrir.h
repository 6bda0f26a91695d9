#pragma once
// Prints the list of stored declarations in the order the declaration list shows them.

#include <vector>

#include "model/comum/IdDeclaracao.h"
#include "print/relatorio/TRelatorioKIRU.h"

class QWidget;

class TfrImpressaoAbrir : public TRelatorioKIRU {
public:
    using TRelatorioKIRU::TRelatorioKIRU;

    // The keys of the list's rows, in its current order.
    void ImprimirLista(const std::vector<IdDeclaracaoPtr>& linhas);
    // For the window's print button: without a printer, offers PDF files first.
    static void Executar(QWidget* pai, const std::vector<IdDeclaracaoPtr>& linhas);
};
