#include "store/rendpf/RepositorioRendPFDependenteXML.h"

#include "store/raiz/TipoCache.h"

RepositorioRendPFDependenteXML::RepositorioRendPFDependenteXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : meses_(std::move(raiz), {"RendsPFDependente", "RendsPF", TipoCache::RendPFDependente, true})
{
}
