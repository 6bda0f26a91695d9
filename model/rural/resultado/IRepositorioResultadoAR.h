#pragma once
// The result record of each side. The store holds one side at a time: the side last asked for
// is the one held (GetTipoCache). The other side's record is kept with its unsaved changes,
// and asking for that side again gives the same record back; both are dropped only when
// another declaration is asked for. Salvar of a side requires its record to be held for that
// declaration. Every record read gets the two receipts-and-expenses registries.

#include "model/comum/IdDeclaracao.h"
#include "model/rural/resultado/ResultadoAR.h"

class IRepositorioResultadoAR {
public:
    static constexpr int TipoCacheBrasil = 29;
    static constexpr int TipoCacheExterior = 36;

    virtual ~IRepositorioResultadoAR() = default;

    // TipoCacheExterior when the abroad side is held, otherwise TipoCacheBrasil.
    virtual int GetTipoCache() const = 0;
    virtual ResultadoAR* Recuperar(const IdDeclaracaoPtr& id, bool exterior) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id, bool exterior) = 0;
    virtual void SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR* cadastro) = 0;
    virtual void SetCadastroReceitasDespesasExteriorAR(CadastroReceitasDespesasExteriorAR* cadastro) = 0;
};
