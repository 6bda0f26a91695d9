#pragma once
// Navigation over the dependants plus their order-number counter; no search by code (the
// registry searches by key).

#include "model/comum/IIteratorListaNumerada.h"
#include "model/dependentes/Dependente.h"

class IIteratorDependentes : public IIteratorListaNumerada<Dependente*> {};
