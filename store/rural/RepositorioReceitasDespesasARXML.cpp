/*
 * Serves the twelve Brazil months from RDsAR, anchored after DividasAR, through a single list;
 * abroad rows are not handled here.
 */
#include "store/rural/RepositorioReceitasDespesasARXML.h"

#include "model/comum/Ordem.h"
#include "store/comum/TipoCache.h"
#include "store/rural/FabricaAtividadeRural.h"

RepositorioReceitasDespesasARXML::RepositorioReceitasDespesasARXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : meses_(std::move(raiz), {"RDsAR", "DividasAR", TipoCache::ReceitasDespesasAR, "Receitas e Despesas Rurais Brasil",
                               "Receita e Despesa Rural Brasil", DocumentoKIRU::Declaracao, FabricaAtividadeRural::SecaoBrasil})
{
}

std::shared_ptr<IIteratorReceitasDespesasAR> RepositorioReceitasDespesasARXML::Recuperar(const IdDeclaracaoPtr& id)
{
    // Months come back in document order.
    return meses_.Recuperar(id, Ordem::Documento);
}
