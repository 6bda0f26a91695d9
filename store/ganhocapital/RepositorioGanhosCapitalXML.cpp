/*
 * Serves three asset lists and the totals from the capital-gains document of the open declaration.
 * Each list is a Lista record holding its container and anchor, the cache type the root tracks,
 * its messages, element name and reader and writer. Reads load a cache from its container only
 * when Corrente says it is out of date. Incluir writes to both the tree and the cache and flags
 * the list. GravarContainer rebuilds flagged lists, called from GravarAlteracoes, SalvarLista or
 * the destructor. Saving, deleting and reloading need the declaration already open; reads open it
 * themselves.
 */
#include "store/ganhocapital/RepositorioGanhosCapitalXML.h"

#include <string>

#include "model/comum/TArqTools.h"
#include "model/erros/Excecoes.h"
#include "model/util/TLog.h"
#include "store/comum/RecarregarDocumento.h"
#include "store/comum/RelancarErro.h"
#include "store/comum/TipoCache.h"
#include "store/ganhocapital/FabricaBemImovelGanhoCapital.h"
#include "store/ganhocapital/FabricaBemMovelGanhoCapital.h"
#include "store/ganhocapital/FabricaBemParticipacaoSocietariaGanhoCapital.h"
#include "store/ganhocapital/FabricaTransportesGanhoCapital.h"
#include "store/xml/NoXML.h"

namespace {

const char* const kRaiz = "GanhosCapital";
// Totals element; both totals methods prepend it when missing, so once created it is the root's
// first child.
const char* const kTransportes = "TransportesVolo";

std::string Mensagem(const std::string& texto)
{
    return "Repositório XML - " + texto;
}

// The list mapper of one asset class, over the base class the caches hold.
template <typename Fabrica>
std::vector<std::unique_ptr<BemGanhoCapital>> LerLista(const pugi::xml_node& container)
{
    // Moves each asset read by the class's collection mapper into a list of base pointers, the
    // type that Lista::ler returns and the cache loads.
    std::vector<std::unique_ptr<BemGanhoCapital>> bens;
    for (auto& bem : FabricaColecaoXML<Fabrica>::Ler(container)) bens.push_back(std::move(bem));
    return bens;
}

// An asset of another class is written without attributes (a list holds only its own class).
template <typename Fabrica>
void GravarItem(const BemGanhoCapital& bem, pugi::xml_node elemento)
{
    // dynamic_cast gives null for an asset of another class, and each Fabrica::Gravar returns at
    // once on null.
    Fabrica::Gravar(dynamic_cast<const typename Fabrica::Entidade*>(&bem), elemento);
}

}  // namespace

// The anchors chain the lists: BensImoveis has none, BensMoveis follows BensImoveis and
// BensParticipacao follows BensMoveis, the order in which Raiz creates them. Every cache starts
// empty, without an owner and unchanged.
RepositorioGanhosCapitalXML::RepositorioGanhosCapitalXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : raiz_(std::move(raiz)),
      imoveis_{"BensImoveis", nullptr, TipoCache::GanhosCapitalImoveis, "Bens Imóveis", "Bem Imóvel", "Bem",
               &LerLista<FabricaBemImovelGanhoCapital>, &GravarItem<FabricaBemImovelGanhoCapital>, {}, {}, false},
      moveis_{"BensMoveis", "BensImoveis", TipoCache::GanhosCapitalMoveis, "Bens Móveis", "Bem Móvel", "Bem",
              &LerLista<FabricaBemMovelGanhoCapital>, &GravarItem<FabricaBemMovelGanhoCapital>, {}, {}, false},
      participacoes_{"BensParticipacao", "BensMoveis", TipoCache::GanhosCapitalParticipacoes,
                     "Bens Participações Societária", "Bem Participação Societária", "PS",
                     &LerLista<FabricaBemParticipacaoSocietariaGanhoCapital>,
                     &GravarItem<FabricaBemParticipacaoSocietariaGanhoCapital>, {}, {}, false}
{
    // raiz_ is held by shared_ptr, so it outlives this object and the destructor can still
    // unregister through it.
    raiz_->RegistrarCache(this);
}

RepositorioGanhosCapitalXML::~RepositorioGanhosCapitalXML()
{
    // Unregisters before the final saves; only lists that are changed and still current for the
    // open declaration are saved.
    raiz_->RemoverCache(this);
    const IdDeclaracaoPtr aberta = raiz_->GetIdDeclaracaoAberta();
    for (Lista* lista : {&imoveis_, &moveis_, &participacoes_}) {
        if (!lista->alterada || !Corrente(aberta, *lista)) continue;
        try {
            SalvarLista(aberta, *lista);
        } catch (const std::exception& e) {
            TLog::Gravar(Mensagem("Erro salvando ") + lista->plural + ": " + e.what());
        }
    }
}

