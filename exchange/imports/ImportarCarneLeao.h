#pragma once
// Import of the monthly-tax program's export file into the titular's monthly amounts. The whole
// file is read and checked before the first amount changes: a bad file changes nothing.

#include <memory>
#include <string>
#include <vector>

#include "exchange/imports/ArquivoExportacaoTXT.h"
#include "model/comum/IdDeclaracao.h"

class ColecaoRendimentosPF;
class RendimentoPFExterior;
class IFachadaKIRU;

class IRepositorioImportacaoCarneLeaoTXT {
public:
    virtual ~IRepositorioImportacaoCarneLeaoTXT() = default;
    virtual void Carregar() = 0;
    virtual void Importar(ColecaoRendimentosPF& rendimentos) = 0;
};

class RepositorioImportacaoCarneLeaoTXT : public IRepositorioImportacaoCarneLeaoTXT {
public:
    explicit RepositorioImportacaoCarneLeaoTXT(const std::string& caminho);
    // Reads the file and every record of a known id: a bad file fails here.
    void Carregar() override;
    void Importar(ColecaoRendimentosPF& rendimentos) override;

private:
    // One record as read: how its amount reaches the month, the month (1 to 12), the amount.
    struct Lancamento {
        void (*Aplicar)(RendimentoPFExterior& mes, double valor);
        int Mes;
        double Valor;
    };

    DocumentoCarneLeaoTXT documento_;
    std::vector<Lancamento> lancamentos_;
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

    // The whole import of the file into the titular's months, as the selection screen runs it:
    // applied and saved as one change, so a failed save leaves the months as they were.
    static void ImportarArquivo(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& caminho);
};

class FabricaImportarCarneLeao {
public:
    static std::shared_ptr<IImportarCarneLeao> Criar(const std::string& caminho);
};
