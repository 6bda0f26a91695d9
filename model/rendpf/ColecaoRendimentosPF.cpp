/*
 * Walks the list from the first record, stopping at the first match or at the last record.
 */
#include "model/rendpf/ColecaoRendimentosPF.h"

RendimentoPFExterior* ColecaoRendimentosPF::RecuperarPorMes(int32_t mes) const
{
    RendimentoPFExterior* registro = Primeiro();
    while (registro->GetMes() != mes && TemProximo(registro)) registro = Proximo(registro);
    return registro->GetMes() == mes ? registro : nullptr;
}
