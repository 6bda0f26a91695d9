#pragma once
// A fixed-width file held as its ordered lines (UTF-8 in memory, Windows-1252 on disk, lines
// ended by CR LF when written; CR LF or LF accepted when read). File families turn lines into
// records and back through the two virtual operations.

#include <functional>
#include <string>
#include <vector>

#include "exchange/records/TRegistroTXT.h"

using ListaLinhas = std::vector<std::string>;

class DocumentoTXT {
public:
    // Called once for each line processed; may be empty.
    using Progresso = std::function<void()>;

    DocumentoTXT(int tipoArquivo, Progresso progresso, const std::string& caminho);
    virtual ~DocumentoTXT() = default;
    DocumentoTXT(const DocumentoTXT&) = delete;
    DocumentoTXT& operator=(const DocumentoTXT&) = delete;

    virtual ListaLinhas ConverterRegistrosEmLinhas(ListaRegistros registros) = 0;
    virtual ListaRegistros ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                                      const std::string& tipoRegistro) = 0;

    // Appends the file's lines; any failure raises EInvalido "Arquivo de leitura inválido - ".
    void Carregar();
    // Writes every line: the new content goes to a temporary file first; then the previous file
    // (backup on) is kept as ".BAK" and the new one takes its place. A failure leaves the file
    // that was there unchanged.
    void Gravar();
    void AdicionarLinhas(const ListaLinhas& linhas);
    void AdicionarLinhas(ListaLinhas&& linhas);
    ListaLinhas FiltrarLinhas(const std::string& prefixo) const;
    ListaRegistros ObterRegistros(const std::string& tipoRegistro);
    void NormalizarLinhas();
    void LimparCaracteresLinhas();
    void Limpar() { linhas_.clear(); }
    const std::string& GetCaminho() const { return caminho_; }
    void DesativarBackup() { fazerBackup_ = false; }
    // Writes the lines under the same name into "TRANSMITIDAS/" of the application folder.
    void CopiarParaTransmitidas();

    const ListaLinhas& GetLinhas() const { return linhas_; }
    int GetTipoArquivo() const { return tipoArquivo_; }
    // The path with its extension replaced by ".BAK".
    static std::string CaminhoBackup(const std::string& caminho);

protected:
    ListaLinhas& Linhas() { return linhas_; }
    void Avancar() const
    {
        if (progresso_)
            progresso_();
    }

private:
    ListaLinhas linhas_;
    int tipoArquivo_;
    std::string caminho_;
    Progresso progresso_;
    bool fazerBackup_ = true;
};
