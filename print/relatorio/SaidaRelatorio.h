#pragma once
// Puts a report on paper: the default printer, or a PDF file. Margins of 6.35 mm on every side;
// the document name goes to the print job and is the PDF's title.

#include <functional>
#include <memory>
#include <string>

#include "model/erros/Excecoes.h"
#include "print/relatorio/Bloco.h"

class QPagedPaintDevice;
class QPrinter;

// The printer is there but the print cannot start.
class EImpressaoNaoIniciada : public EErroKiru {
public:
    using EErroKiru::EErroKiru;
};

struct DestinoRelatorio {
    std::string arquivoPdf;  // empty: the folder below, else the default printer
    std::string pastaPdf{};  // a PDF named after the document in this folder; may be left out of a brace list
    bool Impressora() const { return arquivoPdf.empty() && pastaPdf.empty(); }
    // The PDF file of a document of that name ("/" and "\\" become "-").
    std::string Arquivo(const std::string& nomeDocumento) const;
};

class SaidaRelatorio {
public:
    static constexpr double Margem = 6.35;

    static bool ExisteImpressora();
    // Returns the number of pages. Raises EErroKiru when there is no printer or the file cannot
    // be written. When the printer cannot start, a PDF named after the document is offered
    // instead (DestinoImpressao::OferecerPdf); declined, EImpressaoNaoIniciada.
    static int Imprimir(const DocumentoRelatorio& documento, bool carta, const DestinoRelatorio& destino);

    // Tests put a printer of their own in place of the default one; an empty one restores it.
    using FabricaImpressora = std::function<std::unique_ptr<QPrinter>()>;
    static FabricaImpressora InstalarImpressora(FabricaImpressora fabrica);
    // Tests see a machine without a default printer, whatever is installed; returns the former
    // setting. A printer of their own (above) still counts.
    static bool SimularSemImpressora(bool semImpressora);

private:
    static int Emitir(QPagedPaintDevice& dispositivo, const DocumentoRelatorio& documento);
};
