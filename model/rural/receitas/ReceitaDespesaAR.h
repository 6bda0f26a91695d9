#pragma once
// One month of the rural activity in Brazil: gross revenue and expenses, in reais.

#include <cstdint>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class ReceitaDespesaAR {
public:
    static constexpr const char* Ficha = "Receitas e Despesas - Brasil";
    static constexpr const char* CampoReceitas = "Receitas";
    static constexpr const char* CampoDespesas = "Despesas";

    static void ValidarMes(int32_t mes);
    // The value cut to cents must pass the positive money check.
    static void ValidarValor(double valor);

    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(int32_t, Mes)  // 1 to 12
    KIRU_CAMPO(double, ReceitaBrutaMensal)
    KIRU_CAMPO(double, DespesaCusteioInvestimento)
};
