/*
 * Owns the herd registry alone; herds can only be read and saved per side, and this facade offers
 * no way to add or remove rows.
 */
#pragma once
// The facade's operations on the herds, each forwarded to the registry.

#include <memory>

#include "model/rural/rebanho/CadastroRebanhoAR.h"

class ControladorRebanhoAR {
public:
    explicit ControladorRebanhoAR(std::unique_ptr<CadastroRebanhoAR> cadastro) : cadastro_(std::move(cadastro)) {}

    // Each returned row carries its side's Pais, and the call makes that side the one the store
    // holds.
    std::shared_ptr<IIteratorRebanhoAR> RecuperarRebanhosAR(const IdDeclaracaoPtr& id, bool exterior) { return cadastro_->Recuperar(id, exterior); }
    void SalvarRebanhosAR(const IdDeclaracaoPtr& id, bool exterior) { cadastro_->Salvar(id, exterior); }

private:
    std::unique_ptr<CadastroRebanhoAR> cadastro_;
};
