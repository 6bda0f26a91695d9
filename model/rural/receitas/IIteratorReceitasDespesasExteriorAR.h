#pragma once

#include <cstdint>

#include "model/comum/IIteratorLista.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"

class IIteratorReceitasDespesasExteriorAR : public IIteratorLista<ReceitaDespesaExteriorAR*> {
public:
    // The first row of that country; none when no row has it.
    virtual ReceitaDespesaExteriorAR* Localizar(int32_t codigoPais) const = 0;
};
