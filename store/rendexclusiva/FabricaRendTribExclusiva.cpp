/*
 * Maps the exclusive-taxation record to its element's attributes and builds a record from an
 * element, or from the id alone when the element is missing.
 */
#include "store/rendexclusiva/FabricaRendTribExclusiva.h"

const MapaXML<RendTribExclusiva>& FabricaRendTribExclusiva::Atributos()
{
    using R = RendTribExclusiva;
    using Mapa = MapaXML<R>;
    // Built once on first call and never deleted, so it stays valid through static destruction at
    // exit.
    static const Mapa& mapa = *new Mapa{
        Mapa::Numero("RendAplicacoesFinanceiras", &R::GetRendAplicacoesFinanceiras, &R::SetRendAplicacoesFinanceiras),
        Mapa::Numero("Outros", &R::GetOutros, &R::SetOutros),
        Mapa::Texto("DescricaoOutros", &R::GetDescricaoOutros, &R::SetDescricaoOutros),
        Mapa::Numero("RendDependentes", &R::GetRendDependentes, &R::SetRendDependentes),
    };
    return mapa;
}

std::unique_ptr<RendTribExclusiva> FabricaRendTribExclusiva::Ler(const pugi::xml_node& elemento, const IdDeclaracaoPtr& id)
{
    auto rend = std::make_unique<RendTribExclusiva>(id);
    if (elemento) Atributos().Ler(elemento, *rend);
    return rend;
}
