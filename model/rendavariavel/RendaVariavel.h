#pragma once
// One month of the variable-income statement: the net results of common and day-trade
// operations, the day-trade tax withheld, the tax paid and the negative results carried into
// January. Every month holds both groups of lines for its whole life.

#include <cstdint>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"
#include "model/rendavariavel/GanhosLiquidosPerdas.h"

class RendaVariavel {
public:
    static constexpr const char* Ficha = "Demonstrativo de Renda Variável";

    explicit RendaVariavel(int mes = 0) : Mes_(mes) {}

    // The money check that accepts negative values; its failure becomes EErroKiru.
    static void ValidarValor(double valor);

    // Some value counts as informed; the carried negative results count only in January and
    // the withholding brought from before January never does.
    bool EstaPreenchido() const;
    // Checks every value but IRFonteDayTradeAnteriorJaneiro (the carried results in every month).
    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_PARTE(GanhosLiquidosPerdas, GCComuns)
    KIRU_PARTE(GanhosLiquidosPerdas, GCDayTrade)

    int GetMes() const { return Mes_; }

    KIRU_CAMPO(double, IRFonteDayTradeMes)
    KIRU_CAMPO(double, IRFonteDayTradeAnteriorJaneiro)
    KIRU_CAMPO(double, ImpostoPago)
    KIRU_CAMPO(double, ResultNegAteMesAnteriorOpComuns)    // used in January only
    KIRU_CAMPO(double, ResultNegAteMesAnteriorOpDayTrade)  // used in January only

private:
    int Mes_;
};
