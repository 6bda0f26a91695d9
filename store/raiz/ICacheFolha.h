#pragma once
// A sheet repository's cache as the root repository sees it: before the root replaces the
// documents in memory (another declaration is opened, a new one is created, one is deleted) or
// writes them, every cache with unsaved changes of the declaration whose documents are loaded
// writes them into those documents, so no edit is lost by changing declarations.

#include "model/declaracao/IdDeclaracao.h"

class ICacheFolha {
public:
    virtual ~ICacheFolha() = default;

    // Writes the cache's unsaved changes into the documents in memory when they belong to the
    // declaration `documentos`; the root writes the files afterwards.
    virtual void GravarAlteracoes(const IdDeclaracao& documentos) = 0;
};
