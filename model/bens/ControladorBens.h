/*
 * Holds the only owner of the assets registry and passes every call through unchanged with the
 * same declaration key. Totals, listing, inclusion, deletion, update, saving and ordering all
 * reach the repository through CadastroBens.
 */
#pragma once
// The facade's operations on the assets sheet, each forwarded to the registry.

#include <memory>

#include "model/bens/CadastroBens.h"

class ControladorBens {
public:
    // Takes ownership of the registry; it must not be null, since every method dereferences
    // cadastro_ without a check.
    explicit ControladorBens(std::unique_ptr<CadastroBens> cadastro) : cadastro_(std::move(cadastro)) {}

    double CalcularTotalBensAnoAnterior(const IdDeclaracaoPtr& id) { return cadastro_->CalcularTotalAnoAnterior(id); }
    double CalcularTotalBensAnoAtual(const IdDeclaracaoPtr& id) { return cadastro_->CalcularTotalAnoAtual(id); }
    std::shared_ptr<IIteratorBem> RecuperarBens(const IdDeclaracaoPtr& id, int ordem) { return cadastro_->Recuperar(id, ordem); }
    void IncluirBem(const IdDeclaracaoPtr& id, std::unique_ptr<Bem> bem) { cadastro_->Incluir(id, std::move(bem)); }
    void SalvarBens(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    void ExcluirBem(const IdDeclaracaoPtr& id, Bem* bem) { cadastro_->Excluir(id, bem); }
    void AtualizarBem(const IdDeclaracaoPtr& id, Bem* bem) { cadastro_->Atualizar(id, bem); }
    void OrdenarBens(const IdDeclaracaoPtr& id, int ordem) { cadastro_->Ordenar(id, ordem); }

private:
    std::unique_ptr<CadastroBens> cadastro_;
};
