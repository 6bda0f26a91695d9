/*
 * Takes sole ownership of the debt registry at construction and passes the declaration key and
 * arguments straight through on every call, so all state, ordering and validation rules live in
 * the registry.
 */
#pragma once
// The facade's operations on the debts sheet, each forwarded to the registry.

#include <memory>

#include "model/dividas/CadastroDividas.h"

class ControladorDividas {
public:
    // Precondition: cadastro is non-null, since every method dereferences it without a check.
    explicit ControladorDividas(std::unique_ptr<CadastroDividas> cadastro) : cadastro_(std::move(cadastro)) {}

    double CalcularTotalDividasAnoAnterior(const IdDeclaracaoPtr& id) { return cadastro_->CalcularTotalAnoAnterior(id); }
    double CalcularTotalDividasAnoAtual(const IdDeclaracaoPtr& id) { return cadastro_->CalcularTotalAnoAtual(id); }
    std::shared_ptr<IIteratorDivida> RecuperarDividas(const IdDeclaracaoPtr& id, int ordem) { return cadastro_->Recuperar(id, ordem); }
    // Ownership of the new debt moves into the registry; the caller keeps no owning handle.
    void IncluirDivida(const IdDeclaracaoPtr& id, std::unique_ptr<Divida> divida) { cadastro_->Incluir(id, std::move(divida)); }
    void SalvarDividas(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    void ExcluirDivida(const IdDeclaracaoPtr& id, Divida* divida) { cadastro_->Excluir(id, divida); }
    void AtualizarDivida(const IdDeclaracaoPtr& id, Divida* divida) { cadastro_->Atualizar(id, divida); }
    void OrdenarDividas(const IdDeclaracaoPtr& id, int ordem) { cadastro_->Ordenar(id, ordem); }

private:
    std::unique_ptr<CadastroDividas> cadastro_;
};
