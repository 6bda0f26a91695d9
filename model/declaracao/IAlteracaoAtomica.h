#pragma once
// The store's side of a change of several sheets of one declaration that must reach the disk
// whole or not at all (AlteracaoAtomica): declared by the model, done by the root repository.

#include <functional>

#include "model/declaracao/IdDeclaracao.h"

class IAlteracaoAtomica {
public:
    virtual ~IAlteracaoAtomica() = default;

    // Opens the declaration and runs `alterar`; the saves made inside it are held back and each
    // document it changed is written once at its end. When `alterar` or that write fails, the
    // declaration in memory goes back to what it was (the sheets reload) and the failure goes
    // on; a process killed meanwhile leaves the files as they were.
    virtual void AlterarAtomicamente(const IdDeclaracaoPtr& id, const std::function<void()>& alterar) = 0;
};
