/*
 * Keeps one detail list of the open declaration in a cache at a time, each list in
 * RendEspecificacao::Listas with its own cache kind. GarantirLista loads a list on first use and
 * again whenever the declaration or the list changes. Incluir writes the new line straight into
 * the document, while Excluir and Atualizar only mark the cache modified until GravarLista
 * rewrites the element. As a registered sheet cache, the root calls GravarAlteracoes to push
 * pending changes into the documents and Descartar when a declaration is deleted.
 */
#include "store/rendespecificacao/RepositorioRendEspecificacaoXML.h"

#include "model/erros/Excecoes.h"
#include "model/util/TLog.h"
#include "store/comum/RelancarErro.h"
#include "store/comum/TipoCache.h"
#include "store/rendespecificacao/FabricaColecaoRendEspecificacoes.h"
#include "store/xml/NoXML.h"

namespace {

constexpr const char* kAncora = "RendTribExclusiva";

std::string Mensagem(const std::string& texto)
{
    return "Repositório XML - " + texto;
}

}  // namespace

RepositorioRendEspecificacaoXML::RepositorioRendEspecificacaoXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : raiz_(std::move(raiz))
{
    // From here until RemoverCache the root may call back into this object.
    raiz_->RegistrarCache(this);
}

RepositorioRendEspecificacaoXML::~RepositorioRendEspecificacaoXML()
{
    // Unregistered first, so the root makes no callback into an object being destroyed.
    raiz_->RemoverCache(this);
    try {
        // Writes only while the loaded documents are still those of the cached declaration;
        // otherwise this list would land in another declaration's document. Errors are logged
        // rather than thrown because this runs in a destructor.
        if (modificado_ && dono_ && raiz_->DocumentosSaoDe(*dono_)) {
            GravarLista();
            raiz_->SalvarDocumentoDeclaracao();
        }
    } catch (const std::exception& e) {
        TLog::Gravar(Mensagem("Erro salvando RendEspecificacoes: ") + e.what());
    }
}

int RepositorioRendEspecificacaoXML::TipoCacheDaLista(const std::string& lista)
{
    for (size_t i = 0; i < RendEspecificacao::Listas.size(); ++i)
        if (lista == RendEspecificacao::Listas[i]) return TipoCache::RendEspecificacao1 + static_cast<int>(i);
    return -1;
}

std::shared_ptr<IIteratorRendEspecificacoes> RepositorioRendEspecificacaoXML::Recuperar(const IdDeclaracaoPtr& id,
                                                                                         const std::string& lista)
{
    GarantirLista(id, lista);
    return cache_.Iterador();
}

void RepositorioRendEspecificacaoXML::Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendEspecificacao> linha,
                                              const std::string& lista)
{
    try {
        // A null line is refused before anything is loaded or written.
        if (!linha) throw EIndiceInvalido("Linha inexistente");
        GarantirLista(id, lista);
        // The line goes into the document element at once and the document is marked changed. The
        // cache takes the line only after the document write succeeds.
        FabricaRendEspecificacao::Gravar(linha.get(), ElementoLista(lista).append_child(FabricaRendEspecificacao::Elemento));
        raiz_->GetDocumentoDeclaracao().MarcarAlterado();
        cache_.Incluir(std::move(linha));
        modificado_ = true;
    } catch (...) {
        RelancarErroRepositorio(Mensagem("Erro ao Incluir RendEspecificacao no repositório"));
    }
}

void RepositorioRendEspecificacaoXML::Excluir(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista)
{
    Exigir(id, lista, "Excluir");
    // Removed from the cache only; its element leaves the document at the next GravarLista.
    cache_.Excluir(linha);
    modificado_ = true;
}

void RepositorioRendEspecificacaoXML::Atualizar(const IdDeclaracaoPtr& id, RendEspecificacao*, const std::string& lista)
{
    Exigir(id, lista, "Atualizar");
    // The caller edits the line in place, so only the modified mark is needed.
    modificado_ = true;
}

void RepositorioRendEspecificacaoXML::Salvar(const IdDeclaracaoPtr& id, const std::string& lista)
{
    Exigir(id, lista, "Salvar");
    try {
        GravarLista();
        raiz_->SalvarDocumentoDeclaracao();
        // Cleared only after the document save succeeds; a failed save keeps the mark for
        // GravarAlteracoes or the destructor.
        modificado_ = false;
    } catch (...) {
        RelancarErroRepositorio(Mensagem("Erro salvando RendEspecificacoes"));
    }
}

// The declaration is open, the owner of the list's kind names it and the cache holds that list.
bool RepositorioRendEspecificacaoXML::EhAtual(const IdDeclaracaoPtr& id, const std::string& lista) const
{
    const int tipo = TipoCacheDaLista(lista);
    // An unknown name is rejected, and comparing with listaAtual_ makes a switch to another list
    // of the same declaration reload.
    if (tipo < 0 || lista != listaAtual_ || !raiz_->EhDeclaracaoAberta(id)) return false;
    const IdDeclaracaoPtr dono = raiz_->GetIdDeclaracaoCache(tipo);
    // The root's owner must still name this declaration; a failed load clears it with
    // SetIdDeclaracaoCache(nullptr).
    return dono && dono->MesmaDeclaracao(*id);
}

