/*
 * Iterator over the abroad country rows; its only addition to ColecaoLista is lookup by country
 * code.
 */
#pragma once

#include "model/comum/ColecaoLista.h"
#include "model/rural/receitas/IIteratorReceitasDespesasExteriorAR.h"

class ColecaoReceitasDespesasExteriorAR : public ColecaoLista<ReceitaDespesaExteriorAR*, IIteratorReceitasDespesasExteriorAR> {
public:
    using ColecaoLista::ColecaoLista;

    ReceitaDespesaExteriorAR* Localizar(int32_t codigoPais) const override;
};
