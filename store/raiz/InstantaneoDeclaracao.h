#pragma once
// The stored state of one declaration, taken before a change that must be all or nothing
// (a restore, an import over it) and put back when the change fails: the files of its folder
// byte for byte and the declaration index as it was.

#include <string>
#include <utility>
#include <vector>

#include "model/declaracao/IdDeclaracao.h"

class RepositorioKIRUXML;

class InstantaneoDeclaracao {
public:
    // The documents in memory are written first, so the files hold the whole state. An
    // identifier that is not eleven digits raises before anything is touched.
    InstantaneoDeclaracao(RepositorioKIRUXML& raiz, const IdDeclaracao& id);

    // Whatever the store now holds for the declaration goes (as a deletion does); then its
    // files and the index come back as they were. Raises ERepositorioXMLError when a file
    // cannot be written.
    void Repor();

    bool Existia() const { return !arquivos_.empty(); }

private:
    RepositorioKIRUXML& raiz_;
    IdDeclaracaoPtr id_;
    std::string pasta_;
    std::vector<std::pair<std::string, std::string>> arquivos_; // name, content
    std::string indice_;
};
