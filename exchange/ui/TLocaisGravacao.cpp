/*
 * Lists the places a file can be written to, always in the same order: the program's
 * recorded-declarations folder, the home folder, each mounted removable volume, and a last entry
 * whose folder is picked later. EscolherPasta shows the folder dialog for that last entry, with
 * Portuguese labels.
 */
#include "exchange/ui/TLocaisGravacao.h"

#include <QDir>
#include <QFileDialog>
#include <QStorageInfo>

namespace {

// A volume counts as removable by its mount path alone: it must be valid and ready, with its root
// under /media/, /run/media/ or /mnt/.
bool Removivel(const QStorageInfo& volume)
{
    const QString raiz = volume.rootPath();
    return volume.isValid() && volume.isReady()
        && (raiz.startsWith(QStringLiteral("/media/")) || raiz.startsWith(QStringLiteral("/run/media/"))
            || raiz.startsWith(QStringLiteral("/mnt/")));
}

} // namespace

namespace TLocaisGravacao {

std::vector<TLocal> Listar()
{
    std::vector<TLocal> locais;
    locais.push_back({QStringLiteral("Pasta GRAVADAS do programa"), {"", false, true}, false});
    locais.push_back({QStringLiteral("Pasta pessoal"), {QDir::homePath().toStdString(), false, false}, false});
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (Removivel(volume)) {
            // A volume with no display name is labelled by its root path, for example "/mnt/usb".
            const QString nome = volume.displayName().isEmpty() ? volume.rootPath() : volume.displayName();
            locais.push_back({nome, {volume.rootPath().toStdString(), true, false}, false});
        }
    locais.push_back({QStringLiteral("Outra pasta..."), {"", false, false}, true});
    return locais;
}

QString EscolherPasta(QWidget* dono, const QString& titulo)
{
    QFileDialog dialogo(dono, titulo);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setLabelText(QFileDialog::Accept, QStringLiteral("&Selecionar"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("&Cancelar"));
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Procurar em"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Pasta"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo"));
    // Cancelling, or accepting with nothing selected, returns an empty string, which callers read
    // as no folder chosen.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().front();
}

} // namespace TLocaisGravacao
