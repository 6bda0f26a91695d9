#pragma once
// One sale of a foreign currency held in cash.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/util/Datas.h"

class CustoAlienacaoEspecie {
public:
    KIRU_CAMPO(int32_t, NumeroItem)
    KIRU_CAMPO(std::string, NomeAdquirente)
    KIRU_CAMPO(std::string, Adquirente)  // CPF or CNPJ
    KIRU_CAMPO(double, DataAlienacao, DataVazia)
    KIRU_CAMPO(double, Alienacao)
    KIRU_CAMPO(double, QuantidadeAlienada)
    KIRU_CAMPO(double, Custo)  // average acquisition cost
    KIRU_CAMPO(double, CustoTotal)
    KIRU_CAMPO(double, GanhoCapital)
};
