#pragma once
// The import of one companion export file into a declaration, as the import screens run it:
// the capital-gains statement (kind 0) or the foreign-currency statement (kind 1). A failure
// raises with the message to show.

#include <functional>
#include <memory>
#include <string>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

class IImportadorExtrato {
public:
    virtual ~IImportadorExtrato() = default;
    virtual void Importar(const IdDeclaracaoPtr& id, const std::string& caminho) = 0;
};

// The importer of an import kind; null when none.
using FabricaImportadorExtrato = std::function<std::unique_ptr<IImportadorExtrato>(int tipo)>;
// The program's importers of the kind, over the facade.
std::unique_ptr<IImportadorExtrato> CriarImportadorExtrato(std::shared_ptr<IFachadaKIRU> fachada, int tipo);
