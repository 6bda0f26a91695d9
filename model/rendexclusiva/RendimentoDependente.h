#pragma once
// One dependant's exclusive income taken from an income statement by the sheet's wizard; kept
// with the cached sheet record only (never stored).

#include <string>

#include "model/comum/Campos.h"

class RendimentoDependente {
public:
    KIRU_CAMPO(std::string, CPFDependente)
    KIRU_CAMPO(double, Valor)
};
