/*
 * Keeps one declaration's three XML documents (the DEC document, capital gains and exchange
 * variation) in memory, with the declaration counted as open (aberta_) and the one the loaded
 * documents belong to (documentos_) tracked apart, since the documents can stay loaded after the
 * declaration is closed. Each write goes through NaPastaDe, which runs it straight on the disk or,
 * while this repository has a kept state for that declaration in guardando_, inside that kept
 * state's NaPasta. Registered caches get their changes written into the documents before those are
 * saved, and are told to forget or discard when the documents change hands. Opening, creating,
 * deleting or keeping a declaration first asks ExigirSemGuardaPendente, which refuses while
 * another change's kept state stands on the disk. AlterarAtomicamente holds all writes back,
 * copies the documents, and restores that copy if anything fails.
 */
#include "store/raiz/RepositorioKIRUXML.h"

#include <algorithm>
#include <filesystem>

#include "model/comum/TArqTools.h"
#include "model/erros/TMsgErro.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/TLog.h"
#include "store/comum/RelancarErro.h"
#include "store/declaracao/FabricaDadosDeclaracao.h"
#include "store/indice/FabricaIdDeclaracao.h"
#include "store/raiz/EsqueletoDeclaracao.h"
#include "store/raiz/InstantaneoDeclaracao.h"
#include "store/xml/EErroCargaXML.h"
#include "store/xml/NoXML.h"

namespace {

// Names of the three documents, put into the messages for a missing, corrupt or unreadable file.
const char* const kArquivoDeclaracao = "arquivo da declaração";
const char* const kArquivoGanhosCapital = "arquivo de Ganhos de Capital";
const char* const kArquivoVariacaoCambial = "arquivo de Variação Cambial";

// Messages raised by SalvarDocumento when writing the matching document fails.
const char* const kErroSalvarDeclaracao = "Repositório XML - Erro salvando o arquivo de Declaração!";
const char* const kErroSalvarGanhosCapital = "Repositório XML - Erro salvando o arquivo de Ganhos de Capital!";
const char* const kErroSalvarVariacaoCambial = "Repositório XML - Erro salvando o arquivo de Variação Cambial!";

// Element names under the DEC document's root that Salvar and CarregarObjetoDeclaracao replace or
// add.
const char* const kDadosDeclaracao = "DadosDeclaracao";
const char* const kIdDeclaracao = "IdDeclaracao";

// A null pointer on either side never matches, so with nothing open (aberta_ null) no identifier
// counts as open.
bool Mesma(const IdDeclaracaoPtr& a, const IdDeclaracaoPtr& b)
{
    return a && b && a->MesmaDeclaracao(*b);
}

}  // namespace

// The index is handed InstantaneoDeclaracao::Guardadas and checked once here; that check may
// already read a DEC file, which AbrirDeclaracao later takes through TomarLido instead of parsing
// it again.
RepositorioKIRUXML::RepositorioKIRUXML() : indice_(&InstantaneoDeclaracao::Guardadas)
{
    indice_.Verificar();
}

// Fechar drops the open declaration and its object but writes no document.
RepositorioKIRUXML::~RepositorioKIRUXML()
{
    Fechar();
}

// ---- the open declaration and its documents

bool RepositorioKIRUXML::EhDeclaracaoAberta(const IdDeclaracaoPtr& id) const
{
    return Mesma(aberta_, id);
}

