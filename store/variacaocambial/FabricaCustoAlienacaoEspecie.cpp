/*
 * Defines the attribute map that FabricaXML uses to write and read one currency sale, and through
 * the collection alias each sale in ColecaoCAE.
 */
#include "store/variacaocambial/FabricaCustoAlienacaoEspecie.h"

const MapaXML<CustoAlienacaoEspecie>& FabricaCustoAlienacaoEspecie::Atributos()
{
    using C = CustoAlienacaoEspecie;
    using Mapa = MapaXML<C>;
    // The entry order is the order in which attributes are written. The map is built once on the
    // first call and kept for the rest of the run.
    static const Mapa& mapa = *new Mapa{
        Mapa::Inteiro("NumeroItem", &C::GetNumeroItem, &C::SetNumeroItem),
        Mapa::Texto("NomeAdquirente", &C::GetNomeAdquirente, &C::SetNomeAdquirente),
        Mapa::Texto("Adquirente", &C::GetAdquirente, &C::SetAdquirente),
        Mapa::Data("DataAlienacao", &C::GetDataAlienacao, &C::SetDataAlienacao),
        Mapa::Numero("Alienacao", &C::GetAlienacao, &C::SetAlienacao),
        Mapa::Numero("QuantidadeAlienada", &C::GetQuantidadeAlienada, &C::SetQuantidadeAlienada),
        Mapa::Numero("Custo", &C::GetCusto, &C::SetCusto),
        Mapa::Numero("CustoTotal", &C::GetCustoTotal, &C::SetCustoTotal),
        Mapa::Numero("GanhoCapital", &C::GetGanhoCapital, &C::SetGanhoCapital),
    };
    return mapa;
}
