#pragma once
// The facade's operations on the simplified model's other income and tax paid.

#include <memory>

#include "model/rendimpostopago/CadastroRendImpostoPago.h"

class ControladorRendImpostoPago {
public:
    explicit ControladorRendImpostoPago(std::unique_ptr<CadastroRendImpostoPago> cadastro) : cadastro_(std::move(cadastro)) {}

    RendImpostoPago* RecuperarRendImpostoPago(const IdDeclaracaoPtr& id) { return cadastro_->Recuperar(id); }
    void SalvarRendImpostoPago(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }

private:
    std::unique_ptr<CadastroRendImpostoPago> cadastro_;
};
