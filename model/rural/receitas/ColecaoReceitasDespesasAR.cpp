/*
 * Month lookup and a test for any positive amount, both scanning the rows with LocalizarPrimeiro
 * up to the first match.
 */
#include "model/rural/receitas/ColecaoReceitasDespesasAR.h"

ReceitaDespesaAR* ColecaoReceitasDespesasAR::Localizar(int32_t mes) const
{
    return LocalizarPrimeiro([&](const ReceitaDespesaAR& linha) { return linha.GetMes() == mes; });
}

bool ColecaoReceitasDespesasAR::PossuiValores() const
{
    return LocalizarPrimeiro([](const ReceitaDespesaAR& linha) {
               return linha.GetReceitaBrutaMensal() > 0 || linha.GetDespesaCusteioInvestimento() > 0;
           }) != nullptr;
}
