#pragma once
// Where a print goes when there is no printer: the user may choose a folder, where each
// document becomes a PDF file named after it.

#include <QString>

#include <functional>
#include <string>

#include "print/relatorio/SaidaRelatorio.h"

class QWidget;

namespace DestinoImpressao {

// True when the destination can be printed to: it is a file or folder, a printer is installed,
// or the user chose a folder of PDF files (set into the destination). False when the user
// declined.
bool Preparar(QWidget* pai, DestinoRelatorio& destino);
// The printer could not start: the user may choose a folder of PDF files instead (set into the
// destination). False when declined.
bool OferecerPdf(DestinoRelatorio& destino);

// While one lives, the folder chosen when the printer could not start serves the later
// documents too: a batch of documents asks once.
class Lote {
public:
    Lote();
    ~Lote();
    // The folder could not be written: the next document asks again.
    void EsquecerPasta() { pastaPdf_.clear(); }
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;

private:
    friend bool OferecerPdf(DestinoRelatorio& destino);
    Lote* anterior_;
    std::string pastaPdf_;
};

// The chooser of the PDF folder; empty when cancelled. Tests install their own.
using EscolhaPasta = std::function<QString(QWidget* pai)>;
EscolhaPasta InstalarEscolhaPasta(EscolhaPasta escolha);

}  // namespace DestinoImpressao
