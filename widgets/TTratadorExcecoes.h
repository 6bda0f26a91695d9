#pragma once
// The one guard through which every Qt slot and event handler that can throw runs: no
// exception crosses Qt's event loop. The main window installs the application-wide
// handler; until then a warning (EAvisoKiru) shows in a warning box and anything else in
// an error box, through TMsgErro; a silent abort shows nothing.

#include <exception>
#include <functional>
#include <stdexcept>

// The silent abort: a cancelled dialog or a flow that already said why it stopped. Every
// handler drops it without a message.
class EAbort : public std::runtime_error {
public:
    explicit EAbort(const std::string& mensagem = "Operação cancelada") : std::runtime_error(mensagem) {}
};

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
