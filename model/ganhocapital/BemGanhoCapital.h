#pragma once
// An asset sold in the base year, as the capital-gains statement holds it. Every amount arrives
// computed (import or declaration file); the model neither checks nor computes them.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/ganhocapital/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/util/Datas.h"

class BemGanhoCapital {
public:
    BemGanhoCapital() = default;
    BemGanhoCapital(const BemGanhoCapital&) = default;
    BemGanhoCapital& operator=(const BemGanhoCapital&) = default;
    virtual ~BemGanhoCapital() = default;  // the store owns assets of the three kinds in one list type

    KIRU_CAMPO(std::string, CGCCPFAdquirente)
    KIRU_CAMPO(std::string, NomeAdquirente)
    KIRU_CAMPO(bool, IndFichaIdentif)
    KIRU_CAMPO(bool, IndFichaCalculo)
    KIRU_CAMPO(bool, IndFichaPrazo)
    KIRU_CAMPO(bool, IndFichaApuracao)
    KIRU_CAMPO(bool, IndConjuntoBensBaixoVlr)
    KIRU_CAMPO(bool, IndAlienacaoPrazo)
    KIRU_CAMPO(bool, IndBemIsentoPeqValor)
    KIRU_CAMPO(double, DataAlienacao, DataVazia)
    KIRU_CAMPO(double, Alienacao)
    KIRU_CAMPO(double, Custo)
    KIRU_CAMPO(double, Resultado1)
    KIRU_CAMPO(double, GanhoCapital)
    KIRU_CAMPO(double, ImpostoDevido)
    KIRU_CAMPO(double, Isento)
    KIRU_CAMPO(double, Exclusivo)
    KIRU_CAMPO(double, ImpostoPago)
    KIRU_CAMPO(double, TotalRecebidoPrazo)
    KIRU_CAMPO(std::string, DescricaoBem)
    KIRU_CAMPO(int32_t, NumeroItem)
    // Real estate: result after the reductions; the other kinds: result of the sale in instalments.
    KIRU_CAMPO(double, Resultado2)
    // Twelve empty months from the start.
    KIRU_PARTE(ColecaoCalculoPrazoGanhoCapital, ColecaoCPGC)
};