void RepositorioKIRUXML::AbrirDeclaracao(const IdDeclaracaoPtr& id)
{
    // An open declaration returns at once, even inside an atomic change, which opens its own
    // declaration before it sets adiarGravacoes_.
    if (EhDeclaracaoAberta(id)) return;
    ExigirForaDeAlteracao();
    if (!id) throw ERepositorioXMLError("Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    // Checked before anything is written, so a refused identifier leaves the loaded documents
    // untouched.
    ExigirSemGuardaPendente(*id);
    // The loaded documents may belong to another declaration: their changes reach the disk before
    // they are replaced.
    SalvarDocumentosCarregados();

    const std::string dec = TArqTools::LocalizarArquivoDeclaracao(*id);
    if (dec.empty())
        throw ERepositorioXMLError("Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    // The documents in memory may already be this declaration's, their changes just written:
    // reading the files again would give the same documents. A statement file gone meanwhile
    // is written again from memory.
    const bool carregados = DocumentosSaoDe(*id) && declaracao_.Ativo();
    if (carregados) {
        std::error_code erro;
        if (!std::filesystem::exists(caminhoGanhosCapital_, erro)) SalvarDocumentoGanhosCapital();
        if (!std::filesystem::exists(caminhoVariacaoCambial_, erro)) SalvarDocumentoVariacaoCambial();
    }
    // Each statement path comes back existing: a file still missing is written empty here, so the
    // load below never fails only because a statement file is absent.
    const std::string gc =
        RecriarSeAusente(*id, TArqTools::ObterCaminhoArquivoGanhosCapital(*id), "GanhosCapital", kArquivoGanhosCapital);
    const std::string vc =
        RecriarSeAusente(*id, TArqTools::ObterCaminhoArquivoVariacaoCambial(*id), "VariacaoCambial", kArquivoVariacaoCambial);
    if (carregados) {
        aberta_ = id;
        return;
    }

    // The caches are called before the documents are emptied, while those still hold their
    // content.
    EsvaziarDocumentos();
    try {
        CarregarDocumento(ganhosCapital_, gc, kArquivoGanhosCapital);
        caminhoGanhosCapital_ = gc;
        CarregarDocumento(variacaoCambial_, vc, kArquivoVariacaoCambial);
        caminhoVariacaoCambial_ = vc;
        // The start-up check may have just read this DEC file: unchanged, it is not parsed again.
        if (!indice_.TomarLido(dec, declaracao_)) CarregarDocumento(declaracao_, dec, kArquivoDeclaracao);
        caminhoDeclaracao_ = dec;
    } catch (...) {
        EsvaziarDocumentos();
        Fechar();
        throw;
    }
    // documentos_ is set only once all three documents are loaded, so SalvarDocumento never writes
    // a half-read set.
    documentos_ = id;
    aberta_ = id;
}

std::string RepositorioKIRUXML::RecriarSeAusente(const IdDeclaracao& id, const std::string& caminho, const char* raiz,
                                                 const char* nome)
{
    std::error_code erro;
    // exists with an error code reports false when the check itself fails, so an unreadable path
    // is treated as absent and written again.
    if (std::filesystem::exists(caminho, erro)) return caminho;
    // The statement documents can be rebuilt empty; the DEC document is never touched here.
    DocumentoXML vazio;
    vazio.Novo(raiz);
    try {
        // Through NaPastaDe, a declaration kept aside by this repository is written only while
        // that kept state is still this change's own; any refusal becomes the fatal not-found
        // error.
        NaPastaDe(id, [&] { vazio.Salvar(caminho); });
    } catch (const std::exception&) {
        throw ERepositorioXMLError("Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    }
    const std::string mensagem = std::string("O ") + nome + " não foi encontrado e foi criado vazio: " + caminho;
    TLog::Gravar(mensagem);
    TMsgErro::MostrarAviso(mensagem);
    return caminho;
}

// Only EErroCargaXML is translated: a syntax error names the line and column, any other load error
// reads as a file that cannot be opened; other exceptions pass through unchanged.
void RepositorioKIRUXML::CarregarDocumento(DocumentoXML& documento, const std::string& caminho, const char* nome)
{
    try {
        documento.Carregar(caminho);
    } catch (const EErroCargaXML& e) {
        if (e.EhErroSintaxe())
            throw ERepositorioXMLError(std::string("Repositório XML - Erro Fatal, ") + nome +
                                       " está corrompido. Linha : " + std::to_string(e.Linha()) +
                                       " Coluna : " + std::to_string(e.Coluna()));
        throw ERepositorioXMLError(std::string("Repositório XML - Erro Fatal, ") + nome + " não pode ser aberto!");
    }
}

// The documents, their paths and documentos_ stay loaded; only the open declaration, the cache
// owners, what the caches hold and the declaration object go.
void RepositorioKIRUXML::Fechar()
{
    Reiniciar();
    objeto_.reset();
}

void RepositorioKIRUXML::EsvaziarDocumentos()
{
    for (ICacheFolha* cache : caches_) cache->LerPendentes();
    declaracao_.Esvaziar();
    ganhosCapital_.Esvaziar();
    variacaoCambial_.Esvaziar();
    caminhoDeclaracao_.clear();
    caminhoGanhosCapital_.clear();
    caminhoVariacaoCambial_.clear();
    documentos_.reset();
}

void RepositorioKIRUXML::SalvarDocumentosCarregados()
{
    if (!documentos_) return;
    // A local copy keeps the identifier alive and fixed through the cache calls, whatever those do
    // to documentos_.
    const IdDeclaracaoPtr documentos = documentos_;
    for (ICacheFolha* cache : caches_) cache->GravarAlteracoes(*documentos);
    // A document only read (a spouse's declaration looked at) stays as it is on the disk.
    if (declaracao_.Alterado()) SalvarDocumentoDeclaracao();
    if (ganhosCapital_.Alterado()) SalvarDocumentoGanhosCapital();
    if (variacaoCambial_.Alterado()) SalvarDocumentoVariacaoCambial();
}

// Nothing is written when no documents are loaded, this document is not active, or it has no path.
void RepositorioKIRUXML::SalvarDocumento(DocumentoXML& documento, const std::string& caminho, const char* erro)
{
    if (!documentos_ || !documento.Ativo() || caminho.empty()) return;
    // The caller changed it in memory; should the writing fail, a later one tries again.
    documento.MarcarAlterado();
    // Inside an atomic change each document is written once, at the change's end.
    if (adiarGravacoes_) return;
    try {
        // Written under documentos_, the declaration the documents belong to, which may differ
        // from the one open; MarcarGravado is reached only after a write that did not raise.
        NaPastaDe(*documentos_, [&] { documento.Salvar(caminho); });
    } catch (const std::exception&) {
        throw ERepositorioXMLError(erro);
    }
    documento.MarcarGravado();
}

void RepositorioKIRUXML::SalvarDocumentoDeclaracao()
{
    SalvarDocumento(declaracao_, caminhoDeclaracao_, kErroSalvarDeclaracao);
}

void RepositorioKIRUXML::SalvarDocumentoGanhosCapital()
{
    SalvarDocumento(ganhosCapital_, caminhoGanhosCapital_, kErroSalvarGanhosCapital);
}

void RepositorioKIRUXML::SalvarDocumentoVariacaoCambial()
{
    SalvarDocumento(variacaoCambial_, caminhoVariacaoCambial_, kErroSalvarVariacaoCambial);
}

// Saving comes first: EsvaziarDocumentos at the end would drop unsaved changes.
void RepositorioKIRUXML::Descarregar()
{
    ExigirForaDeAlteracao();
    SalvarDocumentosCarregados();
    Fechar();
    EsvaziarDocumentos();
}

bool RepositorioKIRUXML::DocumentosSaoDe(const IdDeclaracao& id) const
{
    return documentos_ && documentos_->MesmaDeclaracao(id);
}

// ---- cache owners

IdDeclaracaoPtr RepositorioKIRUXML::GetIdDeclaracaoCache(int tipo) const
{
    // A negative owner slot means the cache type has none: reading gives null and writing is
    // ignored.
    const int dono = TipoCache::Dono(tipo);
    return dono < 0 ? nullptr : donos_[static_cast<size_t>(dono)];
}

void RepositorioKIRUXML::SetIdDeclaracaoCache(const IdDeclaracaoPtr& id, int tipo)
{
    const int dono = TipoCache::Dono(tipo);
    if (dono >= 0) donos_[static_cast<size_t>(dono)] = id;
}

void RepositorioKIRUXML::RegistrarCache(ICacheFolha* cache)
{
    // A cache is registered once; RemoverCache removes every entry of it. The pointers are never
    // deleted here.
    if (std::find(caches_.begin(), caches_.end(), cache) == caches_.end()) caches_.push_back(cache);
}

void RepositorioKIRUXML::RemoverCache(ICacheFolha* cache)
{
    caches_.erase(std::remove(caches_.begin(), caches_.end(), cache), caches_.end());
}

// The documents stay loaded; only the open declaration, the cache owners and the caches' own
// memory go.
void RepositorioKIRUXML::Reiniciar()
{
    aberta_.reset();
    donos_.fill(nullptr);
    for (ICacheFolha* cache : caches_) cache->Esquecer();
}

// ---- whole declarations

Declaracao* RepositorioKIRUXML::Recuperar(const IdDeclaracaoPtr& id)
{
    if (!id) throw ERepositorioXMLError("Repositório XML - Erro recuperando cache local de Declaração");
    // Returns the object already in memory only when the declaration is open and its object was
    // made for the same declaration; this path skips equipar_.
    if (EhDeclaracaoAberta(id) && Mesma(donos_[TipoCache::DadosDeclaracao], id)) return objeto_.get();
    if (!EhDeclaracaoAberta(id)) Fechar();
    // An empty identifier, or one with no DEC file found, makes a new declaration instead of
    // loading one.
    if (id->IDDeclaracao().empty() || TArqTools::LocalizarArquivoDeclaracao(*id).empty())
        CriarDeclaracao(id);
    else
        CarregarObjetoDeclaracao(id);
    if (equipar_ && objeto_) equipar_(*objeto_);
    return objeto_.get();
}

void RepositorioKIRUXML::CarregarObjetoDeclaracao(const IdDeclaracaoPtr& id)
{
    try {
        AbrirDeclaracao(id);
        donos_[TipoCache::DadosDeclaracao] = aberta_;
        pugi::xml_node raiz = declaracao_.Raiz();
        if (!raiz) throw ERepositorioXMLError("Repositório XML - Erro recuperando cache local de Declaração");
        pugi::xml_node dados = NoXML::Filho(raiz, kDadosDeclaracao);
        // A DEC document without a DadosDeclaracao element gets an empty one as the root's first
        // child, so the factory always has a node to read.
        if (!dados) dados = raiz.prepend_child(kDadosDeclaracao);
        objeto_ = FabricaDadosDeclaracao::Ler(dados, aberta_->GetCompleta(), aberta_);
    } catch (...) {
        // Any failure closes the declaration, so no half-built object stays behind as the open
        // one.
        Fechar();
        RelancarErroRepositorio("Repositório XML - Erro recuperando cache local de Declaração");
    }
}

void RepositorioKIRUXML::CriarDeclaracao(const IdDeclaracaoPtr& id)
{
    ExigirForaDeAlteracao();
    ExigirSemGuardaPendente(*id);
    // The documents in memory belong to another declaration: their changes are kept first.
    SalvarDocumentosCarregados();
    Fechar();
    objeto_ = FabricaDadosDeclaracao::Ler(pugi::xml_node(), id->GetCompleta(), id);
    // With an empty identifier only the object in memory is made: nothing reaches the disk and
    // aberta_ stays null, since Fechar above cleared it.
    if (id->IDDeclaracao().empty()) return;

    EsvaziarDocumentos();
    try {
        // Without its DEC document there is no declaration: what a failed or interrupted
        // delete left behind goes before the new one is written.
        NaPastaDe(*id, [&] { TArqTools::ExcluirArquivosDeclaracao(*id); });
        EsqueletoDeclaracao::Escrever(declaracao_, *id);
        FabricaDadosDeclaracao::Gravar(objeto_.get(), NoXML::Filho(declaracao_.Raiz(), kDadosDeclaracao));
        ganhosCapital_.Novo("GanhosCapital");
        variacaoCambial_.Novo("VariacaoCambial");
        // documentos_ and the three paths must be set before the saves below: SalvarDocumento
        // writes nothing while either is missing.
        documentos_ = id;
        caminhoDeclaracao_ = TArqTools::ObterCaminhoArquivoDeclaracao(*id);
        caminhoGanhosCapital_ = TArqTools::ObterCaminhoArquivoGanhosCapital(*id);
        caminhoVariacaoCambial_ = TArqTools::ObterCaminhoArquivoVariacaoCambial(*id);
        // The declaration's own folder is the owner's only; the data folder itself is never made.
        NaPastaDe(*id, [&] { ArquivoAtomico::CriarPasta(TArqTools::ObterDiretorioDados() + id->IDDeclaracao()); });
        // SalvarDocumento marks each document changed before writing, so a write that fails here
        // is tried again later.
        SalvarDocumentoDeclaracao();
        SalvarDocumentoGanhosCapital();
        SalvarDocumentoVariacaoCambial();
    } catch (...) {
        // None of the documents existed before: a declaration written only in part goes.
        try {
            // The delete goes through NaPastaDe as well; when it raises, what was written stays
            // and the saving error is raised anyway.
            NaPastaDe(*id, [&] { TArqTools::ExcluirArquivosDeclaracao(*id); });
        } catch (const std::exception&) {
            // Its change's kept state is no longer its own: nothing more is deleted.
        }
        EsvaziarDocumentos();
        objeto_.reset();
        RelancarErroRepositorio(kErroSalvarDeclaracao);
    }
    // The declaration counts as open, and the index takes it, only after all three documents were
    // written.
    aberta_ = id;
    donos_[TipoCache::DadosDeclaracao] = id;
    indice_.Substituir(*id);
    indice_.Salvar();
}

void RepositorioKIRUXML::Salvar(const IdDeclaracaoPtr& id)
{
    if (!EhDeclaracaoAberta(id) || !Mesma(donos_[TipoCache::DadosDeclaracao], id))
        throw ERepositorioXMLError("Repositório XML - Salvar Declaracao antes de recuperar Declaracao");
    try {
        pugi::xml_node raiz = declaracao_.Raiz();
        if (!raiz) throw ERepositorioXMLError("Repositório XML - Erro salvando Declaracao");
        const pugi::xml_node antigosDados = NoXML::Filho(raiz, kDadosDeclaracao);
        // The new node goes right before the old one and the old one is then removed, so the
        // element keeps its place in the document.
        const pugi::xml_node dados =
            antigosDados ? raiz.insert_child_before(kDadosDeclaracao, antigosDados) : raiz.prepend_child(kDadosDeclaracao);
        FabricaDadosDeclaracao::Gravar(objeto_.get(), dados, antigosDados);
        // Files are written only when something in them changed (a failed write leaves the
        // document marked as changed).
        bool mudou = declaracao_.Alterado() || !antigosDados || !NoXML::Iguais(dados, antigosDados);
        if (antigosDados) raiz.remove_child(antigosDados);

        const pugi::xml_node antigo = NoXML::Filho(raiz, kIdDeclaracao);
        pugi::xml_node novo;
        if (antigo) {
            novo = raiz.insert_child_before(kIdDeclaracao, antigo);
        } else {
            const std::vector<pugi::xml_node> filhos = NoXML::Elementos(raiz);
            // Without an existing identifier element, the new one goes after the root's first
            // element child, or is appended when the root has none.
            novo = filhos.empty() ? raiz.append_child(kIdDeclaracao) : raiz.insert_child_after(kIdDeclaracao, filhos.front());
        }
        FabricaIdDeclaracao::Gravar(aberta_.get(), novo);
        mudou = mudou || !antigo || !NoXML::Iguais(novo, antigo);
        if (antigo) raiz.remove_child(antigo);

        // Example: an object unchanged since the last save gives equal nodes and a document not
        // marked changed, so no file is written; the index is written only when it was still
        // waiting from an earlier refused write.
        if (mudou) SalvarDocumentoDeclaracao();
        // An index write the disk refused before is made now as well.
        indice_.Substituir(*aberta_);
        if (mudou || indice_.Pendente()) indice_.Salvar();
    } catch (...) {
        RelancarErroRepositorio("Repositório XML - Erro salvando Declaracao");
    }
}

bool RepositorioKIRUXML::ExisteDeclaracao(const IdDeclaracaoPtr& id)
{
    try {
        // Opening loads the documents and leaves them loaded; aberta_ is then cleared, so
        // afterwards no declaration counts as open, even one that was. Any failure, a kept state
        // or an atomic change included, reads as absent.
        AbrirDeclaracao(id);
        aberta_.reset();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::shared_ptr<IIteratorIdDeclaracao> RepositorioKIRUXML::RecuperarIdDeclaracoes()
{
    return indice_.Listar(aberta_);
}

IdDeclaracaoPtr RepositorioKIRUXML::LocalizarIdDeclaracao(const std::string& identificador)
{
    return indice_.Localizar(identificador, aberta_);
}

void RepositorioKIRUXML::Esquecer(const IdDeclaracao& id)
{
    ExigirForaDeAlteracao();
    // Another declaration's documents keep their unsaved changes; this one's are dropped.
    if (documentos_ && !documentos_->MesmaDeclaracao(id)) SalvarDocumentosCarregados();
    EsvaziarDocumentos();
    Fechar();
    for (ICacheFolha* cache : caches_) cache->Descartar(id);
}

namespace {

template <class Lista>
auto GuardaDe(Lista& guardando, const IdDeclaracao& id)
{
    // guardando_ is matched by the identifier string; the first match is taken.
    return std::find_if(guardando.begin(), guardando.end(), [&](const auto& g) { return g.first == id.IDDeclaracao(); });
}

}  // namespace

void RepositorioKIRUXML::GuardaTerminada(const IdDeclaracao& id)
{
    // Without the entry, writes to that declaration go straight to the disk and
    // ExigirSemGuardaPendente asks the disk again.
    const auto it = GuardaDe(guardando_, id);
    if (it != guardando_.end()) guardando_.erase(it);
}

void RepositorioKIRUXML::NaPastaDe(const IdDeclaracao& id, const std::function<void()>& acao) const
{
    const auto it = GuardaDe(guardando_, id);
    // A kept state's NaPasta raises when that state is no longer its change's own; the action then
    // does not run.
    if (it == guardando_.end())
        acao();
    else
        it->second->NaPasta(acao);
}

void RepositorioKIRUXML::ExigirSemGuardaPendente(const IdDeclaracao& id) const
{
    // This repository's own change on the declaration passes: its writes go through NaPastaDe.
    if (GuardaDe(guardando_, id) != guardando_.end()) return;
    std::string pasta = TArqTools::ObterPastaDeclaracao(id);
    // The trailing separator goes so that ".anterior" names the sibling folder, not a name inside
    // the declaration's folder.
    if (!pasta.empty() && pasta.back() == '/') pasta.pop_back();
    const std::string pastas =
        "a pasta " + pasta + ".anterior, onde ela foi guardada, e a pasta " + pasta + " antes de usar este CPF.";
    std::string dono;
    // Only Nenhuma lets the call go on; each other state raises a message telling the user what to
    // do.
    switch (InstantaneoDeclaracao::Situacao(id, &dono)) {
    case InstantaneoDeclaracao::Guarda::Nenhuma:
        return;
    case InstantaneoDeclaracao::Guarda::EmAndamento:
        throw ERepositorioXMLError("Repositório XML - A declaração do CPF " + id.GetCPFFormatado() +
                                   " está sendo alterada por outro programa aberto (uma restauração ou importação em "
                                   "andamento). Aguarde o fim dessa alteração antes de usar este CPF.");
    case InstantaneoDeclaracao::Guarda::Incerta:
        throw ERepositorioXMLError("Repositório XML - A declaração do CPF " + id.GetCPFFormatado() +
                                   " foi guardada por uma restauração ou importação começada por um programa que este "
                                   "não consegue ver: um programa aberto em outra área isolada (sandbox) ou em outra "
                                   "máquina, ou outro programa aberto neste computador. Não é possível saber se essa "
                                   "alteração terminou. Se esse programa estiver aberto, feche-o. Depois abra o programa "
                                   "lá, onde a alteração começou, para que ele reponha a declaração, ou apague o arquivo " +
                                   dono +
                                   " e feche e abra este programa novamente para que ele a reponha. Se ela não for "
                                   "reposta, verifique " +
                                   pastas);
    case InstantaneoDeclaracao::Guarda::Parada:
        throw ERepositorioXMLError("Repositório XML - A declaração do CPF " + id.GetCPFFormatado() +
                                   " foi guardada antes de uma restauração ou importação que não terminou e ainda não "
                                   "foi reposta. Feche o programa e abra-o novamente para repô-la antes de usar este CPF.");
    case InstantaneoDeclaracao::Guarda::Bloqueada:
        throw ERepositorioXMLError("Repositório XML - A declaração do CPF " + id.GetCPFFormatado() +
                                   " foi guardada antes de uma restauração ou importação que não terminou, e o programa "
                                   "não consegue repô-la sozinho. Verifique " + pastas);
    }
}

void RepositorioKIRUXML::Excluir(const IdDeclaracaoPtr& id)
{
    ExigirSemGuardaPendente(*id);
    Esquecer(*id);
    // Unsaved changes were dropped by Esquecer just above, so nothing is written back after the
    // delete.
    NaPastaDe(*id, [&] { TArqTools::ExcluirArquivosDeclaracao(*id); });
    // With the DEC file still there the index is left alone; once it is gone, every index entry
    // for the identifier goes and is saved before the statement files are checked, so that last
    // error leaves the declaration out of the index.
    if (!TArqTools::LocalizarArquivoDeclaracao(*id).empty())
        throw ERepositorioXMLError("Repositório XML - Erro excluindo o arquivo da declaração!");
    // Without its DEC file the declaration is gone, whatever else stayed behind.
    while (indice_.Localizar(id->IDDeclaracao())) indice_.Remover(id->IDDeclaracao());
    indice_.Salvar();
    if (!TArqTools::LocalizarArquivoGanhosCapital(*id).empty() || !TArqTools::LocalizarArquivoVariacaoCambial(*id).empty())
        throw ERepositorioXMLError("Repositório XML - Erro excluindo o arquivo da declaração!");
}

std::unique_ptr<IGuardaDeclaracao> RepositorioKIRUXML::Guardar(const IdDeclaracaoPtr& id)
{
    if (!id) throw ERepositorioXMLError("Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!");
    // A declaration this repository already keeps aside passes this check; the constructor then
    // raises on finding its kept state on the disk.
    ExigirSemGuardaPendente(*id);
    return std::make_unique<InstantaneoDeclaracao>(*this, *id);
}

// ---- a change of several sheets that reaches the disk whole or not at all

void RepositorioKIRUXML::AlterarAtomicamente(const IdDeclaracaoPtr& id, const std::function<void()>& alterar)
{
    ExigirForaDeAlteracao();
    AbrirDeclaracao(id);
    // What the sheets hold unsaved is saved first: the picture is the state the files hold too.
    SalvarDocumentosCarregados();
    // The copy is taken after the save, so restoring it gives back the state the files also hold.
    Retrato antes;
    antes.declaracao.Copiar(declaracao_);
    antes.ganhosCapital.Copiar(ganhosCapital_);
    antes.variacaoCambial.Copiar(variacaoCambial_);
    // While this flag is set SalvarDocumento only marks documents as changed, and
    // ExigirForaDeAlteracao refuses to switch declarations.
    adiarGravacoes_ = true;
    try {
        alterar();
        for (ICacheFolha* cache : caches_) cache->GravarAlteracoes(*id);
        adiarGravacoes_ = false;
        // A document reaches the disk whole in one rename; two would be two renames, and a
        // failure or a kill between them would leave the change in part on the disk.
        if (declaracao_.Alterado() + ganhosCapital_.Alterado() + variacaoCambial_.Alterado() > 1)
            throw ERepositorioXMLError("Repositório XML - Erro Fatal, uma alteração atômica só pode mudar um documento "
                                       "da declaração!");
        // The one write of the document the change touched.
        if (declaracao_.Alterado()) SalvarDocumentoDeclaracao();
        if (ganhosCapital_.Alterado()) SalvarDocumentoGanhosCapital();
        if (variacaoCambial_.Alterado()) SalvarDocumentoVariacaoCambial();
    } catch (...) {
        adiarGravacoes_ = false;
        Retornar(*id, antes);
        throw;
    }
}

void RepositorioKIRUXML::Retornar(const IdDeclaracao& id, Retrato& antes)
{
    // The caches drop what they hold for the declaration before the documents go back, so none
    // rewrites the changed content.
    for (ICacheFolha* cache : caches_) cache->Descartar(id);
    declaracao_.Tomar(antes.declaracao);
    ganhosCapital_.Tomar(antes.ganhosCapital);
    variacaoCambial_.Tomar(antes.variacaoCambial);
    const IdDeclaracaoPtr aberta = aberta_;
    const IdDeclaracaoPtr dados = donos_[TipoCache::DadosDeclaracao];
    Reiniciar();
    // Reiniciar clears every owner; the open declaration and the object's owner are put back, so a
    // later Recuperar still returns the object in memory.
    aberta_ = aberta;
    donos_[TipoCache::DadosDeclaracao] = dados;
}

void RepositorioKIRUXML::ExigirForaDeAlteracao() const
{
    // Only the writes at the end of AlterarAtomicamente may touch the disk while the flag is set.
    if (adiarGravacoes_)
        throw ERepositorioXMLError("Repositório XML - Erro Fatal, a declaração está sendo alterada e não pode ser trocada!");
}
