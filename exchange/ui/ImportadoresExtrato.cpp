/*
 * Registers a factory that turns an import screen's kind into an importer: kind 0 imports a
 * capital-gains export file and kind 1 a foreign-currency export file. Each importer gets the
 * facade from the factory only when it imports, then passes it on with the declaration and the
 * path.
 */
#include "exchange/ui/ImportadoresExtrato.h"

#include "exchange/imports/ImportadorGanhoCapital.h"
#include "exchange/imports/ImportadorVariacaoCambial.h"
#include "forms/importacao/IImportadorExtrato.h"
#include "model/fachada/IFachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"

namespace {

class ImportadorGanhosCapital : public IImportadorExtrato {
public:
    void Importar(const IdDeclaracaoPtr& id, const std::string& caminho) override
    {
        const auto fachada = FabricaKIRU::ObterFachada();
        ImportadorGanhoCapital::Importar(*fachada, id, caminho);
    }
};

class ImportadorMoedaEstrangeira : public IImportadorExtrato {
public:
    void Importar(const IdDeclaracaoPtr& id, const std::string& caminho) override
    {
        const auto fachada = FabricaKIRU::ObterFachada();
        ImportadorVariacaoCambial::Importar(*fachada, id, caminho, ImportadorVariacaoCambial::Arquivo::Exportacao);
    }
};

} // namespace

void InstalarImportadoresExtrato()
{
    DefinirFabricaImportadorExtrato([](int tipo) -> std::unique_ptr<IImportadorExtrato> {
        switch (tipo) {
        case 0:
            return std::make_unique<ImportadorGanhosCapital>();
        case 1:
            return std::make_unique<ImportadorMoedaEstrangeira>();
        default:
            // Any other kind gets no importer, so the caller receives a null pointer.
            return nullptr;
        }
    });
}
