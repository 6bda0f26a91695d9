#pragma once
// The one place that knows the declaration file as a whole: which records a declaration
// produces and in which order, the delivery file and the backup copy, the reads back into
// the store through the facade, and the values other flows take from a recorded file or a
// receipt file. One repository serves one file.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/records/IRepositorioDeclaracaoCentral.h"

class IFachadaKIRU;

class RepositorioDeclaracaoCentralTXT : public IRepositorioDeclaracaoCentral {
public:
    RepositorioDeclaracaoCentralTXT(std::shared_ptr<IFachadaKIRU> fachada, int tipoArquivo,
                                    DocumentoTXT::Progresso progresso, const std::string& caminho);

    // Reads the file the first time it is called.
    void CarregarDocumento();

    // The key from the header (CPF checked); nothing else is verified.
    IdDeclaracaoPtr RecuperarIdDeclaracao() override;
    // Last year's header, verified against the name of the file; an empty file, or one with a
    // second header (two files joined), is refused.
    IdDeclaracaoPtr RecuperarIdDeclaracaoAnterior();
    Declaracao* Recuperar(const IdDeclaracaoPtr& id) override;
    void Gravar(const IdDeclaracaoPtr& id) override;
    void GravarCopia(Declaracao& declaracao) override;
    void Verificar() override;
    // Everything a restore checks before the store is touched: Verificar, every record the
    // restore reads (LerRegistrosVerificados), and the body whole (the trailer's counters and,
    // but for a backup copy, the header's hash), then the order the writer keeps: record types
    // ascending, item numbers of a list ascending and each once.
    void VerificarCopia();
    void ImportarDeclaracaoAnterior(const IdDeclaracaoPtr& id);

    void GravarNumeroRecibo(const std::string& recibo);
    void CopiarParaTransmitidas();
    void VerificarRecibo(const IdDeclaracao& id);

    const std::string& GetCaminho() const { return caminho_; }
    std::string GetNrHash();
    std::string CalcularHash();
    ListaRegistros ObterRegistros(const std::string& tipo);
    std::unique_ptr<TRegistroTXT> ObterRegistroDR();
    std::unique_ptr<TRegistroTXT> ObterRegistroRC();
    bool TemImpostoPagarGateway();

    DocumentoAjusteTXT& GetDocumento() { return *documento_; }

    // Every record the restore reads (and the currency-variation records), by type, in file
    // order, parsed and with its control checked; a record
    // that does not parse, a missing record 16 or a month outside 1 to 12 is an invalid file
    // ("Arquivo de leitura inválido - " and the path).
    static std::map<std::string, ListaRegistros> LerRegistrosVerificados(const DocumentoTXT& documento);

    // The records of the declaration's body in file order, each type's list handed to
    // `adicionar` as it is made (the trailer and the receipt section are not made here).
    static void MontarRegistros(IFachadaKIRU& fachada, Declaracao& declaracao,
                                const std::function<void(ListaRegistros)>& adicionar);

private:
    // The records the restore reads, then the trailer and the hash.
    std::map<std::string, ListaRegistros> LerCopia();
    // The delivery file's lines are normalised as they are made.
    void MontarDocumento(Declaracao& declaracao, bool normalizar);
    std::unique_ptr<TRegistroTXT> Primeiro(const std::string& tipo);


    std::shared_ptr<IFachadaKIRU> fachada_;
    int tipoArquivo_;
    DocumentoTXT::Progresso progresso_;
    std::string caminho_;
    std::unique_ptr<DocumentoAjusteTXT> documento_;
    bool carregado_ = false;
    IdDeclaracaoPtr id_;
};
