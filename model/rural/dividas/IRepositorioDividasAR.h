#pragma once

#include "model/comum/IRepositorioListaDupla.h"
#include "model/rural/dividas/IIteratorDividasAR.h"

// `ordem` has no effect: the debts stay in item order.
class IRepositorioDividasAR : public IRepositorioListaDupla<DividaAR, IIteratorDividasAR> {};
