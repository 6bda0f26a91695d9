#pragma once
// The places a file can be written to, as the recording and the backup offer them: the
// program's recorded-declarations folder, the home folder, the removable media mounted under
// the usual mount points, and a folder the user chooses.

#include <QString>

#include <vector>

#include "exchange/GravacaoDeclaracao.h"

class QWidget;

struct TLocal {
    QString rotulo;
    LocalGravacao local;
    bool escolher = false; // "Outra pasta...": the folder is chosen when the place is picked
};

namespace TLocaisGravacao {

std::vector<TLocal> Listar();
// The folder chooser of "Outra pasta..."; empty when cancelled.
QString EscolherPasta(QWidget* dono, const QString& titulo);

} // namespace TLocaisGravacao
