#pragma once
// Navigation over one of the capital-gains statement's three asset lists.

#include <cstdint>

#include "model/comum/IIteratorNavegacao.h"
#include "model/ganhocapital/BemGanhoCapital.h"

class IIteratorGanhoCapital : public IIteratorNavegacao<BemGanhoCapital*> {
public:
    // Position counted from 0; -1 when the asset is absent.
    virtual int IndiceDe(BemGanhoCapital* const& bem) const = 0;
    // The first asset bearing the item number; none when none does. The list must not be empty
    // (EIndiceInvalido).
    virtual BemGanhoCapital* Localizar(int32_t numeroItem) const = 0;
};
