#pragma once
// The document of the declaration file (".DEC", its backup ".DBK"), of last year's file and of
// the receipt file: numbered lines, trailer counters, the hash chain, the header bound to the
// file's name, the receipt section, and the checks made when such a file is read back.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/records/DocumentoTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"

class IdDeclaracao;

class DocumentoAjusteTXT : public DocumentoTXT {
public:
    DocumentoAjusteTXT(int tipoArquivo, Progresso progresso, const std::string& caminho);

    ListaLinhas ConverterRegistrosEmLinhas(ListaRegistros registros) override;
    ListaRegistros ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                              const std::string& tipoRegistro) override;

    // Records added from now on give normalised lines (the delivery file's form), so no
    // later pass over the whole file is needed.
    void NormalizarAoAdicionar() { normalizar_ = true; }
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
    // The body is whole: one trailer, followed by nothing (a backup copy) or by the receipt
    // section alone, whose total and every counter match the lines before it; with
    // `conferirHash`, the header's NR_HASH is the chain over the lines up to the trailer (a
    // delivery file; a backup copy carries 0). The lines before the trailer are expected to
    // have had their controls checked.
    void VerificarTrailer(bool conferirHash) const;
    void VerificarHeader(const IdDeclaracao& id) const;
    void VerificarRecibo(const IdDeclaracao& id) const;

    // The header's file-name prefix: the first eight characters of the name and the extension
    // with its dot, upper-cased ("12345678.DEC").
    static std::string PrefixoArquivo(const std::string& caminho);
    // A backup copy: the extension is ".DBK" in any case.
    static bool EhCopiaSeguranca(const std::string& caminho);
    const TRegistroTXT& GetTrailer() const { return *trailer_; }

private:
    std::unique_ptr<TRegistroTXT> LerCabecalho() const;

    // The records' lines; with normalised lines each line's checksum less its control too.
    ListaLinhas Converter(ListaRegistros& registros, std::vector<std::optional<uint32_t>>* valores);
    // Appends lines normalised as they were made, taking them into the hash chain.
    void AdicionarEncadeando(ListaLinhas linhas, const std::vector<std::optional<uint32_t>>& valores);

    std::unique_ptr<TRegistroTXT> trailer_;
    bool normalizar_ = false;
    // The hash chain over the lines after the first, kept while every line is added normalised
    // through AdicionarRegistros and AdicionarTrailer (then CalcularHash needs no pass).
    uint32_t cadeia_ = 0;
    size_t linhasNaCadeia_ = 0;
    bool cadeiaValida_ = true;
};
