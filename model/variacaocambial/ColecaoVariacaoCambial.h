#pragma once
// The operations of one kind handed out by a retrieval: new objects that the collection owns,
// released with it.

#include "model/comum/ColecaoPropria.h"
#include "model/variacaocambial/IIteratorVariacaoCambial.h"

class ColecaoVariacaoCambial : public ColecaoPropria<VariacaoCambial, IIteratorVariacaoCambial> {
public:
    ColecaoVariacaoCambial() = default;
    using ColecaoPropria::ColecaoPropria;
    // Operations of several classes: a copy would cut them to their base.
    ColecaoVariacaoCambial(const ColecaoVariacaoCambial&) = delete;
    ColecaoVariacaoCambial& operator=(const ColecaoVariacaoCambial&) = delete;

    VariacaoCambial* Localizar(int32_t numeroItem) const override;
};
