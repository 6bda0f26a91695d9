/*
 * Sets up the rural debts repository with one DividasAR list per side, each anchored after BensAR
 * in its own section.
 */
#include "store/rural/RepositorioDividaARXML.h"

#include "store/comum/TipoCache.h"
#include "store/rural/FabricaAtividadeRural.h"

// The descriptions are positional. After the section lookup, both sides pass the same values:
// three nulls, false, two nulls and a final true. They differ only in cache kind, labels and
// lookup.
RepositorioDividaARXML::RepositorioDividaARXML(const std::shared_ptr<IRepositorioKIRUXML>& raiz)
    : RepositorioListaDuplaXML(raiz,
                               {"DividasAR", "BensAR", TipoCache::DividasAR, "Dividas Rurais Brasil", "Divida Rural Brasil",
                                DocumentoKIRU::Declaracao, FabricaAtividadeRural::SecaoBrasil, nullptr, nullptr, false, nullptr, nullptr,
                                true},
                               {"DividasAR", "BensAR", TipoCache::DividasExteriorAR, "Dividas Rurais Exterior",
                                "Divida Rural Exterior", DocumentoKIRU::Declaracao, FabricaAtividadeRural::SecaoExterior, nullptr, nullptr,
                                false, nullptr, nullptr, true})
{
}
