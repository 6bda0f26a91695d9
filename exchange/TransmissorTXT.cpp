/*
 * Builds the list of declaration files in a folder and checks a chosen entry. Listar matches names
 * in any case, reads each file's header key and looks for a receipt file beside it.
 * ListarDeclaracoes keeps that list in entradas_. Selecionar and VerificarRecibo work on its
 * entries by index, so a listing must come first. Verificar checks the declaration file, then
 * treats a valid receipt as an "already transmitted" warning the caller may accept, and other
 * receipt errors as corruption.
 */
#include "exchange/TransmissorTXT.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/erros/Excecoes.h"

namespace fs = std::filesystem;

namespace {

// File kinds for the repository: 1 when a declaration is read, 6 when a receipt is checked.
constexpr int TipoDeclaracao = 1;
constexpr int TipoRecibo = 6;

bool IguaisSemCaixa(const std::string& a, const std::string& b)
{
    // Sizes are compared first, so std::equal never reads past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The file of that name in any case (the name itself first); "" when there is none.
std::string AcharSemCaixa(const fs::path& caminho)
{
    std::error_code erro;
    // The exact name is tried before any scan; an error here just falls through to the scan.
    if (fs::is_regular_file(caminho, erro))
        return caminho.string();
    const fs::path pasta = caminho.has_parent_path() ? caminho.parent_path() : fs::path(".");
    const std::string nome = caminho.filename().string();
    // A directory error stops the scan and the result is "".
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro))
        if (IguaisSemCaixa(it->path().filename().string(), nome) && it->is_regular_file(erro))
            return it->path().string();
    return "";
}

} // namespace

ReciboAchado TransmissorTXT::CaminhoRecibo(const std::string& declaracao)
{
    const fs::path caminho(declaracao);
    fs::path recibo = caminho;
    // For ".../12345678901-KIRU-2005-2004-ORIGI.DEC" this tries
    // ".../12345678901-KIRU-2005-2004-ORIGI.REC" first, then ".../12345678.REC". The flag is true
    // only when the first form is found.
    recibo.replace_extension(".REC");
    if (std::string achado = AcharSemCaixa(recibo); !achado.empty())
        return {achado, true};
    return {AcharSemCaixa(caminho.parent_path() / (caminho.filename().string().substr(0, 8) + ".REC")), false};
}

std::vector<ArquivoTransmissao> TransmissorTXT::Listar(const std::string& pasta)
{
    std::error_code erro;
    if (!fs::is_directory(pasta, erro))
        throw Ekiru("Erro de acesso ao drive.");
    // A renamed file stays valid: names match in any case.
    static const std::regex nome(R"([0-9]{11}-KIRU-2005-2004-(ORIGI|RETIF)\.DEC)", std::regex::icase);
    std::vector<std::string> arquivos;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro))
        if (it->is_regular_file(erro) && std::regex_match(it->path().filename().string(), nome))
            arquivos.push_back(it->path().string());
    // An error during the scan is reported like an unreadable folder, even when some names were
    // already collected.
    if (erro)
        throw Ekiru("Erro de acesso ao drive.");
    if (arquivos.empty())
        throw Ekiru("Unidade não contém declaração.");
    // Sorting by path makes the entries, and the indices into them, follow path order rather than
    // directory order.
    std::sort(arquivos.begin(), arquivos.end());

    std::vector<ArquivoTransmissao> entradas;
    for (const std::string& arquivo : arquivos) {
        // The label joins the CPF, "R" when the header's retificadora is 1 and "O" otherwise, and
        // the header's receipt number.
        const IdDeclaracaoPtr id = RepositorioDeclaracaoCentralTXT(nullptr, TipoDeclaracao, nullptr, arquivo).RecuperarIdDeclaracao();
        entradas.push_back({arquivo, CaminhoRecibo(arquivo), id,
                            id->GetCPF() + (id->GetRetificadora() == 1 ? "R" : "O") + id->GetRecibo()});
    }
    return entradas;
}

const std::vector<ArquivoTransmissao>& TransmissorTXT::ListarDeclaracoes(const std::string& pasta)
{
    // Cleared first so that a throwing Listar leaves an empty list rather than the previous
    // folder's entries.
    entradas_.clear();
    entradas_ = Listar(pasta);
    return entradas_;
}

const ArquivoTransmissao& TransmissorTXT::Entrada(size_t indice) const
{
    // An index past the list raises Ekiru, including on an empty or never-built list.
    if (indice >= entradas_.size())
        throw Ekiru("Declaração selecionada inexistente.");
    return entradas_[indice];
}

IdDeclaracaoPtr TransmissorTXT::Selecionar(size_t indice)
{
    return VerificarDeclaracao(Entrada(indice));
}

IdDeclaracaoPtr TransmissorTXT::VerificarDeclaracao(const ArquivoTransmissao& entrada)
{
    RepositorioDeclaracaoCentralTXT arquivo(nullptr, TipoDeclaracao, nullptr, entrada.declaracao);
    const IdDeclaracaoPtr id = arquivo.RecuperarIdDeclaracao();
    // The header key is read first and returned only when the whole file then passes Verificar.
    arquivo.Verificar();
    return id;
}

void TransmissorTXT::VerificarTransmitida(const ArquivoTransmissao& entrada, const IdDeclaracao& id)
{
    // With no receipt file found, the declaration counts as not transmitted and nothing is
    // checked.
    if (entrada.recibo.caminho.empty())
        return;
    RepositorioDeclaracaoCentralTXT(nullptr, TipoRecibo, nullptr, entrada.recibo.caminho).VerificarRecibo(id);
    // Reached only when the receipt passed its check against this key.
    throw EAvisoKiru("Esta declaração já foi transmitida.");
}

IdDeclaracaoPtr TransmissorTXT::Verificar(const ArquivoTransmissao& entrada, bool aceitarTransmitida)
{
    const IdDeclaracaoPtr id = VerificarDeclaracao(entrada);
    try {
        VerificarTransmitida(entrada, *id);
    } catch (const EAvisoKiru&) {
        if (!aceitarTransmitida)
            throw;
    } catch (const EKiruExcecao&) {
        throw EInvalido("As informações do recibo de entrega foram corrompidas após sua gravação\r"
                        "O recibo não será impresso");
    }
    return id;
}

void TransmissorTXT::VerificarRecibo(size_t indice, bool aceitarTransmitida)
{
    Verificar(Entrada(indice), aceitarTransmitida);
}
