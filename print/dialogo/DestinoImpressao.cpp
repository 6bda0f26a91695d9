/*
 * Checks, before printing, whether a destination can be used; when it names the printer and none
 * is installed, the user may choose a folder for PDF files.
 */
#include "print/dialogo/DestinoImpressao.h"

#include <QDir>
#include <QFileDialog>

#include "model/erros/TMsgErro.h"

namespace DestinoImpressao {

bool Preparar(QWidget* pai, DestinoRelatorio& destino)
{
    if (!destino.Impressora() || SaidaRelatorio::ExisteImpressora()) return true;
    if (TMsgErro::Confirmar("Não há impressora instalada. Deseja salvar os documentos em arquivos PDF?") != mrYes)
        return false;
    const QString pasta = QFileDialog::getExistingDirectory(pai, QStringLiteral("Pasta dos arquivos PDF"), QDir::homePath());
    // Cancelling the folder dialog gives an empty path.
    if (pasta.isEmpty()) return false;
    destino.pastaPdf = pasta.toStdString();
    return true;
}

}  // namespace DestinoImpressao
