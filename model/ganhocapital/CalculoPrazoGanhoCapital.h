#pragma once
// One month of a capital-gain sale received in instalments.

#include <cstdint>

#include "model/comum/Campos.h"

class CalculoPrazoGanhoCapital {
public:
    KIRU_CAMPO(int32_t, MesRecebimento)  // 1 to 12
    KIRU_CAMPO(double, Recebido)
    KIRU_CAMPO(double, PercentDiferimento)
    KIRU_CAMPO(double, GanhoCapital)
    KIRU_CAMPO(double, ImpostoDevido)
    KIRU_CAMPO(double, ImpostoPago)
};
