#pragma once
// Import of the rural cash-book program's export file: the Brazil months and two inputs of the
// Brazil result, and each foreign country's yearly revenue and expenses. Loading reads and
// checks every data line, so a bad file is refused before anything changes; both parts then
// reach the disk together, in one write of the declaration document.

#include <memory>
#include <string>
#include <vector>

#include "exchange/imports/ArquivoExportacaoTXT.h"
#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;
class IIteratorReceitasDespesasAR;
class IIteratorReceitasDespesasExteriorAR;
class ResultadoAR;

class IRepositorioImportacaoAtividadeRuralTXT {
public:
    virtual ~IRepositorioImportacaoAtividadeRuralTXT() = default;
    virtual void Carregar() = 0;
    virtual void ImportarBrasil(IIteratorReceitasDespesasAR& meses, ResultadoAR& resultado) = 0;
    // Replaces every abroad row through the facade.
    virtual void ImportarExterior(IIteratorReceitasDespesasExteriorAR& linhas, IFachadaKIRU& fachada,
                                  const IdDeclaracaoPtr& id) = 0;
};

class RepositorioImportacaoAtividadeRuralTXT : public IRepositorioImportacaoAtividadeRuralTXT {
public:
    explicit RepositorioImportacaoAtividadeRuralTXT(const std::string& caminho);
    void Carregar() override;
    void ImportarBrasil(IIteratorReceitasDespesasAR& meses, ResultadoAR& resultado) override;
    void ImportarExterior(IIteratorReceitasDespesasExteriorAR& linhas, IFachadaKIRU& fachada,
                          const IdDeclaracaoPtr& id) override;

private:
    // One data line, as read and checked by Carregar.
    struct Lancamento {
        bool Brasil;
        int Pais; // abroad only
        int Mes;
        int Id;   // read only when the month is below 13
        double Valor;
    };

    DocumentoAtividadeRuralTXT documento_;
    std::vector<Lancamento> lancamentos_;
};

class IImportarAtividadeRural {
public:
    virtual ~IImportarAtividadeRural() = default;
    virtual void ImportarBrasil(IIteratorReceitasDespesasAR& meses, ResultadoAR& resultado) = 0;
    virtual void ImportarExterior(IIteratorReceitasDespesasExteriorAR& linhas, ResultadoAR& resultado,
                                  IFachadaKIRU& fachada, const IdDeclaracaoPtr& id) = 0;
};

class ImportarAtividadeRural : public IImportarAtividadeRural,
                               ImportadorExportacao<IRepositorioImportacaoAtividadeRuralTXT> {
public:
    using ImportadorExportacao::ImportadorExportacao;
    // Loads the file, then reads the Brazil records.
    void ImportarBrasil(IIteratorReceitasDespesasAR& meses, ResultadoAR& resultado) override;
    // The result is not used: the dollar result of a country is not imported.
    void ImportarExterior(IIteratorReceitasDespesasExteriorAR& linhas, ResultadoAR& resultado,
                          IFachadaKIRU& fachada, const IdDeclaracaoPtr& id) override;

    static std::string NomeArquivo(const std::string& cpf) { return NomeArquivoExportacao(cpf, "ae"); }

    // The whole import of the file into the declaration, as the selection screen runs it: the
    // file is read and checked, then the Brazil part and the abroad part are applied and saved
    // as one change, so a failure or a kill on the way leaves the rural statement as it was.
    static void ImportarArquivo(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& caminho);
};

class FabricaImportarAtividadeRural {
public:
    static std::shared_ptr<IImportarAtividadeRural> Criar(const std::string& caminho);
};
