#pragma once

#include <cstdint>

#include "model/comum/IIteratorNavegacao.h"
#include "model/rural/rebanho/RebanhoAR.h"

class IIteratorRebanhoAR : public IIteratorNavegacao<RebanhoAR*> {
public:
    // The first row of that kind of animal, none when no row has it; an empty list raises
    // EIndiceInvalido, as Primeiro does.
    virtual RebanhoAR* Localizar(int32_t codigo) const = 0;
    // Some row has a quantity above 0.
    virtual bool PossuiValores() const = 0;
};