// ---- the caches

bool RepositorioGanhosCapitalXML::Corrente(const IdDeclaracaoPtr& id, const Lista& lista) const
{
    // The list is current only when id is non-null and open, the list was loaded for that
    // declaration, and the root still records that declaration for this cache type. The last check
    // notices a root record reset by GarantirCache or EsquecerListas.
    if (!id || !raiz_->EhDeclaracaoAberta(id) || !lista.dono || !lista.dono->MesmaDeclaracao(*id)) return false;
    const IdDeclaracaoPtr dono = raiz_->GetIdDeclaracaoCache(lista.tipoCache);
    return dono && dono->MesmaDeclaracao(*id);
}

void RepositorioGanhosCapitalXML::GarantirCache(const IdDeclaracaoPtr& id, Lista& lista)
{
    try {
        if (!raiz_->EhDeclaracaoAberta(id)) raiz_->AbrirDeclaracao(id);
        CarregarCache(lista);
    } catch (...) {
        // On any failure both the list and the root's record are cleared, so Corrente reads false
        // and the next call loads again.
        LimparCache(lista);
        raiz_->SetIdDeclaracaoCache(nullptr, lista.tipoCache);
        RelancarErroRepositorio(Mensagem("Erro recuperando cache local de Ganhos de Capital"));
    }
}

void RepositorioGanhosCapitalXML::CarregarCache(Lista& lista)
{
    try {
        const pugi::xml_node container = LocalizarContainer(lista);
        // The root's record is set before reading. If lista.ler fails, dono is not updated, and
        // GarantirCache clears both.
        raiz_->SetIdDeclaracaoCache(raiz_->GetIdDeclaracaoAberta(), lista.tipoCache);
        lista.cache.Carregar(lista.ler(container));
        lista.dono = raiz_->GetIdDeclaracaoAberta();
        lista.alterada = false;
    } catch (...) {
        RelancarErroRepositorio(Mensagem("Erro carregando cache local de Ganhos de Capital"));
    }
}

void RepositorioGanhosCapitalXML::LimparCache(Lista& lista)
{
    // Drops items and owner but leaves alterada and the root's record as they are.
    lista.cache.Limpar();
    lista.dono.reset();
}

void RepositorioGanhosCapitalXML::EsquecerListas()
{
    // Clears every cache and its root record, so the next read of any list reloads it.
    for (Lista* lista : {&moveis_, &imoveis_, &participacoes_}) {
        LimparCache(*lista);
        raiz_->SetIdDeclaracaoCache(nullptr, lista->tipoCache);
    }
}

// ---- the document

pugi::xml_node RepositorioGanhosCapitalXML::Raiz()
{
    DocumentoXML& documento = raiz_->GetDocumentoGanhosCapital();
    // A document without a root gets GanhosCapital with the three empty containers in anchor
    // order; TransportesVolo comes later from the totals methods.
    if (!documento.Raiz()) {
        documento.Novo(kRaiz);
        for (const Lista* lista : {&imoveis_, &moveis_, &participacoes_}) documento.Raiz().append_child(lista->container);
    }
    return documento.Raiz();
}

pugi::xml_node RepositorioGanhosCapitalXML::LocalizarContainer(const Lista& lista)
{
    pugi::xml_node raiz = Raiz();
    const pugi::xml_node container = NoXML::Filho(raiz, lista.container);
    if (container) return container;
    // A missing container is created through NoXML::CriarApos with its anchor, or prepended for
    // BensImoveis, which has no anchor.
    return lista.ancora ? NoXML::CriarApos(raiz, lista.container, lista.ancora) : raiz.prepend_child(lista.container);
}

void RepositorioGanhosCapitalXML::GravarContainer(const Lista& lista)
{
    const pugi::xml_node antigo = LocalizarContainer(lista);
    pugi::xml_node raiz = antigo.parent();
    // The new container takes the old one's place and is filled from the cache's Mestre items. The
    // old container is removed only after every item is written, so a failure leaves it as it was.
    pugi::xml_node novo = raiz.insert_child_before(lista.container, antigo);
    try {
        for (const auto& bem : lista.cache.Mestre()) lista.gravar(*bem, novo.append_child(lista.elemento));
    } catch (...) {
        raiz.remove_child(novo);
        throw;
    }
    raiz.remove_child(antigo);
}

