/*
 * Converts one month of the Brazil rural activity to and from its RDAR attributes, and brings a
 * list read from the document up to twelve months.
 */
#include "store/rural/FabricaReceitaDespesaAR.h"

#include "store/comum/LinhasFixas.h"

const MapaXML<ReceitaDespesaAR>& FabricaReceitaDespesaAR::Atributos()
{
    using Mapa = MapaXML<ReceitaDespesaAR>;
    static const Mapa& mapa = *new Mapa{
        Mapa::Inteiro("Mes", &ReceitaDespesaAR::GetMes, &ReceitaDespesaAR::SetMes),
        Mapa::Numero("ReceitaBrutaMensal", &ReceitaDespesaAR::GetReceitaBrutaMensal, &ReceitaDespesaAR::SetReceitaBrutaMensal),
        Mapa::Numero("DespesaCusteioInvestimento", &ReceitaDespesaAR::GetDespesaCusteioInvestimento,
                     &ReceitaDespesaAR::SetDespesaCusteioInvestimento),
    };
    return mapa;
}

void FabricaReceitaDespesaAR::Completar(std::vector<std::unique_ptr<ReceitaDespesaAR>>& lista)
{
    // Mes is the key that tells which months a list holds; a new Brazil section is written with
    // months 1 to 12.
    LinhasFixas::Completar(lista, Meses, &ReceitaDespesaAR::GetMes, &ReceitaDespesaAR::SetMes);
}
