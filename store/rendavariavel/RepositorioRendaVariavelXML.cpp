/*
 * Serves the variable-income months from a cache loaded out of the root repository's declaration
 * document. Recuperar opens the declaration through the root, loads the cache and records this
 * repository as owner of the RendaVariavel cache kind. Later calls for the same open declaration
 * return the cache unchanged. Salvar rewrites the whole RendaVariaveis container from the cache
 * and asks the root to save the declaration document.
 */
#include "store/rendavariavel/RepositorioRendaVariavelXML.h"

#include "model/erros/Excecoes.h"
#include "store/comum/RelancarErro.h"
#include "store/comum/TipoCache.h"
#include "store/rendavariavel/FabricaColecaoRendaVariavel.h"
#include "store/xml/NoXML.h"

namespace {

const char* const kContainer = "RendaVariaveis";
const char* const kAncora = "Inventariante";

// A new container with the twelve empty months.
void EscreverMesesVazios(pugi::xml_node container)
{
    // Months numbered 1 to 12, each written as a freshly constructed RendaVariavel.
    for (int numero = 1; numero <= 12; ++numero) {
        const RendaVariavel mes(numero);
        FabricaRendaVariavel::Gravar(&mes, container.append_child(FabricaRendaVariavel::Elemento));
    }
}

}  // namespace

RepositorioRendaVariavelXML::RepositorioRendaVariavelXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : raiz_(std::move(raiz))
{
}

bool RepositorioRendaVariavelXML::DetemCache(const IdDeclaracaoPtr& id) const
{
    // Both checks are needed: the owner key could still name a declaration that is no longer open.
    if (!raiz_->EhDeclaracaoAberta(id)) return false;
    const IdDeclaracaoPtr dono = raiz_->GetIdDeclaracaoCache(TipoCache::RendaVariavel);
    return dono && dono->MesmaDeclaracao(*id);
}

std::shared_ptr<ColecaoRendaVariavel> RepositorioRendaVariavelXML::Recuperar(const IdDeclaracaoPtr& id)
{
    // Returned without reloading, so edits made in the cache since the last Salvar are kept.
    if (DetemCache(id)) return cache_.Iterador();
    try {
        raiz_->AbrirDeclaracao(id);
        CarregarCache();
    } catch (...) {
        // On failure the cache is emptied and its owner cleared, so the next Recuperar loads again
        // instead of handing out a partial cache.
        LimparCache();
        raiz_->SetIdDeclaracaoCache(nullptr, TipoCache::RendaVariavel);
        RelancarErroRepositorio("Repositório XML - Erro recuperando cache local de Renda Variável");
    }
    return cache_.Iterador();
}

pugi::xml_node RepositorioRendaVariavelXML::Raiz() const
{
    const pugi::xml_node raiz = raiz_->GetDocumentoDeclaracao().Raiz();
    if (!raiz) throw ERepositorioXMLError("Repositório XML - Documento sem elemento raiz: RendaVariaveis");
    return raiz;
}

void RepositorioRendaVariavelXML::LimparCache()
{
    cache_.Limpar();
}

void RepositorioRendaVariavelXML::CarregarCache()
{
    LimparCache();
    // The owner is set before loading; when loading fails, Recuperar clears it again.
    raiz_->SetIdDeclaracaoCache(raiz_->GetIdDeclaracaoAberta(), TipoCache::RendaVariavel);
    try {
        const pugi::xml_node raiz = Raiz();
        pugi::xml_node container = NoXML::Filho(raiz, kContainer);
        if (!container) {
            // The new container goes right after Inventariante. It changes only the document in
            // memory and reaches the file when the declaration document is next saved.
            container = NoXML::CriarApos(raiz, kContainer, kAncora);
            EscreverMesesVazios(container);
        }
        cache_.Carregar(FabricaColecaoRendaVariavel::Ler(container));
    } catch (...) {
        RelancarErroRepositorio("Repositório XML - Erro carregando cache local de Renda Variável");
    }
}

void RepositorioRendaVariavelXML::GravarContainer()
{
    const pugi::xml_node raiz = Raiz();
    // The container is rebuilt whole from cache_.Mestre(), with Inventariante given as the anchor
    // for placing it.
    NoXML::Regravar(raiz, NoXML::Filho(raiz, kContainer), kContainer, kAncora,
                    [&](pugi::xml_node novo) { FabricaColecaoRendaVariavel::Gravar(cache_.Mestre(), novo); });
}

void RepositorioRendaVariavelXML::Salvar(const IdDeclaracaoPtr& id)
{
    // Refuses unless this repository holds the cache for this open declaration, so months loaded
    // for another declaration never overwrite this document.
    if (!DetemCache(id))
        throw ERepositorioXMLError("Repositório XML - Salvar Renda Variável antes de Recuperar Renda Variável");
    try {
        GravarContainer();
        raiz_->SalvarDocumentoDeclaracao();
    } catch (...) {
        RelancarErroRepositorio("Repositório XML - Erro salvando Renda Variável");
    }
}
