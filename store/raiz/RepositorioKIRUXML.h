#pragma once
// The root repository: the one object that knows which declaration is open. It keeps the open
// declaration's three documents (DEC, GC, VC), the declaration index, the owners of the sheet
// caches and the declaration object; it creates, opens, saves and deletes declarations.
//
// Data is never lost by a change of declaration or a failure:
//  - before the documents in memory are replaced (another declaration is opened, a new one is
//    created, one is deleted), the sheet caches write their unsaved changes into them and the
//    documents that changed are written to their files (one only read stays as it is);
//  - every document is written whole to a temporary file and renamed over the old one;
//  - a declaration whose documents exist but cannot be read is never replaced: Recuperar raises
//    the load error and the files stay as they are; a skeleton is written only for a
//    declaration without a DEC document (statement documents left behind go first); a missing
//    GC or VC document beside a DEC document is written again, empty;
//  - deleting removes the files first and the index entry only once the DEC file is gone; a
//    file that stays behind is a failure.
//  - a change of several sheets made atomically (AlterarAtomicamente) saves what the sheets
//    held unsaved, then writes nothing until it ends, then the one document it changed, in one
//    rename; a change of more than one document is refused. When it fails, the documents in
//    memory are put back as they were when it began (the declaration index is not part of it).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/declaracao/Declaracao.h"
#include "model/declaracao/IRepositorioDeclaracao.h"
#include "store/comum/IRepositorioKIRUXML.h"
#include "store/comum/TipoCache.h"
#include "store/indice/IndiceDeclaracoes.h"

class InstantaneoDeclaracao;

class RepositorioKIRUXML : public IRepositorioDeclaracao, public IRepositorioKIRUXML {
public:
    // Checks the declaration index against the data folder, or rebuilds it.
    RepositorioKIRUXML();
    ~RepositorioKIRUXML() override;
    RepositorioKIRUXML(const RepositorioKIRUXML&) = delete;
    RepositorioKIRUXML& operator=(const RepositorioKIRUXML&) = delete;

    // Hands a declaration object its registries (Declaracao::SetCadastro...); the composition
    // root sets it, with references it does not own, and it runs on every object the root
    // builds or reads.
    void SetEquiparDeclaracao(std::function<void(Declaracao&)> equipar) { equipar_ = std::move(equipar); }
    // DEC documents the index check left out because they could not be read.
    const std::vector<std::string>& ProblemasIndice() const { return indice_.Problemas(); }

    // IRepositorioDeclaracao
    void Salvar(const IdDeclaracaoPtr& id) override;
    bool ExisteDeclaracao(const IdDeclaracaoPtr& id) override;
    Declaracao* Recuperar(const IdDeclaracaoPtr& id) override;
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() override;
    IdDeclaracaoPtr LocalizarIdDeclaracao(const std::string& identificador) override;
    void Reiniciar() override;
    void Excluir(const IdDeclaracaoPtr& id) override;
    // An InstantaneoDeclaracao over this repository.
    std::unique_ptr<IGuardaDeclaracao> Guardar(const IdDeclaracaoPtr& id) override;
    void AlterarAtomicamente(const IdDeclaracaoPtr& id, const std::function<void()>& alterar) override;

    // IRepositorioKIRUXML
    bool EhDeclaracaoAberta(const IdDeclaracaoPtr& id) const override;
    void AbrirDeclaracao(const IdDeclaracaoPtr& id) override;
    DocumentoXML& GetDocumentoDeclaracao() override { return declaracao_; }
    DocumentoXML& GetDocumentoGanhosCapital() override { return ganhosCapital_; }
    DocumentoXML& GetDocumentoVariacaoCambial() override { return variacaoCambial_; }
    std::string GetNamespace() const override { return DocumentoXML::Namespace; }
    IdDeclaracaoPtr GetIdDeclaracaoAberta() const override { return aberta_; }
    IdDeclaracaoPtr GetIdDeclaracaoCache(int tipo) const override;
    void SetIdDeclaracaoCache(const IdDeclaracaoPtr& id, int tipo) override;
    void SalvarDocumentoDeclaracao() override;
    void SalvarDocumentoGanhosCapital() override;
    void SalvarDocumentoVariacaoCambial() override;
    void RegistrarCache(ICacheFolha* cache) override;
    void RemoverCache(ICacheFolha* cache) override;
    bool DocumentosSaoDe(const IdDeclaracao& id) const override;

