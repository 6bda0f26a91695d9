/*
 * Converts one kind of animal to and from its RebanhoAR attributes, and brings a list read from
 * the document up to the fixed number of kinds.
 */
#include "store/rural/FabricaRebanhoAR.h"

#include "store/comum/LinhasFixas.h"

const MapaXML<RebanhoAR>& FabricaRebanhoAR::Atributos()
{
    using Mapa = MapaXML<RebanhoAR>;
    // Codigo is written as an integer; a new section writes codes 1 to Especies.
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("Pais", &RebanhoAR::GetPais, &RebanhoAR::SetPais),
        Mapa::Inteiro("Codigo", &RebanhoAR::GetCodigo, &RebanhoAR::SetCodigo),
        Mapa::Numero("EstoqueInicial", &RebanhoAR::GetEstoqueInicial, &RebanhoAR::SetEstoqueInicial),
        Mapa::Numero("Aquisicoes", &RebanhoAR::GetAquisicoes, &RebanhoAR::SetAquisicoes),
        Mapa::Numero("Nascidos", &RebanhoAR::GetNascidos, &RebanhoAR::SetNascidos),
        Mapa::Numero("ConsumosPerdas", &RebanhoAR::GetConsumosPerdas, &RebanhoAR::SetConsumosPerdas),
        Mapa::Numero("Vendas", &RebanhoAR::GetVendas, &RebanhoAR::SetVendas),
    };
    return mapa;
}

void FabricaRebanhoAR::Completar(std::vector<std::unique_ptr<RebanhoAR>>& lista)
{
    // Codigo is the key that tells which kinds a list already holds, and SetCodigo numbers the
    // rows added for the missing ones.
    LinhasFixas::Completar(lista, Especies, &RebanhoAR::GetCodigo, &RebanhoAR::SetCodigo);
}
