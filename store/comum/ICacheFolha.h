#pragma once
// A sheet repository's cache as the root repository sees it: before the root replaces the
// documents in memory (another declaration is opened, a new one is created, one is deleted) or
// writes them, every cache with unsaved changes of the declaration whose documents are loaded
// writes them into those documents, so no edit is lost by changing declarations. When the root
// forgets the cache owners, every cache forgets its own as well: a list never takes itself for
// current because another list of a shared cache kind was reloaded.

#include "model/comum/IdDeclaracao.h"

class ICacheFolha {
public:
    virtual ~ICacheFolha() = default;

    // Writes the cache's unsaved changes into the documents in memory when they belong to the
    // declaration `documentos`; the root writes the files afterwards.
    virtual void GravarAlteracoes(const IdDeclaracao& documentos) = 0;
    // The root forgot which declaration each cache holds (Reiniciar, a closing): the cache
    // reloads on its next use. Its unsaved changes stay, for its own declaration's documents.
    virtual void Esquecer() = 0;
    // The declaration was deleted: the cache drops its unsaved changes of it.
    virtual void Descartar(const IdDeclaracao& excluida) = 0;
    // The root is about to drop the documents in memory: entities still to be made from them
    // (a list read on first use) are made now.
    virtual void LerPendentes() {}
};
