#pragma once
// Runs a change of several sheets of one declaration so that it reaches the disk whole or not at
// all (IAlteracaoAtomica), through the store the composition root installs. Without one (a
// model over memory) the change just runs.

#include <functional>
#include <memory>

#include "model/declaracao/IAlteracaoAtomica.h"

class AlteracaoAtomica {
public:
    // Held weakly: it goes with the facade whose store it is.
    static void Instalar(std::weak_ptr<IAlteracaoAtomica> loja);
    static void Executar(const IdDeclaracaoPtr& id, const std::function<void()>& alterar);
};
