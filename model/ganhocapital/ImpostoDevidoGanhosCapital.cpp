/*
 * Walks the three asset lists in order, keeping a running total of positive tax due and reporting
 * each counted asset to an optional callback.
 */
#include "model/ganhocapital/ImpostoDevidoGanhosCapital.h"

#include "model/comum/PercursoLista.h"

double SomarImpostoDevidoGanhosCapital(
    ListasGanhoCapital& listas, const std::function<void(int lista, const BemGanhoCapital& bem, double soma)>& passo)
{
    double total = 0;
    for (int i = 0; i < 3; ++i)
        PercorrerLista(*listas[i], [&](const BemGanhoCapital* bem) {
            // Example: taxes of 10, 0 and 5 give a total of 15; passo sees 10, then 15, and never
            // the zero.
            if (bem->GetImpostoDevido() <= 0)
                return;
            total += bem->GetImpostoDevido();
            if (passo)
                passo(i, *bem, total);
        });
    return total;
}
