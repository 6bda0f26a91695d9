/*
 * Sets up the debts list repository and overrides updating so the view is sorted again.
 */
#include "store/dividas/RepositorioDividaXML.h"

#include "model/comum/Ordem.h"
#include "store/comum/TipoCache.h"

RepositorioDividaXML::RepositorioDividaXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioListaXML(std::move(raiz), SobDemanda({"Dividas", "Bens", TipoCache::Dividas, "Dividas", "Divida"}))
{
}

void RepositorioDividaXML::Atualizar(const IdDeclaracaoPtr& id, Divida*)
{
    // The update comes first so the sort sees the new code.
    Lista().Atualizar(id);
    Lista().Ordenar(id, Ordem::Atual);
}
