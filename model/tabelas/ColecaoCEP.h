#pragma once
// Cursor over the postcode ranges.

#include "model/tabelas/ColecaoCursor.h"
#include "model/tabelas/IIteratorCEP.h"

class ColecaoCEP : public ColecaoCursor<Cep> {
public:
    using ColecaoCursor::ColecaoCursor;
};
