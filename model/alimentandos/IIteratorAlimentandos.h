#pragma once
// Navigation over the alimentandos plus their order-number counter; no search by code (the
// registry searches by key).

#include "model/alimentandos/Alimentando.h"
#include "model/comum/IIteratorListaNumerada.h"

class IIteratorAlimentandos : public IIteratorListaNumerada<Alimentando*> {};