    // ---- a change of one declaration that must be all or nothing (InstantaneoDeclaracao)
    // Writes the documents in memory to their files and forgets them: the files hold it all.
    void Descarregar();
    // Forgets what memory holds of the declaration (documents, declaration object, sheet
    // caches) without touching its files; another declaration's documents are saved first.
    void Esquecer(const IdDeclaracao& id);
    // The change that kept the declaration aside runs in this process from the first call to
    // the second: only it may open or create the declaration while its kept state is on disk,
    // and it writes or deletes the declaration's files through `guarda` (NaPasta).
    void GuardaIniciada(const IdDeclaracao& id, const InstantaneoDeclaracao& guarda)
    {
        guardando_.emplace_back(id.IDDeclaracao(), &guarda);
    }
    void GuardaTerminada(const IdDeclaracao& id);
    std::string TextoIndice() const { return indice_.Documento().Texto(); }
    void ReporIndice(const std::string& texto) { indice_.Repor(texto); }

private:
    // The documents in memory as they were when an atomic change began.
    struct Retrato {
        DocumentoXML declaracao;
        DocumentoXML ganhosCapital;
        DocumentoXML variacaoCambial;
    };
    // The documents become the picture again; the sheet caches drop what the change left in them
    // and read the documents again on their next use. The declaration object and the open key
    // stay: the changes made atomically do not touch them.
    void Retornar(const IdDeclaracao& id, Retrato& antes);
    // Raises while an atomic change runs: its documents may not be replaced or dropped.
    void ExigirForaDeAlteracao() const;
    // Raises when a kept state of the declaration waits on the disk and no change of this store
    // owns it: what would be written or deleted now could be replaced when it is put back.
    void ExigirSemGuardaPendente(const IdDeclaracao& id) const;
    // Runs `acao`, which writes or deletes files of the declaration: through the change of this
    // store that keeps it aside, when one does (only while its kept state is its own).
    void NaPastaDe(const IdDeclaracao& id, const std::function<void()>& acao) const;
    // Forgets the open declaration and every cache owner and frees the declaration object; the
    // documents stay loaded.
    void Fechar();
    void EsvaziarDocumentos();
    // The sheet caches' unsaved changes into the documents, then the documents that changed
    // (DocumentoXML::Alterado) to their files.
    void SalvarDocumentosCarregados();
    void SalvarDocumento(DocumentoXML& documento, const std::string& caminho, const char* nome);
    void CarregarDocumento(DocumentoXML& documento, const std::string& caminho, const char* nome);
    void CarregarObjetoDeclaracao(const IdDeclaracaoPtr& id);
    // The skeleton documents of a new declaration, its folder and its index entry.
    void CriarDeclaracao(const IdDeclaracaoPtr& id);
    // The path of a statement document (GC, VC); a missing one is written empty first, logged
    // and shown to the user.
    std::string RecriarSeAusente(const IdDeclaracao& id, const std::string& caminho, const char* raiz, const char* nome);

    IndiceDeclaracoes indice_;
    DocumentoXML declaracao_;
    DocumentoXML ganhosCapital_;
    DocumentoXML variacaoCambial_;
    std::string caminhoDeclaracao_;
    std::string caminhoGanhosCapital_;
    std::string caminhoVariacaoCambial_;
    IdDeclaracaoPtr aberta_;
    IdDeclaracaoPtr documentos_;  // the declaration whose documents are loaded
    std::array<IdDeclaracaoPtr, TipoCache::Ultimo + 1> donos_;
    std::function<void(Declaracao&)> equipar_;
    std::unique_ptr<Declaracao> objeto_;
    std::vector<ICacheFolha*> caches_;
    bool adiarGravacoes_ = false;  // an atomic change runs: saves only mark the document changed
    // Declarations kept aside by a change of this process, with their change.
    std::vector<std::pair<std::string, const InstantaneoDeclaracao*>> guardando_;
};
