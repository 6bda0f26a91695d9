#pragma once
// The declaration file as a whole: its key, the full read, the delivery file, the backup
// copy and the file checks.

#include "model/comum/IdDeclaracao.h"

class Declaracao;

class IRepositorioDeclaracaoCentral {
public:
    virtual ~IRepositorioDeclaracaoCentral() = default;
    virtual IdDeclaracaoPtr RecuperarIdDeclaracao() = 0;
    virtual Declaracao* Recuperar(const IdDeclaracaoPtr& id) = 0;
    virtual void Gravar(const IdDeclaracaoPtr& id) = 0;
    virtual void GravarCopia(Declaracao& declaracao) = 0;
    virtual void Verificar() = 0;
};
