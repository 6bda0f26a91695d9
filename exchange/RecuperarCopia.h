#pragma once
// Restoring backup copies (or recorded files) into the store, one file after the other. Each
// file is checked whole before any question is asked or anything is deleted; a declaration
// that is replaced comes back as it was when the restore fails. The first error is shown and
// ends the restore: the files restored before it stay, the later ones are not read.

#include <memory>
#include <string>
#include <vector>

class IFachadaKIRU;
class IImportacao;

class RecuperarCopia {
public:
    RecuperarCopia(std::shared_ptr<IFachadaKIRU> fachada, std::shared_ptr<IImportacao> importacao);

    // Restores the files in order; returns how many were restored.
    int Restaurar(const std::vector<std::string>& arquivos);

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    std::shared_ptr<IImportacao> importacao_;
};
