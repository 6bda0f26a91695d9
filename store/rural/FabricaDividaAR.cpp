/*
 * Converts a rural debt to and from its DividaAR attributes, and tells when a debt is blank so
 * DividasAR can leave it out.
 */
#include "store/rural/FabricaDividaAR.h"

#include "model/texto/Utf8.h"

const MapaXML<DividaAR>& FabricaDividaAR::Atributos()
{
    using Mapa = MapaXML<DividaAR>;
    // Table order is the attribute write order; built on first call and never freed.
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("Discriminacao", &DividaAR::GetDiscriminacao, &DividaAR::SetDiscriminacao),
        Mapa::Texto("Pais", &DividaAR::GetPais, &DividaAR::SetPais),
        Mapa::Numero("ContraidaAnoAnterior", &DividaAR::GetContraidaAnoAnterior, &DividaAR::SetContraidaAnoAnterior),
        Mapa::Numero("ContraidaAnoAtual", &DividaAR::GetContraidaAnoAtual, &DividaAR::SetContraidaAnoAtual),
        Mapa::Numero("PagaAnoAtual", &DividaAR::GetPagaAnoAtual, &DividaAR::SetPagaAnoAtual),
    };
    return mapa;
}

bool FabricaDividaAR::EhVazio(const DividaAR& divida)
{
    // Pais is not checked, so a debt with only a country is blank. A description made of spaces
    // counts as empty.
    return Utf8::Aparar(divida.GetDiscriminacao()).empty() && divida.GetPagaAnoAtual() == 0 &&
           divida.GetContraidaAnoAnterior() == 0 && divida.GetContraidaAnoAtual() == 0;
}
