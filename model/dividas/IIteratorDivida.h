#pragma once

#include <string>

#include "model/comum/IIteratorLista.h"
#include "model/dividas/Divida.h"

class IIteratorDivida : public IIteratorLista<Divida*> {
public:
    // None for an empty list; the first debt with exactly that code; raises Ekiru when none has it.
    virtual Divida* Localizar(const std::string& codigo) const = 0;
};
