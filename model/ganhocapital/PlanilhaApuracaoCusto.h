#pragma once
// One line of the cost sheet of a share-holding, held and written back as read.

#include <cstdint>

#include "model/comum/Campos.h"
#include "model/util/Datas.h"

class PlanilhaApuracaoCusto {
public:
    KIRU_CAMPO(int32_t, NumeroItem)
    KIRU_CAMPO(int32_t, CodigoEspecie)
    KIRU_CAMPO(double, DataAquisicao, DataVazia)
    KIRU_CAMPO(int32_t, CodigoHistorico)
    KIRU_CAMPO(double, QuantidadeEntrada)
    KIRU_CAMPO(double, CustoEntrada)
    KIRU_CAMPO(double, CoeficienteCusto)
    KIRU_CAMPO(double, CustoAtualizado)
    KIRU_CAMPO(double, QuantidadeSaida)
    KIRU_CAMPO(double, CustoSaida)
    KIRU_CAMPO(double, QuantidadeSaldo)
    KIRU_CAMPO(double, Saldo)
    KIRU_CAMPO(double, SaldoCustoMedioPonderado)
};
