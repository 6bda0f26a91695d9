/*
 * Registry of the exempt-income sheet: it keeps the repository shared and forwards retrieval and
 * saving to it by declaration id. VerificarPendencias loads the declaration's record and lets it
 * append its own pending items to the caller's list.
 */
#pragma once

#include <memory>

#include "model/rendisentos/IRepositorioRendIsentosNaoTributaveis.h"

class CadastroRendIsentosNaoTributaveis {
public:
    explicit CadastroRendIsentosNaoTributaveis(std::shared_ptr<IRepositorioRendIsentosNaoTributaveis> repositorio)
        : repositorio_(std::move(repositorio))
    {
    }

    RendIsentosNaoTributaveis* RecuperarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id) { return repositorio_->Recuperar(id); }
    void SalvarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
    {
        RecuperarRendIsentosNaoTributaveis(id)->VerificarPendencias(lista);
    }

private:
    std::shared_ptr<IRepositorioRendIsentosNaoTributaveis> repositorio_;
};
