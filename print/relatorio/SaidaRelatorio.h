#pragma once
// Puts a report on paper: the default printer, or a PDF file. Margins of 6.35 mm on every side;
// the document name goes to the print job and is the PDF's title.

#include <string>

#include "print/relatorio/Bloco.h"

class QPagedPaintDevice;

struct DestinoRelatorio {
    std::string arquivoPdf;  // empty: the folder below, else the default printer
    std::string pastaPdf;    // a PDF named after the document in this folder
    bool Impressora() const { return arquivoPdf.empty() && pastaPdf.empty(); }
    // The PDF file of a document of that name ("/" and "\\" become "-").
    std::string Arquivo(const std::string& nomeDocumento) const;
};

class SaidaRelatorio {
public:
    static constexpr double Margem = 6.35;

    static bool ExisteImpressora();
    // Returns the number of pages. Raises EErroKiru when there is no printer or the file cannot
    // be written.
    static int Imprimir(const DocumentoRelatorio& documento, bool carta, const DestinoRelatorio& destino);

private:
    static int Emitir(QPagedPaintDevice& dispositivo, const DocumentoRelatorio& documento);
};
