/*
 * Checks of one Brazil month row; VerificarPendencias runs the month, revenue and expense checks,
 * each under its field name and the row's item number.
 */
#include "model/rural/receitas/ReceitaDespesaAR.h"

#include "model/rural/RegrasAR.h"

void ReceitaDespesaAR::ValidarMes(int32_t mes)
{
    // Only 1 to 12 pass, so 0 or 13 throw.
    if (mes < 1 || mes > 12) throw EErroKiru("Mês inválido");
}

void ReceitaDespesaAR::ValidarValor(double valor)
{
    RegrasAR::ValidarValorEmCentavos(valor);
}

void ReceitaDespesaAR::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    VerificarCampo(lista, Ficha, "Mês", item, [&] { ValidarMes(GetMes()); });
    VerificarCampo(lista, Ficha, CampoReceitas, item, [&] { ValidarValor(GetReceitaBrutaMensal()); });
    VerificarCampo(lista, Ficha, CampoDespesas, item, [&] { ValidarValor(GetDespesaCusteioInvestimento()); });
}
