#include "store/rendpf/RepositorioRendPFXML.h"

#include "store/raiz/TipoCache.h"

RepositorioRendPFXML::RepositorioRendPFXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : meses_(std::move(raiz), {"RendsPF", "RendsPJ", TipoCache::RendPF, false})
{
}
