/*
 * Describes how an asset's six fields map to XML attributes, in a fixed order, and when an asset
 * counts as empty.
 */
#include "store/bens/FabricaBem.h"

const MapaXML<Bem>& FabricaBem::Atributos()
{
    using Mapa = MapaXML<Bem>;
    // The map is built on the first call and never destroyed, so the reference stays valid even
    // during static destruction.
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("Discriminacao", &Bem::GetDiscriminacao, &Bem::SetDiscriminacao),
        Mapa::Texto("Codigo", &Bem::GetCodigo, &Bem::SetCodigo),
        Mapa::Inteiro("Localizacao", &Bem::GetLocalizacao, &Bem::SetLocalizacao),
        Mapa::Inteiro("CodigoPais", &Bem::GetCodigoPais, &Bem::SetCodigoPais),
        Mapa::Numero("ValorAnoAnterior", &Bem::GetValorAnoAnterior, &Bem::SetValorAnoAnterior),
        Mapa::Numero("ValorAnoAtual", &Bem::GetValorAnoAtual, &Bem::SetValorAnoAtual),
    };
    return mapa;
}

bool FabricaBem::EhVazio(const Bem& bem)
{
    // Localizacao is not checked, so an asset that has only a location still counts as empty.
    return bem.GetCodigo().empty() && bem.GetDiscriminacao().empty() && bem.GetCodigoPais() == 0 &&
           bem.GetValorAnoAnterior() == 0 && bem.GetValorAnoAtual() == 0;
}
