/*
 * One instalment received: its date, order number, amount and cost, with the gain, reduction, tax
 * due and tax paid computed for it.
 */
#pragma once
// One instalment received.

#include <cstdint>

#include "model/comum/Campos.h"
#include "model/util/Datas.h"

class PrazoVC {
public:
    KIRU_CAMPO(double, DataRecebimentoParcela, DataVazia)
    KIRU_CAMPO(int32_t, NumeroOrdem)
    KIRU_CAMPO(double, RecebidoParcela)
    KIRU_CAMPO(double, CustoParcela)
    KIRU_CAMPO(double, GanhoCapital1Parcela)
    KIRU_CAMPO(double, ReducaoParcela)
    KIRU_CAMPO(double, GanhoCapital2Parcela)
    KIRU_CAMPO(double, ImpostoDevidoParcela)
    KIRU_CAMPO(double, ImpostoPagoParcela)
};
