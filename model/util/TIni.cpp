/*
 * Keeps an ini file as a list of lines, looks keys up in it and rewrites it when a preference
 * changes. One process-wide TIni lives in instancia and is counted in holders. The first Create
 * reads the folders and the exception flag once, while preference reads and writes reopen the file
 * each time. A write loads the whole file, replaces or inserts one key line and hands the full
 * content to ArquivoAtomico::Gravar, keeping the file's line ends.
 */
#include "model/util/TIni.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "model/util/ArquivoAtomico.h"
#include "model/util/LeituraIni.h"
#include "model/texto/Cp1252.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"

namespace {

const char* const kNomeArquivo = "KIRU2005.INI";
const char* const kPreferencias = "Preferencias";

std::unique_ptr<TIni> instancia;
int holders = 0;
// Set by the first PastaInicial call or by DefinirPastaInicial and never cleared, so later changes
// of the current directory do not move the file.
std::optional<std::string> pastaInicial;
TIni::OuvinteFalha ouvinteFalha = nullptr;

// Only ASCII letters fold; accented bytes, in UTF-8 or Windows-1252, must match exactly.
bool IguaisSemCaixa(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

std::string ComBarra(std::string pasta)
{
    if (pasta.empty() || pasta.back() != '/')
        pasta += '/';
    return pasta;
}

// The file as lines without their line ends.
struct ArquivoIni {
    std::vector<std::string> linhas;
    std::string fimDeLinha = "\r\n";

    bool Carregar(const std::string& caminho)
    {
        std::string conteudo;
        if (!ArquivoAtomico::Ler(caminho, conteudo))
            return false;
        // Writes keep LF only when the file had LF and no CRLF; a file with mixed line ends, or
        // with none, is written with CRLF throughout.
        if (conteudo.find('\n') != std::string::npos && conteudo.find("\r\n") == std::string::npos)
            fimDeLinha = "\n";
        size_t inicio = 0;
        // Stops at the end of the text, so a trailing line end adds no empty line and an empty
        // file has no lines.
        while (inicio < conteudo.size()) {
            size_t fim = conteudo.find('\n', inicio);
            if (fim == std::string::npos)
                fim = conteudo.size();
            std::string linha = conteudo.substr(inicio, fim - inicio);
            if (!linha.empty() && linha.back() == '\r')
                linha.pop_back();
            linhas.push_back(std::move(linha));
            inicio = fim + 1;
        }
        return true;
    }

    std::string Conteudo() const
    {
        std::string r;
        for (const auto& l : linhas)
            r += l + fimDeLinha;
        return r;
    }

    // The name of a section header line, or nothing.
    static std::optional<std::string_view> Secao(std::string_view linha)
    {
        linha = Utf8::Aparar(linha);
        if (linha.empty() || linha.front() != '[')
            return std::nullopt;
        const size_t fecha = linha.find(']');
        // A header without "]" names the rest of the line, and the name is trimmed: "[ Dir ]" is
        // "Dir".
        return Utf8::Aparar(linha.substr(1, fecha == std::string_view::npos ? std::string_view::npos : fecha - 1));
    }

    // Key and value of a "key=value" line.
    static bool Par(std::string_view linha, std::string_view& chave, std::string_view& valor)
    {
        const std::string_view t = Utf8::Aparar(linha);
        if (t.empty() || t.front() == ';')
            return false;
        // Only the first "=" splits, so "a=b=c" gives key "a" and value "b=c".
        const size_t igual = t.find('=');
        if (igual == std::string_view::npos)
            return false;
        chave = Utf8::Aparar(t.substr(0, igual));
        valor = Utf8::Aparar(t.substr(igual + 1));
        return true;
    }

    // Index of the first header of the section, or -1.
    int AcharSecao(const std::string& secao) const
    {
        for (size_t i = 0; i < linhas.size(); ++i) {
            const auto nome = Secao(linhas[i]);
            if (nome && IguaisSemCaixa(*nome, secao))
                return static_cast<int>(i);
        }
        return -1;
    }

    // The value of the key in the first section of that name; "" when either is missing.
    std::string Valor(const std::string& chave, const std::string& secao) const
    {
        const int inicio = AcharSecao(secao);
        if (inicio < 0)
            return {};
        // Stops at the next header; among repeated keys the first wins, and a repeated section is
        // never searched.
        for (size_t i = static_cast<size_t>(inicio) + 1; i < linhas.size(); ++i) {
            if (Secao(linhas[i]))
                break;
            std::string_view k, v;
            if (!Par(linhas[i], k, v) || !IguaisSemCaixa(k, chave))
                continue;
            // Quotes are removed only when the same quote opens and closes the value.
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            // A file saved by a Windows editor holds Windows-1252 text.
            return Utf8::EhValido(v) ? std::string(v) : Cp1252::ParaUtf8(v);
        }
        return {};
    }
};

bool Verdadeiro(const std::string& texto)
{
    long long valor = 0;
    // Any nonzero integer is true: "1" and "-2" are, while "0", "" and "yes" are not.
    return Numeros::LerInteiro(texto, valor) && valor != 0;
}

} // namespace

std::string TIni::PastaInicial()
{
    if (!pastaInicial) {
        std::error_code erro;
        const auto atual = std::filesystem::current_path(erro);
        pastaInicial = erro ? std::string(".") : atual.string();
    }
    return *pastaInicial;
}

std::string TIni::ResolverPasta(const std::string& valor)
{
    for (const char c : valor)
        if (static_cast<unsigned char>(c) < 0x20)
            return {};
    if (valor.empty())
        return {};
    const std::filesystem::path pasta(valor);
    // A relative folder is joined to the start-up folder and normalised: start "/opt/kiru" with
    // "../Dados" gives "/opt/Dados"; an absolute one comes back as typed.
    return pasta.is_absolute() ? valor : (std::filesystem::path(PastaInicial()) / pasta).lexically_normal().string();
}

void TIni::DefinirPastaInicial(const std::string& pasta)
{
    pastaInicial = pasta;
}

TIni* TIni::Create()
{
    if (!instancia)
        instancia.reset(new TIni());
    ++holders;
    std::string pasta = PastaInicial();
    // The file name is recomputed on every Create, but the folders are read only when the holder
    // count goes from 0 to 1.
    instancia->nomeArquivo_ = ComBarra(pasta) + kNomeArquivo;
    if (holders == 1)
        instancia->CarregarPastas();
    return instancia.get();
}

void TIni::Free()
{
    // Calls on a pointer that is not the live instance, or made with no holders, do nothing; after
    // the last Free the instance is deleted and no holder's pointer may be used.
    if (this != instancia.get() || holders <= 0)
        return;
    if (--holders == 0)
        instancia.reset();
}

void TIni::DefinirOuvinteFalha(OuvinteFalha ouvinte) { ouvinteFalha = ouvinte; }

int TIni::Holders()
{
    return instancia ? holders : 0;
}

void TIni::CarregarPastas()
{
    // One reading of the file for all four keys.
    ArquivoIni arquivo;
    // A missing or unreadable file leaves no lines, so every lookup below gives "" and the
    // defaults stand.
    arquivo.Carregar(nomeArquivo_);
    statusExcecao_ = Verdadeiro(arquivo.Valor("Status", "Excecao"));
    const std::string inicial = ComBarra(PastaInicial());
    dirAplicacao_ = inicial;
    dirDados_ = inicial + "Dados/";
    dirTabBases_ = inicial + "TabelasBase/";
    const std::pair<const char*, std::string*> pastas[] = {
        {"DirAplicacao", &dirAplicacao_},
        {"DirDados", &dirDados_},
        {"DirTabBases", &dirTabBases_},
    };
    for (const auto& [secao, pasta] : pastas) {
        // Each override is key "Dir" in a section named after the folder, such as [DirDados]
        // Dir=Dados; an empty or rejected value keeps the default.
        const std::string valor = ResolverPasta(arquivo.Valor("Dir", secao));
        if (!valor.empty())
            *pasta = ComBarra(valor);
    }
}

std::string TIni::LerTexto(const std::string& chave, const std::string& secao) const
{
    return LeituraIni::LerTexto(nomeArquivo_, chave, secao);
}

std::string LeituraIni::LerTexto(const std::string& caminho, const std::string& chave, const std::string& secao)
{
    ArquivoIni arquivo;
    if (!arquivo.Carregar(caminho))
        return {};
    return arquivo.Valor(chave, secao);
}

bool TIni::LerBooleano(const std::string& chave, const std::string& secao) const
{
    return Verdadeiro(LerTexto(chave, secao));
}

bool TIni::GravarBooleano(const std::string& chave, const std::string& secao, bool valor) const
{
    const auto naoGravada = [&] {
        if (ouvinteFalha)
            ouvinteFalha("Preferência " + chave + " não gravada em " + nomeArquivo_ + ".");
        return false;
    };
    ArquivoIni arquivo;
    std::error_code erro;
    // A missing file is created holding just this section; a file that exists but cannot be read
    // is not overwritten.
    if (!arquivo.Carregar(nomeArquivo_) && std::filesystem::exists(nomeArquivo_, erro))
        return naoGravada(); // present but unreadable: leave it alone
    const std::string linhaNova = chave + "=" + (valor ? "1" : "0");
    const int inicio = arquivo.AcharSecao(secao);
    if (inicio < 0) {
        arquivo.linhas.push_back("[" + secao + "]");
        arquivo.linhas.push_back(linhaNova);
    } else {
        size_t ultimoPar = static_cast<size_t>(inicio);
        size_t i = ultimoPar + 1;
        bool trocada = false;
        // The first line with the key is replaced in place. Otherwise the new line goes right
        // after the section's last key line, or after the header if there is none, so trailing
        // blank or comment lines stay after it.
        for (; i < arquivo.linhas.size() && !ArquivoIni::Secao(arquivo.linhas[i]); ++i) {
            std::string_view k, v;
            if (!ArquivoIni::Par(arquivo.linhas[i], k, v))
                continue;
            if (IguaisSemCaixa(k, chave)) {
                arquivo.linhas[i] = linhaNova;
                trocada = true;
                break;
            }
            ultimoPar = i;
        }
        if (!trocada)
            arquivo.linhas.insert(arquivo.linhas.begin() + static_cast<long>(ultimoPar) + 1, linhaNova);
    }
    // The listener is told only when Gravar fails; true comes back only from a successful write.
    return ArquivoAtomico::Gravar(nomeArquivo_, arquivo.Conteudo()) || naoGravada();
}

// Each preference is key Nome in [Preferencias]: GetOrdPorCPF reads OrdPorCPF.
#define KIRU_PREFERENCIA(Nome)                                                       \
    bool TIni::Get##Nome() const { return LerBooleano(#Nome, kPreferencias); }     \
    bool TIni::Set##Nome(bool valor) const { return GravarBooleano(#Nome, kPreferencias, valor); }

KIRU_PREFERENCIA(MostraTelasMensagens)
KIRU_PREFERENCIA(MostraAnimacaoAbertura)
KIRU_PREFERENCIA(OrdPagamentoItem)
KIRU_PREFERENCIA(OrdBemItem)
KIRU_PREFERENCIA(OrdDividaItem)
KIRU_PREFERENCIA(OrdPorCPF)
KIRU_PREFERENCIA(OrdDescendente)
#undef KIRU_PREFERENCIA

bool TIni::GetPendenciaAberta() const { return LerBooleano("PendenciaAberta", kPreferencias); }
// Read like the others, with no setter here.
bool TIni::GetEfetuarLog() const { return LerBooleano("EfetuarLog", kPreferencias); }
