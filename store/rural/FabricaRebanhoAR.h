#pragma once
// The element of one kind of animal: RebanhoAR with the attributes Pais, Codigo,
// EstoqueInicial, Aquisicoes, Nascidos, ConsumosPerdas and Vendas, in this order. The
// container RebanhosAR always holds the five kinds: every row is written, and a list read
// is completed with the kinds it lacks.

#include <cstdint>

#include "model/rural/rebanho/RebanhoAR.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaRebanhoAR : public FabricaXML<FabricaRebanhoAR, RebanhoAR> {
public:
    static constexpr const char* Elemento = "RebanhoAR";
    static constexpr int32_t Especies = 5;

    static const MapaXML<RebanhoAR>& Atributos();
    static void Completar(std::vector<std::unique_ptr<RebanhoAR>>& lista);
};

using FabricaColecaoRebanhoAR = FabricaColecaoXML<FabricaRebanhoAR>;
