#pragma once
// The declaration file as a whole: its key, the full read, the delivery file, the backup
// copy and the file checks.

#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"

class Declaracao;

// The delivery file was written, but the declaration's recorded mark could not be saved: the
// message says both, so the user reads what the disk holds.
class EGravadaSemMarca : public EErroKiru {
public:
    using EErroKiru::EErroKiru;
};

class IRepositorioDeclaracaoCentral {
public:
    virtual ~IRepositorioDeclaracaoCentral() = default;
    virtual IdDeclaracaoPtr RecuperarIdDeclaracao() = 0;
    virtual Declaracao* Recuperar(const IdDeclaracaoPtr& id) = 0;
    // Marks the declaration recorded, writes the delivery file, then saves the mark; raises
    // EGravadaSemMarca when only that save failed.
    virtual void Gravar(const IdDeclaracaoPtr& id) = 0;
    virtual void GravarCopia(Declaracao& declaracao) = 0;
    virtual void Verificar() = 0;
};
