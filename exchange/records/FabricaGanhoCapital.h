#pragma once
// Records 60 to 67 of the declaration file: the capital-gains statement, reached through the
// facade.

#include <map>
#include <memory>
#include <string>

#include "exchange/records/TRegistroTXT.h"
#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

class FabricaGanhoCapital {
public:
    // Sorted; empty when the declaration has no capital-gain asset.
    static ListaRegistros GerarRegistros(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);
    // Replaces the declaration's statement by the one held in the records 60 to 67 (by type,
    // already parsed and checked).
    static void LerRegistros(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id,
                             std::map<std::string, ListaRegistros>& registros);
    // -1, 0, 1: by type, then by the keys of each type.
    static int CompararRegistros(const TRegistroTXT& a, const TRegistroTXT& b);
    // The tax due of the assets whose tax due is above 0.
    static double CalcularImpostoDevido(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);
};
