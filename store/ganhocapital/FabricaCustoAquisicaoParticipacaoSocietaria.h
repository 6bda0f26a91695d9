#pragma once
// The acquisition cost of one share species, CAPS: CodigoEspecie, DescricaoEspecie,
// QuantidadeAlienada (an integer), ValorPonderado and ValorCusto, in this order.

#include "model/ganhocapital/CustoAquisicaoParticipacaoSocietaria.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaCustoAquisicaoParticipacaoSocietaria : public FabricaXML<FabricaCustoAquisicaoParticipacaoSocietaria, CustoAquisicaoParticipacaoSocietaria> {
public:
    static constexpr const char* Elemento = "CAPS";
    static const MapaXML<CustoAquisicaoParticipacaoSocietaria>& Atributos();
};

// ColecaoCAGC: one CAPS per species, in collection order.
using FabricaColecaoCustoAquisicaoGanhoCapital = FabricaColecaoXML<FabricaCustoAquisicaoParticipacaoSocietaria>;
