/*
 * Configures the generic list repository for the abroad rural receipts-and-expenses rows. The
 * class adds only this constructor, so all behaviour comes from RepositorioListaXML and the
 * settings passed here.
 */
#include "store/rural/RepositorioReceitasDespesasExteriorARXML.h"

#include "store/comum/TipoCache.h"
#include "store/rural/FabricaAtividadeRural.h"

// The parent section is looked up through FabricaAtividadeRural::SecaoExterior, and the plural and
// singular labels are the same text.
RepositorioReceitasDespesasExteriorARXML::RepositorioReceitasDespesasExteriorARXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioListaXML(std::move(raiz),
                          {.container = "RDsAR",
                           .ancora = "DividasAR",
                           .tipoCache = TipoCache::ReceitasDespesasExteriorAR,
                           .plural = "Receitas e Despesas Rurais Exterior",
                           .singular = "Receitas e Despesas Rurais Exterior",
                           .pai = FabricaAtividadeRural::SecaoExterior,
                           .erroIncluir = "Repositório XML - Erro ao incluir Receitas e Despesas Rurais Exterior no repositório"})
{
}
