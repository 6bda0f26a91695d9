/*
 * Converts one foreign country's rural totals to and from its RDAR attributes, and tells when a
 * row is blank. Unlike the Brazil months, these rows have no fixed count.
 */
#include "store/rural/FabricaReceitaDespesaExteriorAR.h"

const MapaXML<ReceitaDespesaExteriorAR>& FabricaReceitaDespesaExteriorAR::Atributos()
{
    using Mapa = MapaXML<ReceitaDespesaExteriorAR>;
    using R = ReceitaDespesaExteriorAR;
    // Same element name as the Brazil months; only the attribute set tells the two apart.
    static const Mapa& mapa = *new Mapa{
        Mapa::Inteiro("CodigoPais", &R::GetCodigoPais, &R::SetCodigoPais),
        Mapa::Numero("ReceitaBrutaTotal", &R::GetReceitaBrutaTotal, &R::SetReceitaBrutaTotal),
        Mapa::Numero("DespesaCusteioInvestimento", &R::GetDespesaCusteioInvestimento, &R::SetDespesaCusteioInvestimento),
        Mapa::Numero("ResultadoDolar", &R::GetResultadoDolar, &R::SetResultadoDolar),
    };
    return mapa;
}

bool FabricaReceitaDespesaExteriorAR::EhVazio(const ReceitaDespesaExteriorAR& linha)
{
    // CodigoPais counts as well, so a row naming a country with all amounts 0 is kept.
    return linha.GetCodigoPais() == 0 && linha.GetReceitaBrutaTotal() == 0 && linha.GetDespesaCusteioInvestimento() == 0 &&
           linha.GetResultadoDolar() == 0;
}
