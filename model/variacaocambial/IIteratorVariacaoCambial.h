#pragma once
// Navigation over the operations of one kind.

#include <cstdint>

#include "model/comum/IIteratorNavegacao.h"
#include "model/variacaocambial/VariacaoCambial.h"

class IIteratorVariacaoCambial : public IIteratorNavegacao<VariacaoCambial*> {
public:
    // Position counted from 0; -1 when the operation is absent.
    virtual int IndiceDe(VariacaoCambial* const& operacao) const = 0;
    // The first operation bearing the item number; none when none does. The list must not be
    // empty (EIndiceInvalido).
    virtual VariacaoCambial* Localizar(int32_t numeroItem) const = 0;
};
