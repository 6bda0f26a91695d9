/*
 * Sets up the shared single-record repository for exempt income and links each record it prepares
 * to the three registries held here.
 */
#include "store/rendisentos/RepositorioRendIsentosNaoTributaveisXML.h"

#include "store/comum/TipoCache.h"

// Anchor RendsPF and the cache kind, then the failed-read, save-before-read and failed-save texts.
RepositorioRendIsentosNaoTributaveisXML::RepositorioRendIsentosNaoTributaveisXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioRegistroXML(
          std::move(raiz),
          {"RendsPF", TipoCache::RendIsentosNaoTributaveis,
           "Repositório XML - Erro recuperando cache local de Rendimentos Isentos e Não Tributáveis",
           "Repositório XML - Salvar Rendimentos Isentos e não Tributáveis antes de Recuperar Rendimentos Isentos e não "
           "Tributáveis",
           "Repositório XML - Erro salvando Rendimentos Isentos e não Tributáveis"})
{
}

// Passes the pointers as they are now; one whose setter has not run is null.
void RepositorioRendIsentosNaoTributaveisXML::Preparar(RendIsentosNaoTributaveis& rend)
{
    rend.SetCadastroResultadoAR(resultadoAR_);
    rend.SetCadastroGanhosCapital(ganhosCapital_);
    rend.SetCadastroVariacaoCambial(variacaoCambial_);
}
