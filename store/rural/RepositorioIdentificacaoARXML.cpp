/*
 * Sets up the rural property repository with one IdsAR list per side, using designated fields so
 * every member not named keeps its default.
 */
#include "store/rural/RepositorioIdentificacaoARXML.h"

#include "store/comum/TipoCache.h"
#include "store/rural/FabricaAtividadeRural.h"

// The anchor is empty because IdsAR is the first child of a section. For each side, antes repeats
// the singular label. Only the cache kind, labels and section lookup tell the two descriptions
// apart.
RepositorioIdentificacaoARXML::RepositorioIdentificacaoARXML(const std::shared_ptr<IRepositorioKIRUXML>& raiz)
    : RepositorioListaDuplaXML(raiz,
                               {.container = "IdsAR",
                                .ancora = "",
                                .tipoCache = TipoCache::IdentificacaoAR,
                                .plural = "Identificação de Imóveis Rurais Brasil",
                                .singular = "Identificação de Imóvel Rural Brasil",
                                .pai = FabricaAtividadeRural::SecaoBrasil,
                                .antes = "Identificação de Imóvel Rural Brasil"},
                               {.container = "IdsAR",
                                .ancora = "",
                                .tipoCache = TipoCache::IdentificacaoExteriorAR,
                                .plural = "Identificação de Imóveis Rurais Exterior",
                                .singular = "Identificação de Imóvel Rural Exterior",
                                .pai = FabricaAtividadeRural::SecaoExterior,
                                .antes = "Identificação de Imóvel Rural Exterior"})
{
}
