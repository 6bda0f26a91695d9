#pragma once
// A legal-entity income of the declarant, so that a declaration has tax to pay.

#include <memory>

#include "model/fachada/IFachadaKIRU.h"

inline void IncluirRendimentoPJ(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, double valor)
{
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetCGCCPF("33000167000101");
    rendimento->SetNomeFontePagadora("FONTE PAGADORA");
    rendimento->SetRendimentoPJ(valor);
    fachada.IncluirRendimentoPJ(id, std::move(rendimento), false);
    fachada.SalvarRendimentosPJ(id, false);
}
