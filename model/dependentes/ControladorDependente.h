/*
 * Owns the dependants registry and passes the declaration key, the order code and the dependant
 * through unchanged, adding no checks of its own. Deleting, fetching by key and the deduction
 * behave exactly as the registry's methods do.
 */
#pragma once
// The facade's operations on the dependants sheet, each forwarded to the registry.

#include <cstdint>
#include <memory>

#include "model/dependentes/CadastroDependentes.h"

class ControladorDependente {
public:
    // The controller takes sole ownership of the registry.
    explicit ControladorDependente(std::unique_ptr<CadastroDependentes> cadastro) : cadastro_(std::move(cadastro)) {}

    std::shared_ptr<IIteratorDependentes> RecuperarDependentes(const IdDeclaracaoPtr& id, int ordem) { return cadastro_->Recuperar(id, ordem); }
    void SalvarDependentes(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    // Ownership of the new dependant passes to the registry.
    void IncluirDependente(const IdDeclaracaoPtr& id, std::unique_ptr<Dependente> dependente) { cadastro_->Incluir(id, std::move(dependente)); }
    void AtualizarDependente(const IdDeclaracaoPtr& id, Dependente* dependente) { cadastro_->Atualizar(id, dependente); }
    // Deletion also unlinks the dependant's payments of codes 03 and 04.
    void ExcluirDependente(const IdDeclaracaoPtr& id, Dependente* dependente) { cadastro_->Excluir(id, dependente); }
    // None when no dependant has that key.
    Dependente* RecuperarDependentePorChave(const IdDeclaracaoPtr& id, int32_t chave) { return cadastro_->RecuperarPorChave(id, chave); }
    // For example, two dependants give 2,544.00, not cut to cents.
    double CalcularDeducaoDependentes(const IdDeclaracaoPtr& id) { return cadastro_->CalcularDeducaoDependentes(id); }

private:
    std::unique_ptr<CadastroDependentes> cadastro_;
};
