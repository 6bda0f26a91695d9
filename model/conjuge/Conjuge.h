#pragma once
// The spouse, kept inside the taxpayer's identification: the spouse's CPF, two yes/no answers
// and the figures of the spouse's own declaration.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"

class Conjuge {
public:
    static constexpr const char* Ficha = "Informações do Cônjuge";

    // A CPF blank once trimmed is accepted; otherwise the CPF check, as EErroKiru.
    static void ValidarCPF(const std::string& cpf);

    std::string GetCPFFormatado() const;
    // The larger of 0 and base - (monthly tax + tax withheld) + exempt + exclusive income; not cut.
    double CalcularTotal() const;
    double CalcularImpostoPago() const;

    KIRU_CAMPO(std::string, CPF)
    KIRU_CAMPO(double, BaseCalculo)
    KIRU_CAMPO(double, ImpostoRetidoFonte)
    KIRU_CAMPO(double, CarneLeao)
    KIRU_CAMPO(double, RendIsentos)
    KIRU_CAMPO(double, RendTribExclusiva)
    KIRU_CAMPO(uint8_t, BensComunsInformados, 255)  // 1 yes, 0 no, 255 not answered
    KIRU_CAMPO(uint8_t, EhSimplificada, 255)
};
