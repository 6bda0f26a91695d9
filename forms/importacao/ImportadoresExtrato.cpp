/*
 * Maps an import kind to an importer object. Kind 0 wraps the capital-gains importer and kind 1
 * wraps the foreign-currency importer in its export-file form. Each wrapper holds the facade it
 * was built with and passes it by reference on every Importar call. Any other kind yields null,
 * which callers must check.
 */
#include "forms/importacao/IImportadorExtrato.h"

#include "exchange/imports/ImportadorGanhoCapital.h"
#include "exchange/imports/ImportadorVariacaoCambial.h"
#include "model/fachada/IFachadaKIRU.h"

namespace {

class ImportadorGanhosCapital : public IImportadorExtrato {
public:
    explicit ImportadorGanhosCapital(std::shared_ptr<IFachadaKIRU> fachada) : fachada_(std::move(fachada)) {}
    void Importar(const IdDeclaracaoPtr& id, const std::string& caminho) override
    {
        ImportadorGanhoCapital::Importar(*fachada_, id, caminho);
    }

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
};

class ImportadorMoedaEstrangeira : public IImportadorExtrato {
public:
    explicit ImportadorMoedaEstrangeira(std::shared_ptr<IFachadaKIRU> fachada) : fachada_(std::move(fachada)) {}
    void Importar(const IdDeclaracaoPtr& id, const std::string& caminho) override
    {
        // The Exportacao file kind is passed on every call, so this wrapper only ever reads the
        // export-file form.
        ImportadorVariacaoCambial::Importar(*fachada_, id, caminho, ImportadorVariacaoCambial::Arquivo::Exportacao);
    }

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
};

} // namespace

std::unique_ptr<IImportadorExtrato> CriarImportadorExtrato(std::shared_ptr<IFachadaKIRU> fachada, int tipo)
{
    switch (tipo) {
    case 0:
        return std::make_unique<ImportadorGanhosCapital>(std::move(fachada));
    case 1:
        return std::make_unique<ImportadorMoedaEstrangeira>(std::move(fachada));
    // Any kind other than 0 or 1 (for example 2 or -1) gives null; the capital-gains selection
    // screen turns that null into a shown error.
    default:
        return nullptr;
    }
}
