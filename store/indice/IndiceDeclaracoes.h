#pragma once
// The declaration index "declaracoes.xml" in the data folder: root Declaracoes, one IdDeclaracao
// element per declaration, in the order they were added.
//
// Verificar runs when the store starts: the index is checked against the declaration folders,
// or rebuilt from the DEC documents when it is missing or damaged. The DEC documents are the
// truth: every entry is written again from the key inside its folder's DEC document (the
// folder's name is the identifier; a document naming another one is reported), entries
// without a folder go, a second entry for one folder goes, folders without an entry get one. A
// declaration kept aside (the store's `guardadas`) with nothing at its own name counts as a
// folder whose DEC document is the kept one.
// A DEC document that cannot be read is left out of the index (or keeps the entry it had) and
// reported: the message goes to the log and stays in Problemas() for the shell to show. A kept
// one that cannot be read, or whose existence cannot even be checked, stays listed all the same,
// by its entry or its identifier (opening it says why it waits), and the report says why it
// cannot be opened. The file is written only when its text changes; a failed write is reported
// and the index in memory still serves. The index in memory knows whether it holds changes its
// file lacks (Pendente), so a write the disk refused is made by the next save.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/declaracao/IIteratorIdDeclaracao.h"
#include "store/xml/DocumentoXML.h"

class IndiceDeclaracoes {
public:
    // The declarations kept aside: each one's identifier and the path of its kept DEC document.
    using Guardadas = std::function<std::vector<std::pair<std::string, std::string>>()>;

    explicit IndiceDeclaracoes(Guardadas guardadas = {});

    void Verificar();
    void Reconstruir();
    // Writes the index file; raises ERepositorioXMLError
    // "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!".
    void Salvar();
    // The index in memory differs from its file: a change not yet written, or a failed write.
    bool Pendente() const { return indice_.Alterado(); }

    // Keys of every entry, in index order: the open declaration's key (`aberta`, when given)
    // for its entry, so that every holder of an open declaration changes and saves one key;
    // a fresh key for every other entry.
    std::shared_ptr<IIteratorIdDeclaracao> Listar(const IdDeclaracaoPtr& aberta = nullptr) const;
    // The first entry with that identifier, as Listar gives it; none when there is none.
    IdDeclaracaoPtr Localizar(const std::string& identificador, const IdDeclaracaoPtr& aberta = nullptr) const;
    // Appends an entry (in memory; Salvar writes it).
    void Incluir(const IdDeclaracao& id);
    // Replaces the first entry with the key's identifier, or appends one; the index is marked
    // changed only when the entry differs.
    void Substituir(const IdDeclaracao& id);
    // Removes the first entry with that identifier.
    void Remover(const std::string& identificador);
    // The index put back as a text of Documento() gave it, and written.
    void Repor(const std::string& texto);

    // What the last Verificar or Reconstruir reported: documents left out or listed under their
    // folder's name, a failed write of the file.
    const std::vector<std::string>& Problemas() const { return problemas_; }
    const DocumentoXML& Documento() const { return indice_; }

    // The check keeps the last DEC document it read: when the file at `caminho` is that one,
    // unchanged, the document is handed over (true), so opening it needs no second parse. The
    // kept document goes either way.
    bool TomarLido(const std::string& caminho, DocumentoXML& documento);

private:
    // The index in memory from the previous one (none: a rebuild) and the folders.
    void Montar(const DocumentoXML* anterior);
    // Appends the key read from the DEC document at `caminho`, of the declaration `pasta`
    // (`guardada`: kept aside).
    void AcrescentarDaPasta(const std::string& pasta, const std::string& caminho, const pugi::xml_node& entradaAnterior,
                            bool guardada);
    void Relatar(const std::string& mensagem);
    void SalvarNaPartida();
    pugi::xml_node Entrada(const std::string& identificador) const;

    std::string caminho_;
    Guardadas guardadas_;
    DocumentoXML indice_;
    DocumentoXML lido_;  // the last DEC document the check read, as read
    std::vector<std::string> problemas_;
};
