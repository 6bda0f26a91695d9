/*
 * Keeps one process-wide opener in a function-local static: Instalar swaps it and hands back the
 * old one, and Abrir calls it when set, else QDesktopServices::openUrl.
 */
#include "widgets/TAbridorEnderecos.h"

#include <QDesktopServices>

namespace {

TAbridorEnderecos::Abridor& Atual()
{
    static TAbridorEnderecos::Abridor abridor;
    return abridor;
}

} // namespace

TAbridorEnderecos::Abridor TAbridorEnderecos::Instalar(Abridor abridor)
{
    Abridor anterior = std::move(Atual());
    Atual() = std::move(abridor);
    return anterior;
}

bool TAbridorEnderecos::Abrir(const QUrl& endereco)
{
    if (Atual())
        return Atual()(endereco);
    return QDesktopServices::openUrl(endereco);
}
