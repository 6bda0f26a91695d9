#pragma once
// Records 70 to 78 of the declaration file: the statement of gains on assets bought in foreign
// currency and on foreign cash, reached through the facade.

#include "exchange/records/TRegistroTXT.h"
#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

class FabricaGravacaoVCambial {
public:
    // Sorted; empty when the declaration has no such operation.
    static ListaRegistros GerarRegistros(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);
    static int CompararRegistros(const TRegistroTXT& a, const TRegistroTXT& b);
};
