/*
 * Sets up the shared single-record repository for the exclusive-taxation record and links each
 * record it prepares to the four registries held here.
 */
#include "store/rendexclusiva/RepositorioRendTribExclusivaXML.h"

#include "store/comum/TipoCache.h"

// The descriptor gives the sibling to place the element after, the cache kind, then the texts for
// a failed read, a save before any read, and a failed save.
RepositorioRendTribExclusivaXML::RepositorioRendTribExclusivaXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioRegistroXML(
          std::move(raiz),
          {"RendimentosIsento", TipoCache::RendTribExclusiva,
           "Repositório XML - Erro recuperando cache local de Rendimentos Sujeitos à Tributação Exclusiva",
           "Repositório XML - Salvar Rendimentos Sujeitos à Tributação Exclusiva antes de Recuperar Rendimentos Sujeitos à "
           "Tributação Exclusiva",
           "Repositório XML - Erro salvando Rendimentos Sujeitos à Tributação Exclusiva"})
{
}

// Passes the pointers as they are now; each is null until its setter runs.
void RepositorioRendTribExclusivaXML::Preparar(RendTribExclusiva& rend)
{
    rend.SetCadastroRendPJ(rendPJ_);
    rend.SetCadastroRendaVariavel(rendaVariavel_);
    rend.SetCadastroGanhosCapital(ganhosCapital_);
    rend.SetCadastroVariacaoCambial(variacaoCambial_);
}
