#pragma once

#include <string>

#include "model/comum/IIteratorLista.h"
#include "model/pagamentos/Pagamento.h"

class IIteratorPagamento : public IIteratorLista<Pagamento*> {
public:
    // None for an empty list; the first payment with exactly that code; when none has it, raises
    // EKiruExcecao (not of the Ekiru family).
    virtual Pagamento* Localizar(const std::string& codigo) const = 0;
};
