#pragma once
// Navigation over a list of income entries; no search by code.

#include "model/comum/IIteratorLista.h"
#include "model/rendpj/RendPJ.h"

class IIteratorRendPJ : public IIteratorLista<RendPJ*> {};
