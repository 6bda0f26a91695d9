#pragma once
// Importing last year's declaration files: each file creates this year's declaration of its
// CPF in last year's model with what still holds (identification, spouse, dependants, assets,
// debts, rural properties, assets, debts and herds). An existing declaration is replaced only
// when the user agrees, and comes back as it was when the import fails.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;
class IImportacao;

class ImportaExercicioAnterior {
public:
    ImportaExercicioAnterior(std::shared_ptr<IFachadaKIRU> fachada, std::shared_ptr<IImportacao> importacao);

    // Imports the files in order. The result is the key of the last file read and imported
    // (or whose existing declaration the user kept), with one file and no message shown;
    // none otherwise.
    IdDeclaracaoPtr Importar(const std::vector<std::string>& arquivos, bool mostrarMensagem);

    // The hourglass while a file is read and imported.
    std::function<void(bool)> ocupado;

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    std::shared_ptr<IImportacao> importacao_;
};
