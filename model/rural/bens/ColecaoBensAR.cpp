/*
 * Finds an asset by exact code, raising EErroKiru with that code in the message when none matches.
 */
#include "model/rural/bens/ColecaoBensAR.h"

BemAR* ColecaoBensAR::Localizar(const std::string& codigo) const
{
    return LocalizarOuLancar<EErroKiru>([&](const BemAR& bem) { return bem.GetCodigo() == codigo; },
                                        "Não foi informado bem com código " + codigo);
}
