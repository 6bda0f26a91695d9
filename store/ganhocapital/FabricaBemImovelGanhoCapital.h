#pragma once
// A real-estate asset, Bem under BensImoveis: the child ColecaoReducao, the attributes
// CustoPermuta to DescricaoOperacao (DataAquisicao written only when filled) followed by the
// common block, and last the child ColecaoCPGC.

#include <memory>

#include <pugixml.hpp>

#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/MapaXML.h"

class FabricaBemImovelGanhoCapital {
public:
    using Entidade = BemImovelGanhoCapital;
    static const MapaXML<BemImovelGanhoCapital>& Atributos();
    static constexpr const char* Elemento = "Bem";

    static void Gravar(const BemImovelGanhoCapital* bem, pugi::xml_node elemento);
    static std::unique_ptr<BemImovelGanhoCapital> Ler(const pugi::xml_node& elemento);
};

// BensImoveis: one Bem per real-estate asset, in list order.
using FabricaColecaoBemImovelGanhoCapital = FabricaColecaoXML<FabricaBemImovelGanhoCapital>;
