#pragma once
// The sheet has no sort mode: the registry always asks for the stored order, and a sort by code
// keeps it (the alimentandos have no code).

#include "model/alimentandos/IIteratorAlimentandos.h"
#include "model/comum/IRepositorioLista.h"

class IRepositorioAlimentando : public IRepositorioLista<Alimentando, IIteratorAlimentandos> {};
