#pragma once
// The import of one companion export file into a declaration, as the import screens run it.
// The real importers are given by the exchange side through the factory; a failure raises
// with the message to show.

#include <functional>
#include <memory>
#include <string>

#include "model/declaracao/IdDeclaracao.h"

class IImportadorExtrato {
public:
    virtual ~IImportadorExtrato() = default;
    virtual void Importar(const IdDeclaracaoPtr& id, const std::string& caminho) = 0;
};

// The importer of an import kind (0 capital gains, 1 foreign currency); null when none.
using FabricaImportadorExtrato = std::function<std::unique_ptr<IImportadorExtrato>(int tipo)>;
void DefinirFabricaImportadorExtrato(FabricaImportadorExtrato fabrica);
std::unique_ptr<IImportadorExtrato> CriarImportadorExtrato(int tipo);
