#pragma once
// The imports a sheet offers on its own: the monthly-tax export file for the grid of income
// from individuals and abroad, the rural cash-book export file for the rural receipts and
// expenses. Each shows its first screen modally and returns when it is closed.

#include <functional>
#include <memory>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

// Shows nothing when the preference for information screens is off and the call is not forced.
void ExibirImportacaoCarneLeao(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, bool fichaPreenchida,
                               bool forcada);
void ExibirImportacaoAtividadeRural(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id,
                                    bool fichaPreenchida, bool exterior);

// What the two offers show. Tests of the sheets put a recorder here; empty members (the
// default) show the import screens.
struct OfertasImportacao {
    std::function<void(const IdDeclaracaoPtr& id, bool fichaPreenchida, bool forcada)> CarneLeao;
    std::function<void(const IdDeclaracaoPtr& id, bool fichaPreenchida, bool exterior)> AtividadeRural;

    // Replaces the offers; returns the previous ones.
    static OfertasImportacao Definir(OfertasImportacao ofertas);
};
