/*
 * Keeps a fixed-width file as its lines in memory and moves them between disk and the record
 * layer. Carregar turns Windows-1252 bytes into UTF-8 lines. Gravar joins them back with CR LF
 * into a temporary file, keeps the old content as ".BAK" when backup is on, then renames the new
 * file over the original. ObterRegistros hands lines with a prefix to the derived class's
 * converter. Each per-line loop calls Avancar, so progress fires once per line.
 */
#include "exchange/records/DocumentoTXT.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "exchange/records/SobrasGravacao.h"
#include "model/util/TravaArquivo.h"

#include "model/erros/Excecoes.h"
#include "model/texto/Cp1252.h"
#include "model/texto/Utf8.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/Formatador.h"
#include "model/util/TLog.h"
#include "model/util/TIni.h"

namespace fs = std::filesystem;

namespace {

// The backup gets the current file's content while the file stays in place.
bool GuardarBackup(const std::string& caminho, const std::string& backup)
{
    std::error_code erro;
    // With an error code, removing a backup that does not exist is no error; only a real failure
    // stops the write, before the current file is touched.
    fs::remove(backup, erro);
    if (erro)
        return false;
    // The link shares the current content without copying it; the later rename puts a new file at
    // the path, so the old content lives on under the backup name. Where no link can be made, a
    // full copy follows.
    fs::create_hard_link(caminho, backup, erro);
    if (!erro)
        return true;
    return fs::copy_file(caminho, backup, fs::copy_options::overwrite_existing, erro) && !erro;
}

// The new content of a write that failed; it stays (and goes at the next write) when it cannot be removed.
void Apagar(const std::string& temporario)
{
    // ENOENT means the file is already gone, so only other failures are logged.
    if (::unlink(temporario.c_str()) != 0 && errno != ENOENT)
        TLog::Gravar("Sobra de gravação não pôde ser apagada: " + temporario + ": " + std::strerror(errno));
}

} // namespace

DocumentoTXT::DocumentoTXT(int tipoArquivo, Progresso progresso, const std::string& caminho)
    : tipoArquivo_(tipoArquivo), caminho_(caminho), progresso_(std::move(progresso))
{
}

std::string DocumentoTXT::CaminhoBackup(const std::string& caminho)
{
    // "A/12345678.DEC" becomes "A/12345678.BAK"; a path with no extension gets ".BAK" added.
    return fs::path(caminho).replace_extension(".BAK").string();
}

void DocumentoTXT::Carregar()
{
    std::string bytes;
    std::error_code erro;
    // A directory and a failed read give the same EInvalido, and no line is added.
    if (fs::is_directory(caminho_, erro) || !ArquivoAtomico::Ler(caminho_, bytes))
        throw EInvalido("Arquivo de leitura inválido - " + caminho_);
    const std::string texto = Cp1252::ParaUtf8(bytes);
    size_t inicio = 0;
    while (inicio < texto.size()) {
        // Lines end at LF, and a CR just before it is dropped, so "A\r\nB\n" gives "A" and "B". A
        // final LF adds no empty line, but an empty line in the middle stays as "".
        size_t fim = texto.find('\n', inicio);
        const size_t proximo = fim == std::string::npos ? texto.size() : fim + 1;
        if (fim == std::string::npos)
            fim = texto.size();
        if (fim > inicio && texto[fim - 1] == '\r')
            --fim;
        linhas_.push_back(texto.substr(inicio, fim - inicio));
        Avancar();
        inicio = proximo;
    }
}

void DocumentoTXT::Gravar()
{
    std::string conteudo;
    size_t tamanho = 0;
    for (const std::string& linha : linhas_)
        tamanho += linha.size() + 2;
    conteudo.reserve(tamanho);
    for (const std::string& linha : linhas_) {
        // ASCII lines (the delivery file's) are their own bytes.
        if (Utf8::EhAscii(linha))
            conteudo += linha;
        else
            conteudo += Cp1252::DeUtf8(linha);
        conteudo += "\r\n";
        Avancar();
    }
    // What an interrupted write left in the folder goes first.
    SobrasGravacao::Remover(fs::path(caminho_).parent_path().string());
    // The new content is complete on disk before the current file is touched.
    const std::string temporario = caminho_ + ".novo";
    // Held until it takes the file's name: another recording in the folder leaves it.
    TravaArquivo trava;
    if (!ArquivoAtomico::Gravar(temporario, conteudo, trava))
        throw EInvalido("Erro ao gravar arquivo - " + caminho_);
    std::error_code erro;
    // The backup is taken only when the file exists. If it fails, the new content is discarded and
    // the current file stays unchanged.
    if (fazerBackup_ && fs::exists(caminho_, erro) && !GuardarBackup(caminho_, CaminhoBackup(caminho_))) {
        Apagar(temporario);
        throw EInvalido("Erro na cópia do arquivo de gravacao.");
    }
    if (SistemaArquivos().renomear(temporario.c_str(), caminho_.c_str()) != 0) {
        Apagar(temporario);
        throw EInvalido("Erro ao gravar arquivo - " + caminho_);
    }
    // The new name reaches the disk with the folder.
    ArquivoAtomico::SincronizarPasta(fs::path(caminho_).parent_path().string());
}

void DocumentoTXT::AdicionarLinhas(const ListaLinhas& linhas)
{
    // Lines go after the existing ones. Carregar also appends, so loading twice repeats lines
    // unless Limpar runs in between.
    linhas_.insert(linhas_.end(), linhas.begin(), linhas.end());
}

void DocumentoTXT::AdicionarLinhas(ListaLinhas&& linhas)
{
    linhas_.insert(linhas_.end(), std::make_move_iterator(linhas.begin()), std::make_move_iterator(linhas.end()));
}

ListaLinhas DocumentoTXT::FiltrarLinhas(const std::string& prefixo) const
{
    ListaLinhas r;
    // Only the start of each line is matched, and file order is kept; an empty prefix returns
    // every line.
    for (const std::string& linha : linhas_)
        if (linha.starts_with(prefixo))
            r.push_back(linha);
    return r;
}

ListaRegistros DocumentoTXT::ObterRegistros(const std::string& tipoRegistro)
{
    return ConverterLinhasEmRegistros(FiltrarLinhas(tipoRegistro), tipoArquivo_, tipoRegistro);
}

void DocumentoTXT::NormalizarLinhas()
{
    for (std::string& linha : linhas_) {
        linha = Formatador::NormalizarTexto(linha);
        Avancar();
    }
}

void DocumentoTXT::LimparCaracteresLinhas()
{
    for (std::string& linha : linhas_) {
        linha = Formatador::LimparCaracteresInvalidos(linha);
        Avancar();
    }
}

void DocumentoTXT::CopiarParaTransmitidas()
{
    std::string pasta;
    {
        // The configuration reference lives only in this block, so it is released before the
        // write.
        TIni::Referencia ini;
        pasta = ini->GetDirAplicacao();
    }
    const std::string caminho = caminho_;
    const bool backup = fazerBackup_;
    caminho_ = pasta + "TRANSMITIDAS/" + fs::path(caminho).filename().string();
    // No ".BAK" is made in the copy folder.
    fazerBackup_ = false;
    try {
        Gravar();
    } catch (...) {
        // The path and backup flag are restored whether Gravar succeeds or throws.
        caminho_ = caminho;
        fazerBackup_ = backup;
        throw;
    }
    caminho_ = caminho;
    fazerBackup_ = backup;
}
