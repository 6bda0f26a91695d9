/*
 * Owns the property registry alone; every operation takes the declaration id and `exterior`, which
 * selects the Brazil or abroad list.
 */
#pragma once
// The facade's operations on the rural properties, each forwarded to the registry.

#include <memory>

#include "model/rural/imoveis/CadastroIdentificacaoAR.h"

class ControladorIdentificacaoAR {
public:
    explicit ControladorIdentificacaoAR(std::unique_ptr<CadastroIdentificacaoAR> cadastro) : cadastro_(std::move(cadastro)) {}

    // Each returned property carries its side's Pais, set by the registry as it hands the list
    // out.
    std::shared_ptr<IIteratorIdentificacaoAR> RecuperarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior, int ordem)
    {
        return cadastro_->Recuperar(id, exterior, ordem);
    }
    // The registry takes ownership of the new property and stamps it with the chosen side.
    void IncluirIdentificacaoAR(const IdDeclaracaoPtr& id, std::unique_ptr<IdentificacaoAR> imovel, bool exterior)
    {
        cadastro_->Incluir(id, std::move(imovel), exterior);
    }
    void ExcluirIdentificacaoAR(const IdDeclaracaoPtr& id, IdentificacaoAR* imovel, bool exterior) { cadastro_->Excluir(id, imovel, exterior); }
    void AtualizarIdentificacaoAR(const IdDeclaracaoPtr& id, IdentificacaoAR* imovel, bool exterior) { cadastro_->Atualizar(id, imovel, exterior); }
    void OrdenarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) { cadastro_->Ordenar(id, exterior, ordem); }
    void SalvarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior) { cadastro_->Salvar(id, exterior); }

private:
    std::unique_ptr<CadastroIdentificacaoAR> cadastro_;
};
