/*
 * Binds the generic single-record repository to the administrator factory, giving it its anchor
 * element, its cache kind and its error texts.
 */
#include "store/inventariante/RepositorioInventarianteXML.h"

#include "store/comum/TipoCache.h"

// Dividas is the sibling that the record's element follows, TipoCache::Inventariante keys its
// cache, and the three texts are the messages the base raises.
RepositorioInventarianteXML::RepositorioInventarianteXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioRegistroXML(std::move(raiz), {"Dividas", TipoCache::Inventariante,
                                               "Repositório XML - Erro recuperando cache local de Inventariante!",
                                               "Repositório XML - Salvar Inventariante antes de Recuperar Inventariante",
                                               "Repositório XML - Erro salvando Inventariante"})
{
}
