/*
 * All behaviour comes from the generic list repository; this file only supplies its on-demand
 * description.
 */
#include "store/dependentes/RepositorioDependenteXML.h"

#include "store/comum/TipoCache.h"

RepositorioDependenteXML::RepositorioDependenteXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioListaXML(std::move(raiz), SobDemanda({"Dependentes", "RendTribExclusiva", TipoCache::Dependentes, "Dependentes", "Dependente"}))
{
}
