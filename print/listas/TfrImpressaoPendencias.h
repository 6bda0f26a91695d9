#pragma once
// Prints the pendency window's list as it shows it, with the totals of errors and warnings.

#include <string>

#include "print/relatorio/TRelatorioKIRU.h"

class QWidget;

class TPanelLink;

class TfrImpressaoPendencias : public TRelatorioKIRU {
public:
    using TRelatorioKIRU::TRelatorioKIRU;

    // `texto` is the masked CPF of the declaration.
    void Imprimir(const TPanelLink& lista, const std::string& texto);
    // For the window's print button: without a printer, offers PDF files first.
    static void Executar(QWidget* pai, const TPanelLink& lista, const std::string& texto);
};
