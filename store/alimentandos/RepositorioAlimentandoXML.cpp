/*
 * Sets up the generic XML list repository for alimentandos with their container, the Dependentes
 * element it follows, the cache kind and the element names.
 */
#include "store/alimentandos/RepositorioAlimentandoXML.h"

#include "store/comum/TipoCache.h"

RepositorioAlimentandoXML::RepositorioAlimentandoXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioListaXML(std::move(raiz),
                          {"Alimentandos", "Dependentes", TipoCache::Alimentandos, "Alimentandos", "Alimentando"})
{
}
