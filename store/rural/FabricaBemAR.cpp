/*
 * Converts a rural asset to and from its BemAR attributes through a table built once, and tells
 * when an asset is blank so BensAR can leave it out.
 */
#include "store/rural/FabricaBemAR.h"

#include "model/texto/Utf8.h"

const MapaXML<BemAR>& FabricaBemAR::Atributos()
{
    using Mapa = MapaXML<BemAR>;
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("Pais", &BemAR::GetPais, &BemAR::SetPais),
        Mapa::Inteiro("PaisBem", &BemAR::GetPaisBem, &BemAR::SetPaisBem),
        Mapa::Texto("Discriminacao", &BemAR::GetDiscriminacao, &BemAR::SetDiscriminacao),
        Mapa::Texto("Codigo", &BemAR::GetCodigo, &BemAR::SetCodigo),
        Mapa::Numero("ValorAnoAtual", &BemAR::GetValorAnoAtual, &BemAR::SetValorAnoAtual),
    };
    return mapa;
}

bool FabricaBemAR::EhVazio(const BemAR& bem)
{
    // Pais and PaisBem are ignored, so an asset with only a country set counts as blank and is
    // dropped.
    return Utf8::Aparar(bem.GetCodigo()).empty() && Utf8::Aparar(bem.GetDiscriminacao()).empty() &&
           bem.GetValorAnoAtual() == 0;
}
