#pragma once
// The program's log, "KIRU.TXT" in the application folder.

#include <string>

class TLog {
public:
    // Appends a line to "KIRU.TXT" in the application folder when the preference
    // EfetuarLog is on. Failures are silent. Only a regular file reached without a link and with
    // no other name is written; anything else there is left as it is.
    static void Gravar(const std::string& mensagem);
    // The log's settings holder for the whole run (so the folders are read once); until
    // Finalizar, a preference the settings fail to save is logged.
    static void Inicializar();
    static void Finalizar();
};
