/*
 * Maps a movable asset to and from its Bem element: its two own attributes and the common block in
 * one static map, then the months through FabricaBemGanhoCapital, with no child collection of its
 * own.
 */
#include "store/ganhocapital/FabricaBemMovelGanhoCapital.h"

#include "store/ganhocapital/FabricaBemGanhoCapital.h"

const MapaXML<BemMovelGanhoCapital>& FabricaBemMovelGanhoCapital::Atributos()
{
    using B = BemMovelGanhoCapital;
    using Mapa = MapaXML<B>;
    static const Mapa& mapa = *new Mapa(Mapa::Juntar({
        {Mapa::Data("DataAquisicao", &B::GetDataAquisicao, &B::SetDataAquisicao),
         Mapa::Texto("DescricaoOperacao", &B::GetDescricaoOperacao, &B::SetDescricaoOperacao)},
        Mapa::Herdados(FabricaBemGanhoCapital::AtributosComuns()),
    }));
    return mapa;
}

void FabricaBemMovelGanhoCapital::Gravar(const BemMovelGanhoCapital* bem, pugi::xml_node elemento)
{
    if (!bem) return;
    Atributos().Gravar(*bem, elemento);
    FabricaBemGanhoCapital::GravarMeses(*bem, elemento);
}

std::unique_ptr<BemMovelGanhoCapital> FabricaBemMovelGanhoCapital::Ler(const pugi::xml_node& elemento)
{
    auto bem = std::make_unique<BemMovelGanhoCapital>();
    // A null node gives a default asset, not null.
    if (!elemento) return bem;
    Atributos().Ler(elemento, *bem);
    FabricaBemGanhoCapital::LerMeses(elemento, *bem);
    return bem;
}
