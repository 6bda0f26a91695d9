#pragma once
// The one guard through which every Qt slot and event handler that can throw runs: no
// exception crosses Qt's event loop. The main window installs the application-wide
// handler; until then a warning (EAvisoKiru) shows in a warning box and anything else in
// an error box, through TMsgErro.

#include <exception>
#include <functional>

class TTratadorExcecoes {
public:
    using Tratador = std::function<void(const std::exception&)>;

    // Installs the handler (an empty one restores the default); returns the previous one.
    static Tratador Instalar(Tratador tratador);
    // Runs acao; an exception it throws goes to the handler. Never throws.
    static void Executar(const std::function<void()>& acao) noexcept;
    // Hands an exception to the handler. Never throws.
    static void Tratar(const std::exception& e) noexcept;
};
