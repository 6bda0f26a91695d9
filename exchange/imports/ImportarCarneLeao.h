#pragma once
// Import of the monthly-tax program's export file into the titular's monthly amounts. The whole
// file is read and checked before the first amount changes: a bad file changes nothing.

#include <memory>
#include <string>

#include "exchange/imports/ArquivoExportacaoTXT.h"

class ColecaoRendimentosPF;

class IRepositorioImportacaoCarneLeaoTXT {
public:
    virtual ~IRepositorioImportacaoCarneLeaoTXT() = default;
    virtual void Carregar() = 0;
    virtual void Importar(ColecaoRendimentosPF& rendimentos) = 0;
};

class RepositorioImportacaoCarneLeaoTXT : public IRepositorioImportacaoCarneLeaoTXT {
public:
    explicit RepositorioImportacaoCarneLeaoTXT(const std::string& caminho);
    void Carregar() override;
    void Importar(ColecaoRendimentosPF& rendimentos) override;

private:
    DocumentoCarneLeaoTXT documento_;
};

class IImportarCarneLeao {
public:
    virtual ~IImportarCarneLeao() = default;
    virtual void Importar(ColecaoRendimentosPF& rendimentos) = 0;
};

class ImportarCarneLeao : public IImportarCarneLeao, ImportadorExportacao<IRepositorioImportacaoCarneLeaoTXT> {
public:
    using ImportadorExportacao::ImportadorExportacao;
    void Importar(ColecaoRendimentosPF& rendimentos) override;

    static std::string NomeArquivo(const std::string& cpf) { return NomeArquivoExportacao(cpf, "le"); }
};

class FabricaImportarCarneLeao {
public:
    static std::shared_ptr<IImportarCarneLeao> Criar(const std::string& caminho);
};
