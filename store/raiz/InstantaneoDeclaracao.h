#pragma once
// The stored state of one declaration, kept aside before a change that must be all or nothing
// (a restore, an import over it): its folder is moved aside whole (a rename, which needs no
// space on the disk) and the declaration index is remembered. A failed change is undone by
// moving the folder back; a successful one drops what was kept.

#include <string>

#include "model/declaracao/IdDeclaracao.h"

class RepositorioKIRUXML;

class InstantaneoDeclaracao {
public:
    // The documents in memory are written first, so the folder holds the whole state; then the
    // folder becomes "<id>.anterior" beside it. An identifier that is not eleven digits, or a
    // folder already kept aside by a change that never ended, raises before anything is touched.
    InstantaneoDeclaracao(RepositorioKIRUXML& raiz, const IdDeclaracao& id);

    // Whatever the store now holds for the declaration goes (as a deletion does); then the
    // folder and the index come back as they were.
    void Repor();
    // The change succeeded: the folder kept aside is deleted.
    void Descartar();

    bool Existia() const { return existia_; }

    // At the store's start: a folder kept aside by a change that never ended (the program was
    // killed) goes back in place of whatever the change left.
    static void ReporPendentes();

private:
    RepositorioKIRUXML& raiz_;
    IdDeclaracaoPtr id_;
    std::string pasta_;
    std::string guarda_;
    std::string indice_;
    bool existia_ = false;
};
