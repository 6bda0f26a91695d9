/*
 * Hands each detail-list operation, named by its list, to one owned registry. New lines pass in by
 * unique_ptr, so the repository takes them over. Lines to update or delete pass as raw pointers
 * obtained from retrieval or from the key search.
 */
#pragma once
// The facade's operations on the income detail lists, each forwarded to the registry.
// It is also given the declarations registry, which none of its operations uses.

#include <memory>
#include <string>

#include "model/declaracao/CadastroDeclaracoes.h"
#include "model/rendespecificacao/CadastroRendEspecificacoes.h"

class ControladorRendEspecificacao {
public:
    // Takes over the registry; the declarations pointer is only kept.
    ControladorRendEspecificacao(std::unique_ptr<CadastroRendEspecificacoes> cadastro, CadastroDeclaracoes* declaracoes)
        : cadastro_(std::move(cadastro)), declaracoes_(declaracoes) {}

    std::shared_ptr<IIteratorRendEspecificacoes> RecuperarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista)
    {
        return cadastro_->RecuperarRendEspecificacoes(id, lista);
    }
    void SalvarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista)
    {
        cadastro_->SalvarRendEspecificacoes(id, lista);
    }
    void IncluirRendEspecificacao(const IdDeclaracaoPtr& id, std::unique_ptr<RendEspecificacao> linha, const std::string& lista)
    {
        // After this call the caller's unique_ptr is empty.
        cadastro_->IncluirRendEspecificacao(id, std::move(linha), lista);
    }
    void AtualizarRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista)
    {
        cadastro_->AtualizarRendEspecificacao(id, linha, lista);
    }
    void ExcluirRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista)
    {
        cadastro_->ExcluirRendEspecificacao(id, linha, lista);
    }
    RendEspecificacao* RecuperarRendEspecificacaoPorChave(const IdDeclaracaoPtr& id, const std::string& lista, int32_t chave)
    {
        // Null when no line has the key, so check it before passing it to
        // AtualizarRendEspecificacao or ExcluirRendEspecificacao.
        return cadastro_->RecuperarRendEspecificacaoPorChave(id, lista, chave);
    }

private:
    std::unique_ptr<CadastroRendEspecificacoes> cadastro_;
    [[maybe_unused]] CadastroDeclaracoes* declaracoes_;  // not owned
};
