#pragma once

#include <string>

#include "model/comum/IIteratorLista.h"
#include "model/rural/bens/BemAR.h"

class IIteratorBensAR : public IIteratorLista<BemAR*> {
public:
    // None for an empty list; the first asset with exactly that code; raises EErroKiru when
    // none has it.
    virtual BemAR* Localizar(const std::string& codigo) const = 0;
};
