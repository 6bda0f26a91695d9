#pragma once
// The store's side of whole declarations handing out one given declaration object, for the
// operations that fetch the declaration through CadastroDeclaracoes.

#include "tests/apoio/RepositorioDeclaracaoMemoria.h"

class RepositorioUmaDeclaracao : public RepositorioDeclaracaoMemoria {
public:
    explicit RepositorioUmaDeclaracao(Declaracao& declaracao) : declaracao_(declaracao) {}

    Declaracao* Recuperar(const IdDeclaracaoPtr& id) override
    {
        RepositorioDeclaracaoMemoria::Recuperar(id);
        return &declaracao_;
    }

private:
    Declaracao& declaracao_;
};
