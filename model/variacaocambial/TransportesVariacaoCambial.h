#pragma once
// The currency-variation statement's totals that the declaration carries into its sheets.

#include "model/comum/Campos.h"

class TransportesVariacaoCambial {
public:
    KIRU_CAMPO(double, IsentoBens)
    KIRU_CAMPO(double, ImpostoBens)
    KIRU_CAMPO(double, ExclusivoBens)
    KIRU_CAMPO(double, ImpostoEspecie)
    KIRU_CAMPO(double, ExclusivoEspecie)
};
