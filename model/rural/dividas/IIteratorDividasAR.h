#pragma once

#include "model/comum/IIteratorLista.h"
#include "model/rural/dividas/DividaAR.h"

// No search by code.
class IIteratorDividasAR : public IIteratorLista<DividaAR*> {};
