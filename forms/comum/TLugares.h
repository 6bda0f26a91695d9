#pragma once
// The places a file is looked for or written to, where the system had drives: the program's
// folder, the home folder, the removable media mounted under the usual mount points. Dialogs
// add "Outra pasta..." for a folder the user chooses.

#include <QString>

#include <vector>

struct TLugar {
    QString rotulo;
    QString pasta;
};

namespace TLugares {

std::vector<TLugar> Listar();
// A place that exists and can be listed.
bool Legivel(const QString& pasta);

}  // namespace TLugares
