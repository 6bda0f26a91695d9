#pragma once

#include <cstdint>

#include "model/comum/IIteratorNavegacao.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"

class IIteratorReceitasDespesasAR : public IIteratorNavegacao<ReceitaDespesaAR*> {
public:
    // The first row of that month; none when no row has it.
    virtual ReceitaDespesaAR* Localizar(int32_t mes) const = 0;
    // Some row has revenue or expenses above 0.
    virtual bool PossuiValores() const = 0;
};
