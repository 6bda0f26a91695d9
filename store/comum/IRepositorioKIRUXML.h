#pragma once
// The root repository as the sheet repositories see it: which declaration is open, its three
// documents (DEC, GC, VC) and their writing, and the bookkeeping of which declaration each
// sheet cache holds (TipoCache.h).

#include <string>

#include "model/comum/IdDeclaracao.h"
#include "store/comum/ICacheFolha.h"
#include "store/xml/DocumentoXML.h"

enum class DocumentoKIRU { Declaracao, GanhosCapital, VariacaoCambial };

class IRepositorioKIRUXML {
public:
    virtual ~IRepositorioKIRUXML() = default;

    // True when a declaration is open and it is the key's (compared by identifier).
    virtual bool EhDeclaracaoAberta(const IdDeclaracaoPtr& id) const = 0;
    // Makes the key's declaration the open one; nothing when it already is. Raises
    // ERepositorioXMLError when a document is missing or cannot be read.
    virtual void AbrirDeclaracao(const IdDeclaracaoPtr& id) = 0;
    virtual DocumentoXML& GetDocumentoDeclaracao() = 0;
    virtual DocumentoXML& GetDocumentoGanhosCapital() = 0;
    virtual DocumentoXML& GetDocumentoVariacaoCambial() = 0;
    virtual std::string GetNamespace() const = 0;
    virtual IdDeclaracaoPtr GetIdDeclaracaoAberta() const = 0;
    // The declaration a cache kind holds; none for a kind out of range.
    virtual IdDeclaracaoPtr GetIdDeclaracaoCache(int tipo) const = 0;
    virtual void SetIdDeclaracaoCache(const IdDeclaracaoPtr& id, int tipo) = 0;
    // Writes the document to its file when it belongs to a declaration; raises
    // ERepositorioXMLError when the file cannot be written (the old file stays).
    virtual void SalvarDocumentoDeclaracao() = 0;
    virtual void SalvarDocumentoGanhosCapital() = 0;
    virtual void SalvarDocumentoVariacaoCambial() = 0;

    // Sheet caches that keep unsaved changes register for the writes before a change of
    // declaration (ICacheFolha); a cache removes itself before it goes.
    virtual void RegistrarCache(ICacheFolha* cache) = 0;
    virtual void RemoverCache(ICacheFolha* cache) = 0;
    // True when the documents in memory are the key's declaration's.
    virtual bool DocumentosSaoDe(const IdDeclaracao& id) const = 0;

    DocumentoXML& GetDocumento(DocumentoKIRU documento)
    {
        switch (documento) {
        case DocumentoKIRU::GanhosCapital: return GetDocumentoGanhosCapital();
        case DocumentoKIRU::VariacaoCambial: return GetDocumentoVariacaoCambial();
        default: return GetDocumentoDeclaracao();
        }
    }

    void SalvarDocumento(DocumentoKIRU documento)
    {
        switch (documento) {
        case DocumentoKIRU::GanhosCapital: SalvarDocumentoGanhosCapital(); break;
        case DocumentoKIRU::VariacaoCambial: SalvarDocumentoVariacaoCambial(); break;
        default: SalvarDocumentoDeclaracao(); break;
        }
    }
};
