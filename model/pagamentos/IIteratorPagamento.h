#pragma once

#include <string>

#include "model/comum/IIteratorLista.h"
#include "model/pagamentos/Pagamento.h"

class IIteratorPagamento : public IIteratorLista<Pagamento*> {
public:
    // None for an empty list; the first payment with exactly that code; raises Ekiru when none has it.
    virtual Pagamento* Localizar(const std::string& codigo) const = 0;
};
