#pragma once
// A share-holding, PS under BensParticipacao: the children ColecaoPACGC and ColecaoCAGC, the
// attributes CNPJSociedade, NomeSociedade, CidadeSociedade, SiglaUF and IndFichaCusto followed
// by the common block, and last the child ColecaoCPGC.

#include <memory>

#include <pugixml.hpp>

#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/MapaXML.h"

class FabricaBemParticipacaoSocietariaGanhoCapital {
public:
    using Entidade = BemParticipacaoSocietariaGanhoCapital;
    static const MapaXML<BemParticipacaoSocietariaGanhoCapital>& Atributos();
    static constexpr const char* Elemento = "PS";

    static void Gravar(const BemParticipacaoSocietariaGanhoCapital* bem, pugi::xml_node elemento);
    static std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> Ler(const pugi::xml_node& elemento);
};

// BensParticipacao: one PS per share-holding, in list order.
using FabricaColecaoParticipacaoSocietariaGanhoCapital = FabricaColecaoXML<FabricaBemParticipacaoSocietariaGanhoCapital>;
