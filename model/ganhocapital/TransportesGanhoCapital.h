#pragma once
// The capital-gains statement's totals that the declaration carries into its sheets.

#include "model/comum/Campos.h"

class TransportesGanhoCapital {
public:
    // (TotalPequenoValor + TotalUnicoImovel) + TotalReducao, added in extended precision.
    double CalcularTotalIsento() const;

    KIRU_CAMPO(double, TotalExclusivo)
    KIRU_CAMPO(double, TotalPequenoValor)
    KIRU_CAMPO(double, TotalUnicoImovel)
    KIRU_CAMPO(double, TotalReducao)
    KIRU_CAMPO(double, TotalImpostoPago)

    // Set only by the reader of the declaration file; nothing reads it and it is not stored.
    void SetImpostoDevido(double valor) { ImpostoDevido_ = valor; }

private:
    double ImpostoDevido_ = 0;
};
