#pragma once
// One consolidated-tax line of a mixed operation.

#include "model/comum/Campos.h"
#include "model/util/Datas.h"

class ImpostoConsolidadoMistoVC {
public:
    KIRU_CAMPO(double, Data, DataVazia)
    KIRU_CAMPO(double, Imposto1)  // tax due of the part bought with income in reais
    KIRU_CAMPO(double, Imposto2)  // tax due of the part bought with income in foreign currency
    KIRU_CAMPO(double, ImpostoConsolidado)
};
