#pragma once
// The importer over the file repository: it holds the repository of the file opened by its
// last call until the file is read or Limpar.

#include <memory>

#include "exchange/IImportacao.h"

class IFachadaKIRU;
class RepositorioDeclaracaoCentralTXT;

class ImportadorTXT : public IImportacao {
public:
    explicit ImportadorTXT(std::shared_ptr<IFachadaKIRU> fachada);
    ~ImportadorTXT() override;

    void ImportarDeclaracaoAnterior(const std::string& arquivo, const IdDeclaracaoPtr& id) override;
    IdDeclaracaoPtr LerIdDeclaracaoAnterior(const std::string& arquivo) override;
    void RestaurarCopia(const std::string& arquivo, const IdDeclaracaoPtr& id) override;
    IdDeclaracaoPtr LerIdDeclaracao(const std::string& arquivo) override;
    void Limpar() override;
    void VerificarCopia(const std::string& arquivo) override;

private:
    // The held repository when it serves that file, otherwise a new one of the kind.
    RepositorioDeclaracaoCentralTXT& Repositorio(const std::string& arquivo, int tipo);

    std::shared_ptr<IFachadaKIRU> fachada_;
    std::unique_ptr<RepositorioDeclaracaoCentralTXT> repositorio_;
    int tipo_ = 0;
};
