/*
 * Lays a report out into pages and paints them on a printer or into a PDF file. Imprimir picks the
 * device, sets its paper and margins, and hands it to Emitir. Emitir paginates with the
 * Diagramador for the device's printable area, then paints page by page. A printer that cannot
 * start leads to a PDF offer and a second Imprimir. Process-wide state, held in function-local
 * statics, lets tests replace the printer factory or hide the default printer.
 */
#include "print/relatorio/SaidaRelatorio.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <utility>

#include "model/erros/Excecoes.h"
#include "print/relatorio/DestinoImpressao.h"
#include "print/relatorio/Diagramador.h"
#include "print/relatorio/Papel.h"

namespace {

const QMarginsF kMargens(SaidaRelatorio::Margem, SaidaRelatorio::Margem, SaidaRelatorio::Margem,
                         SaidaRelatorio::Margem);

// A function-local static exists at first use, whatever the order of static initialisation. It
// stays empty unless a test installs a factory.
SaidaRelatorio::FabricaImpressora& Fabrica()
{
    static SaidaRelatorio::FabricaImpressora fabrica;
    return fabrica;
}

bool& SemImpressora()
{
    static bool sem = false;
    return sem;
}

QPrinterInfo ImpressoraPadrao()
{
    // A null QPrinterInfo means no printer, the same as a machine with none installed.
    return SemImpressora() ? QPrinterInfo() : QPrinterInfo::defaultPrinter();
}

}  // namespace

bool SaidaRelatorio::SimularSemImpressora(bool semImpressora)
{
    // Sets the new flag and returns the old one in a single step.
    return std::exchange(SemImpressora(), semImpressora);
}

SaidaRelatorio::FabricaImpressora SaidaRelatorio::InstalarImpressora(FabricaImpressora fabrica)
{
    FabricaImpressora anterior = std::move(Fabrica());
    Fabrica() = std::move(fabrica);
    return anterior;
}

std::string DestinoRelatorio::Arquivo(const std::string& nomeDocumento) const
{
    if (!arquivoPdf.empty()) return arquivoPdf;
    std::string nome = nomeDocumento;
    for (char& c : nome)
        if (c == '/' || c == '\\') c = '-';
    return pastaPdf + "/" + nome + ".pdf";
}

bool SaidaRelatorio::ExisteImpressora()
{
    // An installed factory counts as a printer even while the default printer is hidden.
    return Fabrica() || !ImpressoraPadrao().isNull();
}

int SaidaRelatorio::Emitir(QPagedPaintDevice& dispositivo, const DocumentoRelatorio& documento)
{
    // Layout is done in millimetres within the printable rectangle, which the margins have already
    // reduced.
    const QRectF area = dispositivo.pageLayout().paintRect(QPageLayout::Millimeter);
    const Diagramador diagramador(dispositivo, area.width(), area.height());
    // All pages are laid out before painting starts, so the total is known when each page is
    // numbered.
    const std::vector<PaginaRelatorio> paginas = diagramador.Paginar(documento);
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) throw EImpressaoNaoIniciada("Não foi possível iniciar a impressão");
    const int total = static_cast<int>(paginas.size());
    for (int i = 0; i < total; ++i) {
        // A device starts on its first page, so newPage is needed only between pages.
        if (i > 0) dispositivo.newPage();
        // Page numbers are 1-based: the third page of five gets 3 and 5.
        diagramador.Pintar(pintor, documento, paginas[i], i + 1, total);
    }
    pintor.end();
    return total;
}

int SaidaRelatorio::Imprimir(const DocumentoRelatorio& documento, bool carta, const DestinoRelatorio& destino)
{
    const QString nome = QString::fromStdString(documento.nome);
    if (destino.Impressora()) {
        std::unique_ptr<QPrinter> impressora;
        if (Fabrica()) {
            impressora = Fabrica()();
        } else {
            const QPrinterInfo info = ImpressoraPadrao();
            if (info.isNull()) throw EErroKiru("Nenhuma impressora padrão está instalada");
            impressora = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        }
        impressora->setDocName(nome);
        // Only the sizes this printer supports are searched, so the printer's own letter or A4
        // size is used when it has one.
        impressora->setPageSize(Papel::Tamanho(carta, QPrinterInfo(*impressora).supportedPageSizes()));
        impressora->setPageMargins(kMargens, QPageLayout::Millimeter);
        try {
            return Emitir(*impressora, documento);
        } catch (const EImpressaoNaoIniciada&) {
            DestinoRelatorio pdf;
            if (!DestinoImpressao::OferecerPdf(pdf)) throw;
            return Imprimir(documento, carta, pdf);
        }
    }

    // Written whole beside the target, then put in its place.
    const std::string caminho = destino.Arquivo(documento.nome);
    // QSaveFile writes to a temporary file. A throw before commit discards it and leaves any
    // existing file untouched.
    QSaveFile arquivo(QString::fromStdString(caminho));
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EErroKiru("Não foi possível gravar o arquivo " + caminho);
    int paginas = 0;
    {
        QPdfWriter pdf(&arquivo);
        pdf.setTitle(nome);
        pdf.setCreator(QStringLiteral("KIRU2005"));
        // An empty list is offered, so the standard size is always used.
        pdf.setPageSize(Papel::Tamanho(carta, {}));
        pdf.setPageMargins(kMargens, QPageLayout::Millimeter);
        paginas = Emitir(pdf, documento);
    }
    if (!arquivo.commit()) throw EErroKiru("Não foi possível gravar o arquivo " + caminho);
    return paginas;
}
