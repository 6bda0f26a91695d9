#pragma once
// Cursor over the rows of a code/description table (ElementoTabela, or ElementoTabelaComposite
// for the groups of the occupation table).

#include "model/tabelas/IIteratorCursor.h"

class ElementoTabela;

using IIteratorTabela = IIteratorCursor<ElementoTabela>;
using ListaElementosTabela = IIteratorTabela::Lista;
