#include "model/variacaocambial/ColecaoVariacaoCambial.h"

VariacaoCambial* ColecaoVariacaoCambial::Localizar(int32_t numeroItem) const
{
    Primeiro();  // the list must not be empty
    return LocalizarPrimeiro([&](const VariacaoCambial& operacao) { return operacao.GetNumeroItem() == numeroItem; });
}
