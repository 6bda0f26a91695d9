#pragma once
// Prints the pendency window's list as it shows it, with the totals of errors and warnings.

#include <string>
#include <vector>

#include "print/listas/SecoesListas.h"
#include "print/relatorio/TRelatorioKIRU.h"

class QWidget;

class TfrImpressaoPendencias : public TRelatorioKIRU {
public:
    using TRelatorioKIRU::TRelatorioKIRU;
    using Linha = SecoesListas::LinhaPendencia;

    // The window's lines in its order; `texto` is the masked CPF of the declaration.
    void Imprimir(const std::vector<Linha>& linhas, int erros, int avisos, const std::string& texto);
    // For the window's print button: without a printer, offers PDF files first.
    static void Executar(QWidget* pai, const std::vector<Linha>& linhas, int erros, int avisos,
                         const std::string& texto);
};
