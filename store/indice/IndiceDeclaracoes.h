#pragma once
// The declaration index "declaracoes.xml" in the data folder: root Declaracoes, one IdDeclaracao
// element per declaration, in the order they were added.
//
// Verificar runs when the store starts: the index is checked against the declaration folders
// (entries without a folder go, folders without an entry get one from the key inside their DEC
// document), or rebuilt from the DEC documents when it is missing or damaged. A DEC document
// that cannot be read is left out of the index and reported: the message goes to the log and
// stays in Problemas() for the shell to show.

#include <memory>
#include <string>
#include <vector>

#include "model/declaracao/IIteratorIdDeclaracao.h"
#include "store/xml/DocumentoXML.h"

class IndiceDeclaracoes {
public:
    IndiceDeclaracoes();

    void Verificar();
    void Reconstruir();
    // Writes the index file; raises ERepositorioXMLError
    // "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!".
    void Salvar();

    // Fresh keys of every entry, in index order.
    std::shared_ptr<IIteratorIdDeclaracao> Listar() const;
    // The first entry with that identifier, as a fresh key; none when there is none.
    IdDeclaracaoPtr Localizar(const std::string& identificador) const;
    // Appends an entry (in memory; Salvar writes it).
    void Incluir(const IdDeclaracao& id);
    // Replaces the first entry with the key's identifier, or appends one.
    void Substituir(const IdDeclaracao& id);
    // Removes the first entry with that identifier.
    void Remover(const std::string& identificador);

    // DEC documents left out of the index since the last Verificar or Reconstruir.
    const std::vector<std::string>& Problemas() const { return problemas_; }
    const DocumentoXML& Documento() const { return indice_; }

private:
    void VerificarContraPastas();
    // Appends the key read from a DEC document; a document that cannot be read is reported.
    void AcrescentarDoDocumento(const std::string& caminho);
    pugi::xml_node Entrada(const std::string& identificador) const;

    std::string caminho_;
    DocumentoXML indice_;
    std::vector<std::string> problemas_;
};
