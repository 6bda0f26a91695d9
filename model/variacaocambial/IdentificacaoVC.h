#pragma once
// The buyer, the asset and the dates of an operation.

#include <string>

#include "model/comum/Campos.h"
#include "model/util/Datas.h"

class IdentificacaoVC {
public:
    KIRU_CAMPO(std::string, NomeAdquirente)
    KIRU_CAMPO(std::string, NumeroAdquirente)  // CPF or CNPJ
    KIRU_CAMPO(std::string, DescricaoBem)
    KIRU_CAMPO(std::string, EnderecoBem)
    KIRU_CAMPO(std::string, DescricaoOperacao)
    KIRU_CAMPO(double, DataAquisicao, DataVazia)
    KIRU_CAMPO(double, DataAlienacao, DataVazia)
    KIRU_CAMPO(bool, IndicadorPrestacao)  // paid in instalments
};
