/*
 * Sets up the rural assets repository with one BensAR list per side, each anchored after
 * RebanhosAR in its own section.
 */
#include "store/rural/RepositorioBensARXML.h"

#include "store/comum/TipoCache.h"
#include "store/rural/FabricaAtividadeRural.h"

// The two descriptions differ only in cache kind, labels and section lookup; SecaoExterior also
// ensures the Brazil section exists.
RepositorioBensARXML::RepositorioBensARXML(const std::shared_ptr<IRepositorioKIRUXML>& raiz)
    : RepositorioListaDuplaXML(raiz,
                               {"BensAR", "RebanhosAR", TipoCache::BensAR, "Bens Rurais Brasil", "Bem Rural Brasil",
                                DocumentoKIRU::Declaracao, FabricaAtividadeRural::SecaoBrasil},
                               {"BensAR", "RebanhosAR", TipoCache::BensExteriorAR, "Bens Rurais Exterior", "Bem Rural Exterior",
                                DocumentoKIRU::Declaracao, FabricaAtividadeRural::SecaoExterior})
{
}
