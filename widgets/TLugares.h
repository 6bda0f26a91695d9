#pragma once
// The places a file is looked for or written to, where the system had drives: the program's
// folder, the home folder, the removable media mounted under the usual mount points. Dialogs
// add "Outra pasta..." for a folder the user chooses.

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QHBoxLayout;
class QWidget;

struct TLugar {
    QString rotulo;
    QString pasta;
    bool removivel = false;
};

namespace TLugares {

std::vector<TLugar> Listar();
// A place that exists and can be listed.
bool Legivel(const QString& pasta);
// The folder chooser of "Outra pasta..."; empty when cancelled.
QString EscolherPasta(QWidget* dono, const QString& titulo);
// A row of buttons, one per place and "Outra pasta...", each handing its folder to `escolher`
// (inside the exception guard); the program's place hands `pastaPrograma`.
QHBoxLayout* Botoes(QWidget* dono, const std::string& pastaPrograma, std::function<void(const std::string&)> escolher);

}  // namespace TLugares
