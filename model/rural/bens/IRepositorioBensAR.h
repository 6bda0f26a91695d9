/*
 * The store interface for assets, one list per side, iterated through IIteratorBensAR.
 */
#pragma once

#include "model/comum/IRepositorioListaDupla.h"
#include "model/rural/bens/IIteratorBensAR.h"

class IRepositorioBensAR : public IRepositorioListaDupla<BemAR, IIteratorBensAR> {};
