/*
 * Binds the titular's RendsPF months, placed after RendsPJ, to the RendPF cache kind.
 */
#include "store/rendpf/RepositorioRendPFXML.h"

#include "store/comum/TipoCache.h"

RepositorioRendPFXML::RepositorioRendPFXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : meses_(std::move(raiz), {"RendsPF", "RendsPJ", TipoCache::RendPF, false})
{
}
