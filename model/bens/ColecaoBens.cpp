#include "model/bens/ColecaoBens.h"

#include "model/util/Numeros.h"

Bem* ColecaoBens::Localizar(const std::string& codigo) const
{
    return LocalizarOuLancar<Ekiru>([&](const Bem& bem) { return bem.GetCodigo() == codigo; },
                                    "Bem com código " + codigo + " não encontrado.");
}

long long ColecaoBens::ChaveOrdenacao(const Bem& bem)
{
    long long valor = 0;
    return Numeros::LerInteiro(bem.GetCodigo(), valor) ? valor : 0;
}
