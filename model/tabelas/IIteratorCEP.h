#pragma once
// Cursor over the postcode ranges.

#include "model/tabelas/IIteratorCursor.h"

class Cep;

using IIteratorCEP = IIteratorCursor<Cep>;
using ListaCeps = IIteratorCEP::Lista;
