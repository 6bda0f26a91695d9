/*
 * Holds one herd list per side and picks it by the exterior flag on each call; Recuperar also
 * records the side that GetTipoCache reports.
 */
#include "store/rural/RepositorioRebanhoARXML.h"

#include "model/comum/Ordem.h"
#include "store/comum/TipoCache.h"
#include "store/rural/FabricaAtividadeRural.h"

// Both sides anchor RebanhosAR after IdsAR in their own section.
RepositorioRebanhoARXML::RepositorioRebanhoARXML(const std::shared_ptr<IRepositorioKIRUXML>& raiz)
    : brasil_(raiz, {"RebanhosAR", "IdsAR", TipoCache::RebanhoAR, "Rebanhos Brasil", "Rebanho Brasil",
                     DocumentoKIRU::Declaracao, FabricaAtividadeRural::SecaoBrasil}),
      externo_(raiz, {"RebanhosAR", "IdsAR", TipoCache::RebanhoExteriorAR, "Rebanhos Exterior", "Rebanho Exterior",
                      DocumentoKIRU::Declaracao, FabricaAtividadeRural::SecaoExterior})
{
}

std::shared_ptr<IIteratorRebanhoAR> RepositorioRebanhoARXML::Recuperar(const IdDeclaracaoPtr& id, bool exterior)
{
    std::shared_ptr<IIteratorRebanhoAR> iterador = Lado(exterior).Recuperar(id, Ordem::Documento);
    // Set only after the list returns, so a Recuperar that throws leaves the previous side
    // reported.
    exterior_ = exterior;
    return iterador;
}

void RepositorioRebanhoARXML::Salvar(const IdDeclaracaoPtr& id, bool exterior)
{
    // The recorded side is left unchanged, so saving the other side does not alter GetTipoCache.
    Lado(exterior).Salvar(id);
}
