/*
 * Owns its registry alone and passes record retrieval and saving straight through to it; the
 * registry's pending-item check is not reached from here.
 */
#pragma once
// The facade's operations on the exclusive-income sheet.

#include <memory>

#include "model/rendexclusiva/CadastroRendTribExclusiva.h"

class ControladorRendTribExclusiva {
public:
    // The registry lives exactly as long as this controller.
    explicit ControladorRendTribExclusiva(std::unique_ptr<CadastroRendTribExclusiva> cadastro) : cadastro_(std::move(cadastro)) {}

    RendTribExclusiva* RecuperarRendTribExclusiva(const IdDeclaracaoPtr& id) { return cadastro_->RecuperarRendTribExclusiva(id); }
    void SalvarRendTribExclusiva(const IdDeclaracaoPtr& id) { cadastro_->SalvarRendTribExclusiva(id); }

private:
    std::unique_ptr<CadastroRendTribExclusiva> cadastro_;
};
