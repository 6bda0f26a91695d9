#pragma once
// The element of one rural property: IdAR with the attributes Pais, Codigo, NomeImovel,
// LocalizacaoImovel, Area, Participacao, CondicaoExploracao and NumeroKLT, in this order. The
// container IdsAR holds one per property, blank properties left out.

#include "model/rural/imoveis/IdentificacaoAR.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaIdentificacaoAR : public FabricaXML<FabricaIdentificacaoAR, IdentificacaoAR> {
public:
    static constexpr const char* Elemento = "IdAR";
    static const MapaXML<IdentificacaoAR>& Atributos();
    // Every text but Pais empty once trimmed, area and share 0.
    static bool EhVazio(const IdentificacaoAR& imovel);
};

using FabricaColecaoIdentificacaoAR = FabricaColecaoXML<FabricaIdentificacaoAR>;
