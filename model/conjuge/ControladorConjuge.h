#pragma once
// The facade's operations on the spouse. The registry is shared with ControladorIdentificacao.

#include <memory>

#include "model/conjuge/CadastroConjuges.h"

class ControladorConjuge {
public:
    explicit ControladorConjuge(std::shared_ptr<CadastroConjuges> cadastro) : cadastro_(std::move(cadastro)) {}

    Conjuge* RecuperarConjuge(const IdDeclaracaoPtr& id) { return cadastro_->Recuperar(id); }
    void SalvarConjuge(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    double CalcularResultadoConjuge(const IdDeclaracaoPtr& id) { return cadastro_->Recuperar(id)->CalcularTotal(); }

private:
    std::shared_ptr<CadastroConjuges> cadastro_;
};
