/*
 * Raises the stored last order number to the highest key in the list, then lets the base class
 * give the next one.
 */
#include "model/rendespecificacao/ColecaoRendEspecificacoes.h"

#include <algorithm>

int32_t ColecaoRendEspecificacoes::RecuperarProximoNumeroOrdem()
{
    int32_t ultimo = GetUltimoNroOrdem();
    for (const RendEspecificacao* linha : Itens()) ultimo = std::max(ultimo, linha->GetChave());
    // With 0 stored and keys 3 and 7, the value stored is 7.
    SetUltimoNroOrdem(ultimo);
    return ColecaoListaNumerada::RecuperarProximoNumeroOrdem();
}
