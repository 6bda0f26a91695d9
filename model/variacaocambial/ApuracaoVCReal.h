/*
 * Reais computation extended with the last-instalment flag and date, an adjustment (reduction,
 * gain, tax, balance, tax paid), its own instalments and a flag for the adjustment form.
 */
#pragma once
// A computation in reais, with its instalments and the adjustment.

#include "model/util/Datas.h"
#include "model/variacaocambial/ApuracaoVC.h"
#include "model/variacaocambial/ColecaoPrazoVCReal.h"

class ApuracaoVCReal : public ApuracaoVC {
public:
    KIRU_CAMPO(bool, IndUltimaParcela)
    KIRU_CAMPO(double, DataUltimaParcela, DataVazia)
    KIRU_CAMPO(double, ReducaoAjuste)
    KIRU_CAMPO(double, GanhoCapital4)
    KIRU_CAMPO(double, ImpostoAjuste)
    KIRU_CAMPO(double, SaldoImpostoAjuste)
    KIRU_CAMPO(double, ImpostoPagoAjuste)
    KIRU_PARTE(ColecaoPrazoVCReal, ColecaoPrazoVCReal)
    KIRU_CAMPO(bool, IndFichaAjuste)
};
