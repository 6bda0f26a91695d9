/*
 * Binds the assets list to container Bens after Pagamentos, items Bem, marked SobDemanda.
 */
#include "store/bens/RepositorioBemXML.h"

#include "store/comum/TipoCache.h"

RepositorioBemXML::RepositorioBemXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioListaXML(std::move(raiz), SobDemanda({"Bens", "Pagamentos", TipoCache::Bens, "Bens", "Bem"}))
{
}
