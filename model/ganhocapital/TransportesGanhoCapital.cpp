/*
 * Adds the three exempt totals in long double and rounds the sum to double only once.
 */
#include "model/ganhocapital/TransportesGanhoCapital.h"

double TransportesGanhoCapital::CalcularTotalIsento() const
{
    const long double total = (static_cast<long double>(GetTotalPequenoValor()) + GetTotalUnicoImovel()) + GetTotalReducao();
    return static_cast<double>(total);
}
