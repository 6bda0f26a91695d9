#pragma once
// The acquisition cost of one share species sold.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"

class CustoAquisicaoParticipacaoSocietaria {
public:
    KIRU_CAMPO(int32_t, CodigoEspecie)
    KIRU_CAMPO(std::string, DescricaoEspecie)
    KIRU_CAMPO(int32_t, QuantidadeAlienada)
    KIRU_CAMPO(long double, ValorPonderado)  // weighted average unit cost, extended precision
    KIRU_CAMPO(double, ValorCusto)
};
