/*
 * Keeps the titular's and the dependants' RendsPJ lists over the same root and sends each call to
 * one of them by its tipo argument. Both lists reach their container through RendsPJ, which
 * creates the element with both child lists on first use. Descricao gives both the same parent
 * lookup, error texts and flags.
 */
#include "store/rendpj/RepositorioRendPJXML.h"

#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "store/comum/TipoCache.h"

namespace {

constexpr const char* kRendsPJ = "RendsPJ";

// RendsPJ, created with its two empty lists right after Contribuinte when the document lacks it.
pugi::xml_node RendsPJ(IRepositorioKIRUXML& raiz)
{
    // With no document root, the null node is handed back to the lists as it is.
    const pugi::xml_node documento = raiz.GetDocumentoDeclaracao().Raiz();
    if (!documento) return documento;
    pugi::xml_node rends = NoXML::Filho(documento, kRendsPJ);
    if (!rends) {
        // Both lists are created together, so either repository list finds its container whichever
        // is asked for first.
        rends = NoXML::CriarApos(documento, kRendsPJ, "Contribuinte");
        rends.append_child("Titular");
        rends.append_child("Dependente");
    }
    return rends;
}

// The two lists differ only in container, anchor, cache kind and labels; everything else comes
// from here.
DescricaoListaXML Descricao(const char* container, const char* ancora, int tipoCache, const char* plural, const char* singular)
{
    return {.container = container,
            .ancora = ancora,
            .tipoCache = tipoCache,
            .plural = plural,
            .singular = singular,
            .pai = RendsPJ,
            .erroExcluirAntes = "Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa",
            .erroSalvarAntes = "Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa",
            .somenteAoSalvar = true,
            .sobDemanda = true};
}

}  // namespace

// Dependente is anchored after Titular, which has no anchor, keeping the order RendsPJ was created
// with. Both share the RendPJ cache kind.
RepositorioRendPJXML::RepositorioRendPJXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : titular_(raiz, Descricao("Titular", "", TipoCache::RendPJ, "Rendimentos PJ Titular", "Rendimento PJ Titular")),
      dependentes_(raiz, Descricao("Dependente", "Titular", TipoCache::RendPJ, "Rendimentos PJ Dependente", "Rendimento PJ Dependente"))
{
}

RepositorioRendPJXML::ListaRendPJ& RepositorioRendPJXML::Lista(int tipo)
{
    if (tipo == Titular) return titular_;
    if (tipo == Dependentes) return dependentes_;
    // Any tipo other than the two constants throws before any list is touched.
    throw EIndiceInvalido("Tipo de lista inválido");
}

std::shared_ptr<IIteratorRendPJ> RepositorioRendPJXML::Recuperar(const IdDeclaracaoPtr& id, int tipo)
{
    // Entries come back in their document order.
    return Lista(tipo).Recuperar(id, Ordem::Documento);
}

void RepositorioRendPJXML::Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, int tipo)
{
    Lista(tipo).Incluir(id, std::move(rend));
}

void RepositorioRendPJXML::Excluir(const IdDeclaracaoPtr& id, RendPJ* rend, int tipo)
{
    Lista(tipo).Excluir(id, rend);
}

void RepositorioRendPJXML::Salvar(const IdDeclaracaoPtr& id, int tipo)
{
    // Only the chosen list is saved; the other keeps its pending changes.
    Lista(tipo).Salvar(id);
}
