#pragma once
// The net gain (positive) or loss (negative) of one month on each of the thirteen market lines,
// for one group of operations (common or day trade). Values are stored as given.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class GanhosLiquidosPerdas {
public:
    // One market line: its label in pending items and its getter.
    struct Linha {
        const char* Rotulo;
        const double& (GanhosLiquidosPerdas::*Valor)() const;
    };
    // The thirteen lines in field order.
    static const std::array<Linha, 13>& Linhas();

    // The money check that accepts negative values; its failure becomes EErroKiru.
    static void ValidarValor(double valor);

    // The sum of the thirteen lines in field order, without a cents cut.
    double CalcularTotal() const;
    // Some line is not zero.
    bool EstaPreenchido() const;
    // Checks every line; labels are prefixed "Operações Comuns - " when grupo is
    // "Operações Comuns", else "Operações Day-Trade - ".
    void VerificarPendencias(ListaPendencias& lista, int32_t item, std::string_view grupo) const;

    KIRU_CAMPO(double, MercVistaAcoes)
    KIRU_CAMPO(double, MercVistaOuro)
    KIRU_CAMPO(double, MercVistaOuroFora)
    KIRU_CAMPO(double, MercOpcoesAcoes)
    KIRU_CAMPO(double, MercOpcoesOuro)
    KIRU_CAMPO(double, MercOpcoesForaBolsa)
    KIRU_CAMPO(double, MercOpcoesOutros)
    KIRU_CAMPO(double, MercFuturoDolarEUA)
    KIRU_CAMPO(double, MercFuturoIndices)
    KIRU_CAMPO(double, MercFuturoJuros)
    KIRU_CAMPO(double, MercFuturoOutros)
    KIRU_CAMPO(double, MercTermoAcoesOuro)
    KIRU_CAMPO(double, MercTermoOutros)
};
