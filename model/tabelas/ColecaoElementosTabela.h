#pragma once
// Cursor over the rows of a code/description table.

#include "model/tabelas/ColecaoCursor.h"
#include "model/tabelas/IIteratorTabela.h"

class ColecaoElementosTabela : public ColecaoCursor<ElementoTabela> {
public:
    using ColecaoCursor::ColecaoCursor;
};
