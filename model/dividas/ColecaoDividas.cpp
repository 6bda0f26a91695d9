/*
 * Finds a debt by exact code, raising Ekiru with the code in its message when none matches, and
 * gives the code-based sort key.
 */
#include "model/dividas/ColecaoDividas.h"

#include "model/comum/Ordem.h"

Divida* ColecaoDividas::Localizar(const std::string& codigo) const
{
    return LocalizarOuLancar<Ekiru>([&](const Divida& divida) { return divida.GetCodigo() == codigo; },
                                    "Divida com código " + codigo + " não encontrada.");
}

long long ColecaoDividas::ChaveOrdenacao(const Divida& divida)
{
    return Ordem::ChaveCodigo(divida.GetCodigo());
}
