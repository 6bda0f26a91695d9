#pragma once

#include <string>

#include "model/bens/Bem.h"
#include "model/comum/IIteratorLista.h"

class IIteratorBem : public IIteratorLista<Bem*> {
public:
    // None for an empty list; the first asset with exactly that code; raises Ekiru when none has it.
    virtual Bem* Localizar(const std::string& codigo) const = 0;
};
