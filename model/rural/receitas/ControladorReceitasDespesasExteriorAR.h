/*
 * Owns the abroad registry and forwards each call to it unchanged: the list edits Incluir,
 * Atualizar and Excluir, saving, and the three country totals.
 */
#pragma once
// The facade's operations on the rural receipts and expenses abroad.

#include <memory>

#include "model/rural/receitas/CadastroReceitasDespesasExteriorAR.h"

class ControladorReceitasDespesasExteriorAR {
public:
    // The registry must not be null; no call checks it.
    explicit ControladorReceitasDespesasExteriorAR(std::unique_ptr<CadastroReceitasDespesasExteriorAR> cadastro)
        : cadastro_(std::move(cadastro)) {}

    std::shared_ptr<IIteratorReceitasDespesasExteriorAR> RecuperarReceitasDespesasExteriorAR(const IdDeclaracaoPtr& id)
    {
        return cadastro_->Recuperar(id);
    }
    void SalvarReceitasDespesasExteriorAR(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    void AtualizarReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, ReceitaDespesaExteriorAR* linha) { cadastro_->Atualizar(id, linha); }
    // The controller gives up the new row to the registry's Incluir.
    void IncluirReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, std::unique_ptr<ReceitaDespesaExteriorAR> linha)
    {
        cadastro_->Incluir(id, std::move(linha));
    }
    void ExcluirReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, ReceitaDespesaExteriorAR* linha) { cadastro_->Excluir(id, linha); }
    double CalcularTotalReceitaBrutaExteriorAR(const IdDeclaracaoPtr& id) { return cadastro_->CalcularTotalReceitaBrutaTotal(id); }
    double CalcularTotalDespesaCusteioInvestimentoExteriorAR(const IdDeclaracaoPtr& id)
    {
        return cadastro_->CalcularTotalDespesaCusteioInvestimento(id);
    }
    // The dollar total that ResultadoAR multiplies by CotacaoDolar to get the abroad result in
    // reais; unlike the other two totals, it is in a single currency.
    double CalcularTotalResultadoDolarExteriorAR(const IdDeclaracaoPtr& id) { return cadastro_->CalcularTotalResultadoDolar(id); }

private:
    std::unique_ptr<CadastroReceitasDespesasExteriorAR> cadastro_;
};
