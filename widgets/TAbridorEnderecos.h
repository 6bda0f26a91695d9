#pragma once
// Opens an address (a web page, a file) with the desktop's own program. One injectable
// opener, so tests record the addresses instead of starting a browser.

#include <QUrl>

#include <functional>

class TAbridorEnderecos {
public:
    using Abridor = std::function<bool(const QUrl&)>;

    // Installs the opener (an empty one restores QDesktopServices::openUrl); returns the previous one.
    static Abridor Instalar(Abridor abridor);
    static bool Abrir(const QUrl& endereco);
};
