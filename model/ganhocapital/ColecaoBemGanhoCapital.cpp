#include "model/ganhocapital/ColecaoBemGanhoCapital.h"

BemGanhoCapital* ColecaoBemGanhoCapital::Localizar(int32_t numeroItem) const
{
    Primeiro();  // the list must not be empty
    return LocalizarPrimeiro([&](const BemGanhoCapital& bem) { return bem.GetNumeroItem() == numeroItem; });
}
