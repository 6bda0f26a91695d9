/*
 * Finds a country row by scanning; with duplicate codes, the earliest row wins.
 */
#include "model/rural/receitas/ColecaoReceitasDespesasExteriorAR.h"

ReceitaDespesaExteriorAR* ColecaoReceitasDespesasExteriorAR::Localizar(int32_t codigoPais) const
{
    return LocalizarPrimeiro([&](const ReceitaDespesaExteriorAR& linha) { return linha.GetCodigoPais() == codigoPais; });
}