void RepositorioGanhosCapitalXML::ExigirAberta(const IdDeclaracaoPtr& id, const char* mensagem) const
{
    if (!raiz_->EhDeclaracaoAberta(id)) throw ERepositorioXMLError(mensagem);
}

void RepositorioGanhosCapitalXML::GravarAlteracoes(const IdDeclaracao& documentos)
{
    for (Lista* lista : {&imoveis_, &moveis_, &participacoes_}) {
        // Only changed lists loaded for this declaration are rebuilt. This checks dono alone, not
        // Corrente, and only marks the document changed without calling
        // SalvarDocumentoGanhosCapital.
        if (!lista->alterada || !lista->dono || !lista->dono->MesmaDeclaracao(documentos)) continue;
        GravarContainer(*lista);
        raiz_->GetDocumentoGanhosCapital().MarcarAlterado();
        lista->alterada = false;
    }
}

void RepositorioGanhosCapitalXML::Descartar(const IdDeclaracao& excluida)
{
    for (Lista* lista : {&imoveis_, &moveis_, &participacoes_}) {
        // Lists of the excluded declaration lose their owner and pending flag, so neither
        // GravarAlteracoes nor the destructor writes them, and the next read reloads them.
        if (!lista->dono || !lista->dono->MesmaDeclaracao(excluida)) continue;
        lista->dono.reset();
        lista->alterada = false;
    }
}

// ---- the lists

std::shared_ptr<IIteratorGanhoCapital> RepositorioGanhosCapitalXML::Recuperar(const IdDeclaracaoPtr& id, Lista& lista)
{
    if (!Corrente(id, lista)) GarantirCache(id, lista);
    return lista.cache.Iterador();
}

void RepositorioGanhosCapitalXML::Incluir(const IdDeclaracaoPtr& id, Lista& lista, std::unique_ptr<BemGanhoCapital> bem)
{
    try {
        if (!Corrente(id, lista)) GarantirCache(id, lista);
        if (!bem) throw ERepositorioXMLError(Mensagem("Erro ao Incluir ") + lista.singular + " no repositório");
        // The element is appended and the document marked changed before the asset moves into the
        // cache, since bem is empty after the move.
        lista.gravar(*bem, LocalizarContainer(lista).append_child(lista.elemento));
        raiz_->GetDocumentoGanhosCapital().MarcarAlterado();
        lista.cache.Incluir(std::move(bem));
        // alterada makes GravarAlteracoes and the destructor rebuild the container from the cache.
        lista.alterada = true;
    } catch (...) {
        RelancarErroRepositorio(Mensagem("Erro ao Incluir ") + lista.singular + " no repositório");
    }
}

void RepositorioGanhosCapitalXML::SalvarLista(const IdDeclaracaoPtr& id, Lista& lista)
{
    // This error is thrown before the try, so it reaches the caller as ERepositorioXMLError as
    // built.
    if (!Corrente(id, lista))
        throw ERepositorioXMLError(Mensagem("Salvar ") + lista.plural + " antes de Recuperar " + lista.plural);
    try {
        // alterada is cleared only if both the rebuild and the save succeed.
        GravarContainer(lista);
        raiz_->SalvarDocumentoGanhosCapital();
        lista.alterada = false;
    } catch (...) {
        RelancarErroRepositorio(Mensagem("Erro salvando ") + lista.plural);
    }
}

std::shared_ptr<IIteratorGanhoCapital> RepositorioGanhosCapitalXML::RecuperarBensImoveis(const IdDeclaracaoPtr& id)
{
    return Recuperar(id, imoveis_);
}

void RepositorioGanhosCapitalXML::IncluirBemImovel(const IdDeclaracaoPtr& id, std::unique_ptr<BemImovelGanhoCapital> bem)
{
    Incluir(id, imoveis_, std::move(bem));
}

void RepositorioGanhosCapitalXML::SalvarBensImoveis(const IdDeclaracaoPtr& id) { SalvarLista(id, imoveis_); }

std::shared_ptr<IIteratorGanhoCapital> RepositorioGanhosCapitalXML::RecuperarBensMoveis(const IdDeclaracaoPtr& id)
{
    return Recuperar(id, moveis_);
}

void RepositorioGanhosCapitalXML::IncluirBemMovel(const IdDeclaracaoPtr& id, std::unique_ptr<BemMovelGanhoCapital> bem)
{
    Incluir(id, moveis_, std::move(bem));
}