void RepositorioRendEspecificacaoXML::Exigir(const IdDeclaracaoPtr& id, const std::string& lista, const char* operacao) const
{
    if (!EhAtual(id, lista))
        throw ERepositorioXMLError(Mensagem(std::string(operacao) + " RendEspecificacoes antes de Recuperar RendEspecificacoes"));
}

void RepositorioRendEspecificacaoXML::GarantirLista(const IdDeclaracaoPtr& id, const std::string& lista)
{
    if (EhAtual(id, lista)) return;
    try {
        if (TipoCacheDaLista(lista) < 0) throw EIndiceInvalido("Lista de especificação inexistente: " + lista);
        // Opening another declaration first writes this cache's changes into its own documents.
        if (!raiz_->EhDeclaracaoAberta(id)) raiz_->AbrirDeclaracao(id);
        CarregarLista(lista);
    } catch (...) {
        LimparCache();
        const int tipo = TipoCacheDaLista(lista);
        // The owner is cleared only for a known list name, since an unknown one has no cache kind.
        if (tipo >= 0) raiz_->SetIdDeclaracaoCache(nullptr, tipo);
        RelancarErroRepositorio(Mensagem("Erro recuperando cache local de RendEspecificacoes"));
    }
}

void RepositorioRendEspecificacaoXML::CarregarLista(const std::string& lista)
{
    const IdDeclaracaoPtr aberta = raiz_->GetIdDeclaracaoAberta();
    // The owner and list name are recorded before reading, but dono_ is set only after success. A
    // failed load leaves dono_ empty, so the destructor writes nothing.
    raiz_->SetIdDeclaracaoCache(aberta, TipoCacheDaLista(lista));
    listaAtual_ = lista;
    try {
        const pugi::xml_node elemento = ElementoLista(lista);
        cache_.Carregar(FabricaColecaoRendEspecificacoes::Ler(elemento));
        // The last order number is kept apart from the lines, read from the element's
        // ultimoNroOrdem.
        cache_.Iterador()->SetUltimoNroOrdem(FabricaColecaoRendEspecificacoes::LerUltimoNroOrdem(elemento));
        dono_ = aberta;
    } catch (...) {
        RelancarErroRepositorio(Mensagem("Erro carregando cache local de RendEspecificacoes"));
    }
}

void RepositorioRendEspecificacaoXML::LimparCache()
{
    cache_.Limpar();
    // The order number is zeroed too, so the next list does not inherit the previous one's
    // numbering.
    cache_.Iterador()->SetUltimoNroOrdem(0);
    dono_.reset();
    listaAtual_.clear();
    modificado_ = false;
}

pugi::xml_node RepositorioRendEspecificacaoXML::Raiz() const
{
    const pugi::xml_node raiz = raiz_->GetDocumentoDeclaracao().Raiz();
    if (!raiz) throw ERepositorioXMLError(Mensagem("Documento sem elemento raiz: RendEspecificacoes"));
    return raiz;
}

// The lists the document lacks are created empty, in the order of Listas, each right after the
// list before it (the first after RendTribExclusiva), or appended; lists already present are
// kept, never doubled.
pugi::xml_node RepositorioRendEspecificacaoXML::ElementoLista(const std::string& lista) const
{
    pugi::xml_node raiz = Raiz();
    // A list already present is returned at once and no other list is created.
    if (const pugi::xml_node elemento = NoXML::Filho(raiz, lista)) return elemento;
    pugi::xml_node anterior = NoXML::Filho(raiz, kAncora);
    for (const char* nome : RendEspecificacao::Listas) {
        pugi::xml_node elemento = NoXML::Filho(raiz, nome);
        // Suppose only the second list exists. The first is then created after RendTribExclusiva,
        // the second stays where it is, and the third goes after the second. Without the anchor,
        // the first is appended at the end.
        if (!elemento) elemento = anterior ? raiz.insert_child_after(nome, anterior) : raiz.append_child(nome);
        anterior = elemento;
    }
    return NoXML::Filho(raiz, lista);
}

// Replaces the cached list's element by one written from the cache.
void RepositorioRendEspecificacaoXML::GravarLista()
{
    const pugi::xml_node antigo = ElementoLista(listaAtual_);
    if (!antigo) throw ERepositorioXMLError(Mensagem("Erro salvando RendEspecificacoes"));
    // No anchor is given: ElementoLista has just ensured the element exists. The order number is
    // written before the lines.
    NoXML::Regravar(Raiz(), antigo, listaAtual_.c_str(), "", [&](pugi::xml_node novo) {
        FabricaColecaoRendEspecificacoes::GravarUltimoNroOrdem(cache_.Iterador()->GetUltimoNroOrdem(), novo);
        FabricaColecaoRendEspecificacoes::Gravar(cache_.Mestre(), novo);
    });
}

void RepositorioRendEspecificacaoXML::GravarAlteracoes(const IdDeclaracao& documentos)
{
    // Marks the document changed instead of saving it, leaving the file write to the root that
    // called.
    if (!modificado_ || !dono_ || !dono_->MesmaDeclaracao(documentos)) return;
    GravarLista();
    raiz_->GetDocumentoDeclaracao().MarcarAlterado();
    modificado_ = false;
}

void RepositorioRendEspecificacaoXML::Descartar(const IdDeclaracao& excluida)
{
    // The lines stay in the cache, but with dono_ empty and modificado_ false, neither the
    // destructor nor GravarAlteracoes writes them into the documents.
    if (!dono_ || !dono_->MesmaDeclaracao(excluida)) return;
    dono_.reset();
    modificado_ = false;
}
