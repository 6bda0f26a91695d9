#pragma once
// The registry of a rural sheet kept once for Brazil and once abroad (properties, assets,
// debts): the two-list registry with `exterior` choosing the list. A record's side is where it
// is stored: every record handed out or taken in gets its list's `Pais` ("Brasil" or
// "Exterior"), so its checks and sheet title never depend on a `Pais` left empty or wrong.

#include "model/comum/CadastroListaDupla.h"
#include "model/rural/RegrasAR.h"

template <typename IRepositorio>
class CadastroListaAR : public CadastroListaDupla<IRepositorio> {
public:
    using CadastroListaDupla<IRepositorio>::CadastroListaDupla;

    // The Brazil list numbered from 1, then the abroad list numbered again from 1.
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista) { this->VerificarPendenciasItens(id, lista); }

protected:
    void Identificar(typename IRepositorio::Entidade& item, bool exterior) override { item.SetPais(RegrasAR::Pais(exterior)); }
};
