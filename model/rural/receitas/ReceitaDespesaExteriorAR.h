#pragma once
// The year's rural activity in one foreign country: revenue and expenses in the country's
// currency, and the result the taxpayer converted to US dollars.

#include <cstdint>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class ReceitaDespesaExteriorAR {
public:
    static constexpr const char* Ficha = "Receitas e Despesas - Exterior";

    // The value cut to cents must pass the positive money check.
    static void ValidarValor(double valor);
    // The US-dollar result may be negative; cut to cents it must fit the money field.
    static void ValidarResultadoDolar(double valor);
    // The number padded with "0" to three digits must be a row of table Paises.
    static void ValidarCodigoPais(int32_t codigo);

    // The result in the country's own currency.
    double CalcularResultadoOriginal() const { return GetReceitaBrutaTotal() - GetDespesaCusteioInvestimento(); }

    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(int32_t, CodigoPais)
    KIRU_CAMPO(double, ReceitaBrutaTotal)
    KIRU_CAMPO(double, DespesaCusteioInvestimento)
    KIRU_CAMPO(double, ResultadoDolar)
};
