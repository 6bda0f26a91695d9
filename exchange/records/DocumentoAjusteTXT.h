#pragma once
// The document of the declaration file (".DEC", its backup ".DBK"), of last year's file and of
// the receipt file: numbered lines, trailer counters, the hash chain, the header bound to the
// file's name, the receipt section, and the checks made when such a file is read back.

#include <memory>
#include <string>

#include "exchange/records/DocumentoTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"

class IdDeclaracao;

class DocumentoAjusteTXT : public DocumentoTXT {
public:
    DocumentoAjusteTXT(int tipoArquivo, Progresso progresso, const std::string& caminho);

    ListaLinhas ConverterRegistrosEmLinhas(ListaRegistros registros) override;
    ListaRegistros ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                              const std::string& tipoRegistro) override;

    void AdicionarRegistros(ListaRegistros registros);
    void IncrementarContador(const std::string& tipo, int quantidade);
    void AdicionarTrailer(const std::string& cpf);
    // The code of the whole line from the running value, which becomes the result.
    static std::string EncadearCRC(const std::string& linha, uint32_t& valor);
    // The file hash over every line after the first ("" with fewer than two lines).
    std::string CalcularHash() const;
    void AtualizarHeader(const std::string& hash);
    void AtualizarNumeroRecibo(const std::string& recibo);
    void AdicionarRecibo(ListaRegistros recibo, const std::string& hash);

    void VerificarLinhas() const;
    void VerificarHeader(const IdDeclaracao& id) const;
    void VerificarRecibo(const IdDeclaracao& id) const;

    // The header's file-name prefix: the first eight characters of the name and the extension
    // with its dot, upper-cased ("12345678.DEC").
    static std::string PrefixoArquivo(const std::string& caminho);
    const TRegistroTXT& GetTrailer() const { return *trailer_; }

private:
    std::unique_ptr<TRegistroTXT> LerCabecalho() const;

    std::unique_ptr<TRegistroTXT> trailer_;
};
