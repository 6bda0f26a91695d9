#pragma once
// A real-estate asset of the capital-gains statement.

#include <string>

#include "model/ganhocapital/BemComumImovelMovelGanhoCapital.h"
#include "model/ganhocapital/ColecaoReducaoImovelGanhoCapital.h"

class BemImovelGanhoCapital : public BemComumImovelMovelGanhoCapital {
public:
    KIRU_PARTE(ColecaoReducaoImovelGanhoCapital, ColecaoReducao)
    KIRU_CAMPO(double, CustoPermuta)
    KIRU_CAMPO(double, TotalReducaoDiferida)
    KIRU_CAMPO(std::string, EnderecoLogradouro)
    KIRU_CAMPO(std::string, EnderecoNumero)
    KIRU_CAMPO(std::string, EnderecoComplemento)
    KIRU_CAMPO(std::string, EnderecoBairro)
    KIRU_CAMPO(std::string, EnderecoCEP)
    KIRU_CAMPO(std::string, EnderecoMunicipio)
    KIRU_CAMPO(std::string, EnderecoUF)
    KIRU_CAMPO(bool, IndRedAmpliacaoReforma)
    KIRU_CAMPO(bool, IndRedAquisParcelada)
    KIRU_CAMPO(bool, IndPropriedadeOutroImov)
    KIRU_CAMPO(bool, IndOutraAlienacao)
    KIRU_CAMPO(bool, IndUnicoImovel)
    KIRU_CAMPO(bool, IndFichaReducao)
    KIRU_CAMPO(bool, IndReducaoUnica)  // one percentage for the whole gain, given as one line
    KIRU_CAMPO(double, Resultado3)     // result of the sale in instalments
};