void RepositorioGanhosCapitalXML::SalvarBensMoveis(const IdDeclaracaoPtr& id) { SalvarLista(id, moveis_); }

std::shared_ptr<IIteratorGanhoCapital> RepositorioGanhosCapitalXML::RecuperarBensParticipacao(const IdDeclaracaoPtr& id)
{
    return Recuperar(id, participacoes_);
}

void RepositorioGanhosCapitalXML::IncluirBemParticipacao(const IdDeclaracaoPtr& id,
                                                         std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
{
    Incluir(id, participacoes_, std::move(bem));
}

void RepositorioGanhosCapitalXML::SalvarBensParticipacao(const IdDeclaracaoPtr& id) { SalvarLista(id, participacoes_); }

bool RepositorioGanhosCapitalXML::PossuiBens(const IdDeclaracaoPtr& id)
{
    // || stops at the first list with items, so later lists load only when needed; for example,
    // one real-estate asset means neither BensMoveis nor BensParticipacao is read.
    return RecuperarBensImoveis(id)->Quantidade() > 0 || RecuperarBensMoveis(id)->Quantidade() > 0 ||
           RecuperarBensParticipacao(id)->Quantidade() > 0;
}

// ---- the totals and the whole statement

TransportesGanhoCapital RepositorioGanhosCapitalXML::RecuperarTransportes(const IdDeclaracaoPtr& id)
{
    try {
        raiz_->AbrirDeclaracao(id);
        pugi::xml_node raiz = Raiz();
        const pugi::xml_node transportes = NoXML::Filho(raiz, kTransportes);
        if (transportes) return *FabricaTransportesGanhoCapital::Ler(transportes);
        // A missing totals element is prepended empty, without marking the document changed, and
        // defaults are returned.
        raiz.prepend_child(kTransportes);
        return TransportesGanhoCapital();
    } catch (...) {
        RelancarErroRepositorio(Mensagem("Erro recuperando Transportes Ganho de Capital"));
    }
}

void RepositorioGanhosCapitalXML::SalvarTransportes(const IdDeclaracaoPtr& id, const TransportesGanhoCapital& transportes)
{
    // Requires an open declaration but no prior read. The new element goes before the old one, or
    // first in the root, and the old one is removed after the new one is written.
    ExigirAberta(id, "Repositório XML - Atualizar Transportes Ganho de Capital antes de Recuperar Transportes Ganho de Capital");
    try {
        pugi::xml_node raiz = Raiz();
        const pugi::xml_node antigo = NoXML::Filho(raiz, kTransportes);
        const pugi::xml_node novo = antigo ? raiz.insert_child_before(kTransportes, antigo) : raiz.prepend_child(kTransportes);
        FabricaTransportesGanhoCapital::Gravar(&transportes, novo);
        if (antigo) raiz.remove_child(antigo);
        raiz_->SalvarDocumentoGanhosCapital();
    } catch (...) {
        RelancarErroRepositorio(Mensagem("Erro salvando Transportes Ganho de Capital"));
    }
}

void RepositorioGanhosCapitalXML::Salvar(const IdDeclaracaoPtr& id)
{
    ExigirAberta(id, "Repositório XML - Salvar Transportes Ganho de Capital antes de Recuperar Transportes Ganho de Capital");
    // Changed lists are not rebuilt here; that is left to GravarAlteracoes or SalvarLista.
    raiz_->SalvarDocumentoGanhosCapital();
}

void RepositorioGanhosCapitalXML::ExcluirRepositorio(const IdDeclaracaoPtr& id)
{
    ExigirAberta(id, "Repositório XML - Excluir Repositório Ganhos de Capital antes de Recuperar Repositório");
    // After emptying, Raiz rebuilds the root with three empty containers and every cache is
    // forgotten; nothing is saved here.
    raiz_->GetDocumentoGanhosCapital().Esvaziar();
    Raiz();
    EsquecerListas();
}

void RepositorioGanhosCapitalXML::Recarregar(const IdDeclaracaoPtr& id)
{
    ExigirAberta(id, "Repositório XML - Recarregar Ganhos de Capital antes de Recuperar Ganhos de Capital");
    // Reloads the document from the declaration's file, then forgets the caches and clears every
    // alterada, so changes not yet saved are dropped.
    RecarregarDocumento(raiz_->GetDocumentoGanhosCapital(), TArqTools::LocalizarArquivoGanhosCapital(*id),
                        "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital não pode ser aberto!");
    EsquecerListas();
    for (Lista* lista : {&imoveis_, &moveis_, &participacoes_}) lista->alterada = false;
}
