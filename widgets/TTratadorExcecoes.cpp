/*
 * Holds the one installed handler in a function-local static, which Instalar swaps, and routes
 * every exception through it.
 */
#include "widgets/TTratadorExcecoes.h"

#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"

#include <cstdio>
#include <stdexcept>

namespace {

TTratadorExcecoes::Tratador& Atual()
{
    static TTratadorExcecoes::Tratador tratador;
    return tratador;
}

} // namespace

TTratadorExcecoes::Tratador TTratadorExcecoes::Instalar(Tratador tratador)
{
    Tratador anterior = std::move(Atual());
    Atual() = std::move(tratador);
    return anterior;
}

void TTratadorExcecoes::Tratar(const std::exception& e) noexcept
{
    // EAbort is dropped before any handler sees it. If the handler or the message box throws, the
    // text goes to stderr instead.
    if (dynamic_cast<const EAbort*>(&e))
        return;
    try {
        if (Atual())
            Atual()(e);
        else if (dynamic_cast<const EAvisoKiru*>(&e))
            TMsgErro::MostrarAviso(e.what());
        else
            TMsgErro::MostrarErro(e.what());
        return;
    } catch (...) {
        // The handler itself failed: fall through to the plain report.
    }
    std::fprintf(stderr, "%s\n", e.what());
}

void TTratadorExcecoes::Executar(const std::function<void()>& acao) noexcept
{
    try {
        acao();
    } catch (const std::exception& e) {
        Tratar(e);
    } catch (...) {
        // Anything not derived from std::exception reaches the handler as a generic runtime_error.
        Tratar(std::runtime_error("Erro desconhecido"));
    }
}
