#pragma once
// The window that shows what the taxpayer gets in each model and asks whether to convert to the
// simplified one. The shell installs its window; without one Conversao asks with a message box.

#include <memory>

class IConfirmacaoConversao {
public:
    virtual ~IConfirmacaoConversao() = default;
    // True when the user accepts the conversion.
    virtual bool Confirmar(double pagarSimplificada, double restituirSimplificada, double pagarCompleta,
                           double restituirCompleta) = 0;
};
