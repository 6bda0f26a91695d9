/*
 * Holds sole ownership of its registry and passes record retrieval and saving straight through.
 * The pending checks, and the repository's error and link settings, are not reachable from here.
 */
#pragma once
// The facade's operations on the exempt-income sheet.

#include <memory>

#include "model/rendisentos/CadastroRendIsentosNaoTributaveis.h"

class ControladorRendIsentosNaoTributaveis {
public:
    explicit ControladorRendIsentosNaoTributaveis(std::unique_ptr<CadastroRendIsentosNaoTributaveis> cadastro)
        : cadastro_(std::move(cadastro))
    {
    }

    RendIsentosNaoTributaveis* RecuperarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id)
    {
        return cadastro_->RecuperarRendIsentosNaoTributaveis(id);
    }
    void SalvarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id) { cadastro_->SalvarRendIsentosNaoTributaveis(id); }

private:
    std::unique_ptr<CadastroRendIsentosNaoTributaveis> cadastro_;
};
