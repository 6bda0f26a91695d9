#pragma once
// Kept in stored order: the list has no order by code.

#include "model/alimentandos/IIteratorAlimentandos.h"
#include "model/comum/ColecaoListaNumerada.h"

class ColecaoAlimentandos : public ColecaoListaNumerada<Alimentando*, IIteratorAlimentandos> {
public:
    using ColecaoListaNumerada::ColecaoListaNumerada;
};
