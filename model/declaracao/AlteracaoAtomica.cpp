/*
 * Keeps the installed store in a function-local weak pointer. Executar locks it on each call and
 * runs the change directly when the store has expired or was never installed.
 */
#include "model/declaracao/AlteracaoAtomica.h"

namespace {

std::weak_ptr<IAlteracaoAtomica>& Loja()
{
    static std::weak_ptr<IAlteracaoAtomica> loja;
    return loja;
}

}  // namespace

void AlteracaoAtomica::Instalar(std::weak_ptr<IAlteracaoAtomica> loja)
{
    Loja() = std::move(loja);
}

void AlteracaoAtomica::Executar(const IdDeclaracaoPtr& id, const std::function<void()>& alterar)
{
    if (const std::shared_ptr<IAlteracaoAtomica> loja = Loja().lock())
        loja->AlterarAtomicamente(id, alterar);
    else
        alterar();
}
