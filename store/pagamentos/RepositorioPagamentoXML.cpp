/*
 * Binds the payments list to the root document, loaded on demand from container Pagamentos.
 */
#include "store/pagamentos/RepositorioPagamentoXML.h"

#include "store/comum/TipoCache.h"

RepositorioPagamentoXML::RepositorioPagamentoXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioListaXML(std::move(raiz), SobDemanda({"Pagamentos", "Alimentandos", TipoCache::Pagamentos, "Pagamentos", "Pagamentos"}))
{
}
