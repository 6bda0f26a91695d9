#pragma once
// Where a print goes when there is no printer: the user may choose a folder, where each
// document becomes a PDF file named after it.

#include "print/relatorio/SaidaRelatorio.h"

class QWidget;

namespace DestinoImpressao {

// True when the destination can be printed to: it is a file or folder, a printer is installed,
// or the user chose a folder of PDF files (set into the destination). False when the user
// declined.
bool Preparar(QWidget* pai, DestinoRelatorio& destino);

}  // namespace DestinoImpressao
