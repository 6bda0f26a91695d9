/*
 * Points the shared month store at the dependants' element, anchor and cache kind, with the CPF
 * list on.
 */
#include "store/rendpf/RepositorioRendPFDependenteXML.h"

#include "store/comum/TipoCache.h"

RepositorioRendPFDependenteXML::RepositorioRendPFDependenteXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : meses_(std::move(raiz), {"RendsPFDependente", "RendsPF", TipoCache::RendPFDependente, true})
{
}
