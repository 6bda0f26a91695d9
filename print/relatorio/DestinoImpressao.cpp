/*
 * Lets a print fall back to PDF files in a folder the user picks. This happens before printing
 * when no printer is installed, or after the printer fails to start. The folder chooser and the
 * innermost live Lote are function-local statics. Each Lote links to the one it replaced, so
 * nested batches form a stack.
 */
#include "print/relatorio/DestinoImpressao.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "model/erros/TMsgErro.h"

namespace DestinoImpressao {

namespace {

EscolhaPasta& Escolha()
{
    static EscolhaPasta escolha;
    return escolha;
}

Lote*& LoteAtual()
{
    static Lote* atual = nullptr;
    return atual;
}

bool EscolherPasta(QWidget* pai, DestinoRelatorio& destino)
{
    // An installed chooser takes precedence over the folder dialog, which opens in the home
    // folder. A cancelled choice leaves the destination untouched.
    const QString pasta = Escolha() ? Escolha()(pai)
                                    : QFileDialog::getExistingDirectory(pai, QStringLiteral("Pasta dos arquivos PDF"),
                                                                        QDir::homePath());
    if (pasta.isEmpty()) return false;
    destino.pastaPdf = pasta.toStdString();
    return true;
}

}  // namespace

EscolhaPasta InstalarEscolhaPasta(EscolhaPasta escolha)
{
    EscolhaPasta anterior = std::move(Escolha());
    Escolha() = std::move(escolha);
    return anterior;
}

// The destructor restores the lot saved here, so lots must be destroyed in reverse order of
// creation.
Lote::Lote() : anterior_(LoteAtual())
{
    LoteAtual() = this;
}

Lote::~Lote()
{
    LoteAtual() = anterior_;
}

bool Preparar(QWidget* pai, DestinoRelatorio& destino)
{
    // No question is asked when the destination is not a printer or when a printer exists.
    if (!destino.Impressora() || SaidaRelatorio::ExisteImpressora()) return true;
    if (TMsgErro::Confirmar("Não há impressora instalada. Deseja salvar os documentos em arquivos PDF?") != mrYes)
        return false;
    return EscolherPasta(pai, destino);
}

bool OferecerPdf(DestinoRelatorio& destino)
{
    Lote* lote = LoteAtual();
    // A folder already chosen in this batch is reused without asking.
    if (lote && !lote->pastaPdf_.empty()) {
        destino.pastaPdf = lote->pastaPdf_;
        return true;
    }
    if (TMsgErro::Confirmar("Não foi possível iniciar a impressão. Deseja salvar os documentos em arquivos PDF?") != mrYes)
        return false;
    if (!EscolherPasta(QApplication::activeWindow(), destino)) return false;
    // The choice is stored in the lot so that later documents of the batch skip the question.
    if (lote) lote->pastaPdf_ = destino.pastaPdf;
    return true;
}

}  // namespace DestinoImpressao
