/*
 * Iterator over the Brazil month rows, adding month lookup and a values test to ColecaoLista's
 * navigation.
 */
#pragma once

#include "model/comum/ColecaoLista.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"

class ColecaoReceitasDespesasAR : public ColecaoLista<ReceitaDespesaAR*, IIteratorReceitasDespesasAR> {
public:
    using ColecaoLista::ColecaoLista;

    ReceitaDespesaAR* Localizar(int32_t mes) const override;
    bool PossuiValores() const override;
};
