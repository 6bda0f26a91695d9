/*
 * Maps the exempt-income record to its element's attributes and builds a record from an element,
 * or from nothing but the id when the element is missing.
 */
#include "store/rendisentos/FabricaRendIsentosNaoTributaveis.h"

const MapaXML<RendIsentosNaoTributaveis>& FabricaRendIsentosNaoTributaveis::Atributos()
{
    using R = RendIsentosNaoTributaveis;
    using Mapa = MapaXML<R>;
    // Built once on first call and never deleted, so it outlives static destruction. Only
    // IsentoDescricao is mapped as text; the Aviso entries and RendDependentes are numbers like
    // the rest.
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("IsentoDescricao", &R::GetIsentoDescricao, &R::SetIsentoDescricao),
        Mapa::Numero("IsentoLucros", &R::GetIsentoLucros, &R::SetIsentoLucros),
        Mapa::Numero("IsentoIndenizacao", &R::GetIsentoIndenizacao, &R::SetIsentoIndenizacao),
        Mapa::Numero("IsentoPeculio", &R::GetIsentoPeculio, &R::SetIsentoPeculio),
        Mapa::Numero("IsentoAposentadoria", &R::GetIsentoAposentadoria, &R::SetIsentoAposentadoria),
        Mapa::Numero("IsentoPoupanca", &R::GetIsentoPoupanca, &R::SetIsentoPoupanca),
        Mapa::Numero("IsentoPensao", &R::GetIsentoPensao, &R::SetIsentoPensao),
        Mapa::Numero("IsentoPatrimonio", &R::GetIsentoPatrimonio, &R::SetIsentoPatrimonio),
        Mapa::Numero("IsentoOutros", &R::GetIsentoOutros, &R::SetIsentoOutros),
        Mapa::Numero("IsentoSocio", &R::GetIsentoSocio, &R::SetIsentoSocio),
        Mapa::Numero("IsentoBolsa", &R::GetIsentoBolsa, &R::SetIsentoBolsa),
        Mapa::Numero("AvisoUnico", &R::GetAvisoUnico, &R::SetAvisoUnico),
        Mapa::Numero("AvisoMoeda", &R::GetAvisoMoeda, &R::SetAvisoMoeda),
        Mapa::Numero("AvisoPequeno", &R::GetAvisoPequeno, &R::SetAvisoPequeno),
        Mapa::Numero("AvisoOutros", &R::GetAvisoOutros, &R::SetAvisoOutros),
        Mapa::Numero("RendDependentes", &R::GetRendDependentes, &R::SetRendDependentes),
    };
    return mapa;
}

// A null node tests false, so an absent element still yields a record carrying the id, every field
// left as the constructor set it; a present element is filled through the map, attribute by
// attribute.
std::unique_ptr<RendIsentosNaoTributaveis> FabricaRendIsentosNaoTributaveis::Ler(const pugi::xml_node& elemento,
                                                                                  const IdDeclaracaoPtr& id)
{
    auto rend = std::make_unique<RendIsentosNaoTributaveis>(id);
    if (elemento) Atributos().Ler(elemento, *rend);
    return rend;
}
