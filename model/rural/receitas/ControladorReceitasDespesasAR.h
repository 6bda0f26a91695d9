/*
 * Owns its registry and passes each call straight through, so retrieval, saving and the two
 * monthly totals behave exactly as in CadastroReceitasDespesasAR.
 */
#pragma once
// The facade's operations on the monthly rural receipts and expenses in Brazil.

#include <memory>

#include "model/rural/receitas/CadastroReceitasDespesasAR.h"

class ControladorReceitasDespesasAR {
public:
    // The registry must not be null; no call checks it.
    explicit ControladorReceitasDespesasAR(std::unique_ptr<CadastroReceitasDespesasAR> cadastro) : cadastro_(std::move(cadastro)) {}

    std::shared_ptr<IIteratorReceitasDespesasAR> RecuperarReceitasDespesasAR(const IdDeclaracaoPtr& id) { return cadastro_->Recuperar(id); }
    void SalvarReceitasDespesasAR(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    double CalcularTotalReceitaBrutaMensalAR(const IdDeclaracaoPtr& id) { return cadastro_->CalcularTotalReceitaBrutaMensal(id); }
    double CalcularTotalDespesaCusteioInvestimentoAR(const IdDeclaracaoPtr& id) { return cadastro_->CalcularTotalDespesaCusteioInvestimento(id); }

private:
    std::unique_ptr<CadastroReceitasDespesasAR> cadastro_;
};
