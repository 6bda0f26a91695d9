#include "model/rural/RegrasAR.h"

#include <cstdio>

#include "model/comum/Conversao.h"
#include "model/comum/LimitesCampo.h"
#include "model/comum/Validador.h"
#include "model/util/TClasseStr.h"

std::string RegrasAR::Ficha(const std::string& ficha, const std::string& pais)
{
    return ficha + " - " + (pais == Brasil ? Brasil : Exterior);
}

void RegrasAR::ValidarValorEmCentavos(double valor)
{
    ConverterErro<EValorMonetarioInvalido>([&] { Validador::ValidarValorMonetarioPositivo(TClasseStr::TruncarDuasCasas(valor)); });
    // An imported sum keeps every decimal; the file rounds it to cents, which can need a place more.
    if (!LimitesCampo::Cabe(valor, LimitesCampo::Valor))
        throw EErroKiru(LimitesCampo::Mensagem("O valor informado", valor, LimitesCampo::Valor));
}

std::string RegrasAR::TextoCodigoPais(int codigo)
{
    char texto[16];
    std::snprintf(texto, sizeof texto, "%03d", codigo);
    return texto;
}
