#pragma once
// A movable asset, Bem under BensMoveis: the attributes DataAquisicao (written only when
// filled) and DescricaoOperacao followed by the common block, then the child ColecaoCPGC.

#include <memory>

#include <pugixml.hpp>

#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/MapaXML.h"

class FabricaBemMovelGanhoCapital {
public:
    using Entidade = BemMovelGanhoCapital;
    static const MapaXML<BemMovelGanhoCapital>& Atributos();
    static constexpr const char* Elemento = "Bem";

    static void Gravar(const BemMovelGanhoCapital* bem, pugi::xml_node elemento);
    static std::unique_ptr<BemMovelGanhoCapital> Ler(const pugi::xml_node& elemento);
};

// BensMoveis: one Bem per movable asset, in list order.
using FabricaColecaoBemMovelGanhoCapital = FabricaColecaoXML<FabricaBemMovelGanhoCapital>;
