/*
 * Finds an asset by exact code (null on an empty list, Ekiru when none matches) and gives its sort
 * key through Ordem::ChaveCodigo.
 */
#include "model/bens/ColecaoBens.h"

#include "model/comum/Ordem.h"

Bem* ColecaoBens::Localizar(const std::string& codigo) const
{
    return LocalizarOuLancar<Ekiru>([&](const Bem& bem) { return bem.GetCodigo() == codigo; },
                                    "Bem com código " + codigo + " não encontrado.");
}

long long ColecaoBens::ChaveOrdenacao(const Bem& bem)
{
    return Ordem::ChaveCodigo(bem.GetCodigo());
}
