/*
 * Holds sole ownership of its registry and passes retrieval and saving straight through, keyed by
 * declaration id; no pending-item check is exposed here.
 */
#pragma once
// The facade's operations on the estate administrator.

#include <memory>

#include "model/inventariante/CadastroInventariantes.h"

class ControladorInventariante {
public:
    explicit ControladorInventariante(std::unique_ptr<CadastroInventariantes> cadastro) : cadastro_(std::move(cadastro)) {}

    Inventariante* RecuperarInventariante(const IdDeclaracaoPtr& id) { return cadastro_->RecuperarInventariante(id); }
    void SalvarInventariante(const IdDeclaracaoPtr& id) { cadastro_->SalvarInventariante(id); }

private:
    std::unique_ptr<CadastroInventariantes> cadastro_;
};
