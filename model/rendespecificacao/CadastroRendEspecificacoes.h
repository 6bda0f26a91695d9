#pragma once
// The registry of the income detail lists: the repository's operations, each naming its
// list, and the search of a line by key. To add a line, take its key from the retrieved
// iterator's RecuperarProximoNumeroOrdem, include it and save the list.

#include <memory>
#include <string>

#include "model/rendespecificacao/IRepositorioRendEspecificacao.h"

class CadastroRendEspecificacoes {
public:
    explicit CadastroRendEspecificacoes(std::shared_ptr<IRepositorioRendEspecificacao> repositorio)
        : repositorio_(std::move(repositorio)) {}

    std::shared_ptr<IIteratorRendEspecificacoes> RecuperarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista)
    {
        return repositorio_->Recuperar(id, lista);
    }
    void SalvarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista)
    {
        repositorio_->Salvar(id, lista);
    }
    void IncluirRendEspecificacao(const IdDeclaracaoPtr& id, std::unique_ptr<RendEspecificacao> linha, const std::string& lista)
    {
        repositorio_->Incluir(id, std::move(linha), lista);
    }
    void AtualizarRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista)
    {
        repositorio_->Atualizar(id, linha, lista);
    }
    void ExcluirRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista)
    {
        repositorio_->Excluir(id, linha, lista);
    }

    // The line of the list with that key (the first from the top), none when no line has it.
    RendEspecificacao* RecuperarRendEspecificacaoPorChave(const IdDeclaracaoPtr& id, const std::string& lista, int32_t chave);

private:
    std::shared_ptr<IRepositorioRendEspecificacao> repositorio_;
};
