/*
 * Converts a rural property to and from its IdAR attributes, and tells when a property is blank so
 * IdsAR can leave it out.
 */
#include "store/rural/FabricaIdentificacaoAR.h"

#include "model/texto/Utf8.h"

const MapaXML<IdentificacaoAR>& FabricaIdentificacaoAR::Atributos()
{
    using Mapa = MapaXML<IdentificacaoAR>;
    // Only Area and Participacao are numbers; every other attribute, Codigo included, is text.
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("Pais", &IdentificacaoAR::GetPais, &IdentificacaoAR::SetPais),
        Mapa::Texto("Codigo", &IdentificacaoAR::GetCodigo, &IdentificacaoAR::SetCodigo),
        Mapa::Texto("NomeImovel", &IdentificacaoAR::GetNomeImovel, &IdentificacaoAR::SetNomeImovel),
        Mapa::Texto("LocalizacaoImovel", &IdentificacaoAR::GetLocalizacaoImovel, &IdentificacaoAR::SetLocalizacaoImovel),
        Mapa::Numero("Area", &IdentificacaoAR::GetArea, &IdentificacaoAR::SetArea),
        Mapa::Numero("Participacao", &IdentificacaoAR::GetParticipacao, &IdentificacaoAR::SetParticipacao),
        Mapa::Texto("CondicaoExploracao", &IdentificacaoAR::GetCondicaoExploracao, &IdentificacaoAR::SetCondicaoExploracao),
        Mapa::Texto("NumeroKLT", &IdentificacaoAR::GetNumeroKLT, &IdentificacaoAR::SetNumeroKLT),
    };
    return mapa;
}

bool FabricaIdentificacaoAR::EhVazio(const IdentificacaoAR& imovel)
{
    // The five texts are checked in turn, and the first holding a non-space character makes the
    // property non-blank. The two amounts are compared only when all five are empty.
    for (const std::string& texto : {imovel.GetNomeImovel(), imovel.GetCodigo(), imovel.GetLocalizacaoImovel(),
                                      imovel.GetNumeroKLT(), imovel.GetCondicaoExploracao()})
        if (!Utf8::Aparar(texto).empty()) return false;
    // Pais is left out, so a property with only Pais set and area and share 0 counts as blank.
    return imovel.GetArea() == 0 && imovel.GetParticipacao() == 0;
}
