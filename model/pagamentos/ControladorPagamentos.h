/*
 * Holds sole ownership of the payments registry, and every call is keyed by declaration id.
 * IncluirPagamento moves ownership of the new payment into the registry, while removal and update
 * pass raw pointers. The int ordem is passed unchanged to Recuperar and Ordenar.
 */
#pragma once
// The facade's operations on the payments sheet, each forwarded to the registry.

#include <memory>

#include "model/pagamentos/CadastroPagamentos.h"

class ControladorPagamentos {
public:
    explicit ControladorPagamentos(std::unique_ptr<CadastroPagamentos> cadastro) : cadastro_(std::move(cadastro)) {}

    std::shared_ptr<IIteratorPagamento> RecuperarPagamentos(const IdDeclaracaoPtr& id, int ordem) { return cadastro_->Recuperar(id, ordem); }
    void IncluirPagamento(const IdDeclaracaoPtr& id, std::unique_ptr<Pagamento> pagamento) { cadastro_->Incluir(id, std::move(pagamento)); }
    void SalvarPagamentos(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    void ExcluirPagamento(const IdDeclaracaoPtr& id, Pagamento* pagamento) { cadastro_->Excluir(id, pagamento); }
    void AtualizarPagamento(const IdDeclaracaoPtr& id, Pagamento* pagamento) { cadastro_->Atualizar(id, pagamento); }
    void OrdenarPagamentos(const IdDeclaracaoPtr& id, int ordem) { cadastro_->Ordenar(id, ordem); }

private:
    std::unique_ptr<CadastroPagamentos> cadastro_;
};
