/*
 * Owns the debt registry alone; every call names the declaration and, through `exterior`, the
 * side's list. Unlike assets and properties, debts offer no reordering.
 */
#pragma once
// The facade's operations on the rural debts, each forwarded to the registry.

#include <memory>

#include "model/rural/dividas/CadastroDividasAR.h"

class ControladorDividasAR {
public:
    explicit ControladorDividasAR(std::unique_ptr<CadastroDividasAR> cadastro) : cadastro_(std::move(cadastro)) {}

    // The registry takes ownership of the new debt and stamps it with the chosen side.
    void IncluirDividaAR(const IdDeclaracaoPtr& id, std::unique_ptr<DividaAR> divida, bool exterior) { cadastro_->Incluir(id, std::move(divida), exterior); }
    void AtualizarDividaAR(const IdDeclaracaoPtr& id, DividaAR* divida, bool exterior) { cadastro_->Atualizar(id, divida, exterior); }
    void ExcluirDividaAR(const IdDeclaracaoPtr& id, DividaAR* divida, bool exterior) { cadastro_->Excluir(id, divida, exterior); }
    std::shared_ptr<IIteratorDividasAR> RecuperarDividasAR(const IdDeclaracaoPtr& id, bool exterior, int ordem)
    {
        // `ordem` is passed on, but the debt store keeps item order whatever its value.
        return cadastro_->Recuperar(id, exterior, ordem);
    }
    void SalvarDividasAR(const IdDeclaracaoPtr& id, bool exterior) { cadastro_->Salvar(id, exterior); }

private:
    std::unique_ptr<CadastroDividasAR> cadastro_;
};
