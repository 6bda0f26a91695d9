#include "store/alimentandos/RepositorioAlimentandoXML.h"

#include "store/raiz/TipoCache.h"

RepositorioAlimentandoXML::RepositorioAlimentandoXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioListaXML(std::move(raiz),
                          {"Alimentandos", "Dependentes", TipoCache::Alimentandos, "Alimentandos", "Alimentando"})
{
}
