#pragma once
// What a sheet asks of the window that hosts it, so that no sheet includes the main window:
// refresh the pending-item panel, the rural side of the node shown, help by context, and
// requests run once the current event is over (a conversion between models, an import offer).
// The window that shows a sheet hands itself to it; without a host the requests do nothing.

#include <functional>

class IHospedeFicha {
public:
    virtual ~IHospedeFicha() = default;

    virtual void AtualizarPendencias() = 0;
    // True when the node shown belongs to the "Exterior" group of the rural activity.
    virtual bool LadoExterior() const = 0;
    virtual void MostrarAjuda(int contexto) = 0;
    virtual void PedirAcaoAdiada(std::function<void()> acao) = 0;
    // Switches the open declaration to the other model: the host closes it, converts it and
    // opens it again. Never called from inside a sheet's load (ask through PedirAcaoAdiada).
    virtual void ConverterDeclaracao() = 0;

    // The host of a sheet shown by no window: it does nothing.
    static IHospedeFicha& Nenhum();
};
