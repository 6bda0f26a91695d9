/*
 * Finds a property by exact code, raising EErroKiru that names the code when no property on the
 * list has it.
 */
#include "model/rural/imoveis/ColecaoIdentificacaoAR.h"

IdentificacaoAR* ColecaoIdentificacaoAR::Localizar(const std::string& codigo) const
{
    return LocalizarOuLancar<EErroKiru>([&](const IdentificacaoAR& imovel) { return imovel.GetCodigo() == codigo; },
                                        "Não foi informado imóvel com código " + codigo);
}
