/*
 * Binds the generic single-record repository to the taxpayer factory, giving it the anchor
 * element, the cache kind and the error texts.
 */
#include "store/identificacao/RepositorioContribuinteXML.h"

#include "store/comum/TipoCache.h"

// IdDeclaracao is the sibling that the record's element follows, TipoCache::Contribuinte keys its
// cache, and the three texts are the messages the base raises.
RepositorioContribuinteXML::RepositorioContribuinteXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioRegistroXML(std::move(raiz), {"IdDeclaracao", TipoCache::Contribuinte,
                                               "Repositório XML - Erro recuperando cache local de Contribuinte",
                                               "Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte",
                                               "Repositório XML - Erro salvando Contribuinte"})
{
}
