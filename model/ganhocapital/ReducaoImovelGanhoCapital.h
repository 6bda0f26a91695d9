#pragma once
// One reduction line of a real-estate gain.

#include <string>

#include "model/comum/Campos.h"

class ReducaoImovelGanhoCapital {
public:
    KIRU_CAMPO(double, PercentualReducao)
    KIRU_CAMPO(double, Reducao)
    KIRU_CAMPO(std::string, Ano)
    KIRU_CAMPO(double, Parcela)
    KIRU_CAMPO(double, CoeficienteCusto)
    KIRU_CAMPO(double, PassivelReducao)
};
