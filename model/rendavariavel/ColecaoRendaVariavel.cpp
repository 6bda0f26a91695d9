/*
 * Finds a month by walking the statement's list, and tells whether any month is filled.
 */
#include "model/rendavariavel/ColecaoRendaVariavel.h"

RendaVariavel* ColecaoRendaVariavel::RecuperarPorMes(int mes) const
{
    RendaVariavel* entrada = Primeiro();
    while (entrada->GetMes() != mes && TemProximo(entrada)) entrada = Proximo(entrada);
    // The walk also stops at the last entry, so the month is tested again.
    return entrada->GetMes() == mes ? entrada : nullptr;
}

bool ColecaoRendaVariavel::ExisteMesPreenchido() const
{
    for (const RendaVariavel* entrada : Itens())
        if (entrada->EstaPreenchido()) return true;
    return false;
}
