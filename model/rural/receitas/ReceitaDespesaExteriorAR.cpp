/*
 * Checks of one abroad country row: the country code against table Paises, the two currency
 * amounts, the dollar result, and whether the results fit the delivery file.
 */
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"

#include "model/comum/Conversao.h"
#include "model/comum/LimitesCampo.h"
#include "model/comum/Validador.h"
#include "model/rural/RegrasAR.h"
#include "model/util/TClasseStr.h"

void ReceitaDespesaExteriorAR::ValidarValor(double valor)
{
    RegrasAR::ValidarValorEmCentavos(valor);
}

void ReceitaDespesaExteriorAR::ValidarResultadoDolar(double valor)
{
    // The value is truncated to two decimal places before the monetary check, so 10.129 is tested
    // as 10.12.
    ConverterErro<EValorMonetarioInvalido>([&] { Validador::ValidarValorMonetario(TClasseStr::TruncarDuasCasas(valor)); });
}

void ReceitaDespesaExteriorAR::ValidarCodigoPais(int32_t codigo)
{
    // RegrasAR::TextoCodigoPais turns the code into table text, so a code such as 7 is looked up
    // as "007".
    ValidarCodigoTabela(RegrasAR::TextoCodigoPais(codigo), &CadastroTabelas::RecuperarPaises, "Código inválido de país");
}

void ReceitaDespesaExteriorAR::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    VerificarCampo(lista, Ficha, "Pais", item, [&] { ValidarCodigoPais(GetCodigoPais()); });
    VerificarCampo(lista, Ficha, "Receita bruta anual - moeda estrangeira", item, [&] { ValidarValor(GetReceitaBrutaTotal()); });
    VerificarCampo(lista, Ficha, "Despesas custeio/investimento - moeda estrangeira", item,
                   [&] { ValidarValor(GetDespesaCusteioInvestimento()); });
    VerificarCampo(lista, Ficha, "Resultado I - US$", item, [&] { ValidarResultadoDolar(GetResultadoDolar()); });
    // The local-currency result is revenue minus expenses and may be negative, so only its size
    // against the file field is checked, reported under the revenue field.
    VerificarLimite(lista, Ficha, "Receita bruta anual - moeda estrangeira", item, "O resultado na moeda estrangeira",
                    CalcularResultadoOriginal());
    // A loss the money check lets through can still be a place too long for the file.
    if (!Validador::ErroValorMonetario(TClasseStr::TruncarDuasCasas(GetResultadoDolar())))
        VerificarLimite(lista, Ficha, "Resultado I - US$", item, "O resultado I em dólares", GetResultadoDolar());
}
