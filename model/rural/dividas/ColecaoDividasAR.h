#pragma once

#include "model/comum/ColecaoLista.h"
#include "model/rural/dividas/IIteratorDividasAR.h"

// Without a sort key: the order by code keeps the list's order.
class ColecaoDividasAR : public ColecaoLista<DividaAR*, IIteratorDividasAR> {
public:
    using ColecaoLista::ColecaoLista;
};
