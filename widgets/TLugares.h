#pragma once
// The places a file is looked for or written to, where the system had drives: the program's
// folder, the home folder, the removable media mounted under the usual mount points. Dialogs
// add "Outra pasta..." for a folder the user chooses.
// Removable media are the mounts of a device's whole file system in a folder right under the
// desktop's media folders (/media/<user>, /run/media/<user>) or /mnt, writable by the user;
// system file systems, the system's own disk, bind mounts (of folders or single files) and
// read-only mounts are not.

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QHBoxLayout;
class QWidget;

// One line of the mount table.
struct TMontagem {
    QString ponto;  // the folder it is mounted on
    QString raiz;   // the folder of its file system seen there: "/" unless a bind mount
    QString origem; // the device, or the name of a system file system
    QString dispositivo; // major:minor of the file system
    bool somenteLeitura = false;
};

struct TLugar {
    QString rotulo;
    QString pasta;
    bool removivel = false;
};

namespace TLugares {

std::vector<TLugar> Listar();
// The mount table of this process, and its reading from the text of /proc/self/mountinfo.
std::vector<TMontagem> Montagens();
std::vector<TMontagem> LerMontagens(const QString& texto);
// The removable media among `montagens` for the user `usuario`; `gravavel` tells whether the
// user can write in a folder.
std::vector<TLugar> Removiveis(const std::vector<TMontagem>& montagens, const QString& usuario,
                               const std::function<bool(const QString&)>& gravavel);
// A place that exists and can be listed.
bool Legivel(const QString& pasta);
// The folder chooser of "Outra pasta..."; empty when cancelled.
QString EscolherPasta(QWidget* dono, const QString& titulo);
// A row of buttons, one per place and "Outra pasta...", each handing its folder to `escolher`
// (inside the exception guard); the program's place hands `pastaPrograma`.
QHBoxLayout* Botoes(QWidget* dono, const std::string& pastaPrograma, std::function<void(const std::string&)> escolher);

}  // namespace TLugares
