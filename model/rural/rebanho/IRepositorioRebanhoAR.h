#pragma once
// The five herd rows of each side, created by the store with the rural section, never added
// or removed. The store holds one side at a time: the side last asked for is the one held
// (GetTipoCache). The other side's rows are kept with their unsaved changes, and asking for
// that side again gives them back; both sides are dropped only when another declaration is
// asked for. Salvar of a side requires its rows to be held for that declaration.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"

class IRepositorioRebanhoAR {
public:
    static constexpr int TipoCacheBrasil = 12;
    static constexpr int TipoCacheExterior = 35;

    virtual ~IRepositorioRebanhoAR() = default;

    // TipoCacheExterior when the abroad side is held, otherwise TipoCacheBrasil.
    virtual int GetTipoCache() const = 0;
    // The live iterator over the side's rows.
    virtual std::shared_ptr<IIteratorRebanhoAR> Recuperar(const IdDeclaracaoPtr& id, bool exterior) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id, bool exterior) = 0;
};
