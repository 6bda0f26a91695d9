/*
 * Parses a field's type-and-width description into its type, width and implied decimals, stores
 * the content as text, and converts between that text and booleans, integers, decimals and dates.
 * The setters check the value against the width and keep the content as given (trimmed), while
 * AcrescentarFormatado renders it at exactly the field's width: text is padded on the right with
 * blanks, and numbers are zero-filled with the sign first and separators dropped. The numeric
 * getters read that rendering back, so an N field's value is its rendered digits scaled by its
 * decimals.
 */
#include "exchange/records/TCampoTXT.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "model/comum/Validador.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"
#include "model/util/Datas.h"
#include "model/util/Formatador.h"

namespace {

constexpr char SeparadorDecimal = ',';
constexpr char SeparadorMilhar = '.';

// Reads widths and decimals. Returns false for empty text, text that is not an integer, or a value
// outside 0 to 100000; valor is left untouched when it returns false.
bool LerNaoNegativo(const std::string& texto, int& valor)
{
    long long v = 0;
    if (texto.empty() || !Numeros::LerInteiro(texto, v) || v < 0 || v > 100000)
        return false;
    valor = static_cast<int>(v);
    return true;
}

// True only for a non-empty run of ASCII digits; a sign or a blank makes it false.
bool SoDigitos(std::string_view t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

TCampoTXT::TCampoTXT(const std::string& nome, const std::string& especificacao) : nome_(nome)
{
    InterpretarEspecificacao(especificacao);
}

TCampoTXT::TCampoTXT(const std::string& nome, bool chave, const std::string& especificacao)
    : nome_(nome), chave_(chave)
{
    InterpretarEspecificacao(especificacao);
}

void TCampoTXT::InterpretarEspecificacao(const std::string& especificacao)
{
    // The type letter is taken in either case, so "c60" is a C field; an empty description falls
    // to the blank letter and throws.
    const char letra = especificacao.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(especificacao[0])));
    if (letra != 'C' && letra != 'D' && letra != 'I' && letra != 'N')
        throw EInvalido("Tipo de Campo inválido! - " + especificacao.substr(0, 1));
    tipo_ = letra;
    bool ok = true;
    if (letra == 'I') {
        tamanho_ = 1;
    } else if (letra == 'D') {
        tamanho_ = 8;
    } else if (letra == 'C') {
        ok = LerNaoNegativo(especificacao.substr(1), tamanho_);
    } else {
        // For "N13,2" the separator is at 3, so the width comes from "13" and the decimals from
        // the at most two characters after it, "2".
        const size_t p = especificacao.find(SeparadorDecimal);
        if (p == std::string::npos) {
            ok = LerNaoNegativo(especificacao.substr(1), tamanho_);
        } else {
            ok = LerNaoNegativo(especificacao.substr(1, p - 1), tamanho_) &&
                 LerNaoNegativo(especificacao.substr(p + 1, 2), decimais_);
            // "N2,5" throws here: every decimal takes a digit of the width, so the decimals cannot
            // exceed it.
            if (ok && tamanho_ < decimais_)
                throw EInvalido("Quantidade de decimais( " + std::to_string(decimais_) +
                                " ) maior que o tamanho do campo ( " + std::to_string(tamanho_) + " )");
        }
    }
    if (!ok)
        throw EInvalido("Especificação de campo inválida: " + especificacao);
}

void TCampoTXT::SetConteudo(const std::string& texto)
{
    // The width is checked in characters of the trimmed text, so surrounding blanks never count
    // against it.
    const std::string_view t = Utf8::SemBrancos(texto);
    if (Utf8::Comprimento(t) > static_cast<size_t>(tamanho_))
        throw EInvalido("Erro atribuindo conteúdo (" + texto + ") maior que o tamanho do campo (" + nome_ + ")");
    switch (tipo_) {
    case 'C':
        conteudo_.assign(t);
        return;
    case 'N': {
        if (t.empty())
            throw ENumericoNaoPreenchido("Campo " + nome_ + " (numérico) em branco.");
        long double real = 0;
        long long inteiro = 0;
        // Digits as they stand, with a sign and the decimal separator: an exponent would not
        // render as digits.
        const bool numero = decimais_ > 0 ? Numeros::Ler(t, real) && t.find_first_of("eE") == std::string_view::npos
                                          : Numeros::LerInteiro(t, inteiro);
        if (!numero)
            throw EInvalido("Erro na atribuicao de \"" + texto + "\" ao campo " + nome_);
        // The text is kept as typed, separators included; the zero-filled digits are produced only
        // when rendering.
        conteudo_.assign(t);
        const size_t p = t.find(SeparadorDecimal);
        // With decimais 2, "1,234" has three digits after the separator and throws; text without a
        // separator is taken as a whole number.
        if (decimais_ > 0 && p != std::string::npos && t.size() - p - 1 > static_cast<size_t>(decimais_))
            throw EInvalido("Quantidade de decimais maior que o permitido no campo " + nome_);
        return;
    }
    default:
        // A date field also takes its own rendering back: digits only ("05032004", "1").
        if (t == "S" || t == "N" || t == "s" || t == "n" || (tipo_ == 'D' && SoDigitos(t)))
            conteudo_.assign(t);
        else if (t.empty())
            conteudo_ = " ";
        else
            throw EInvalido("Erro na atribuição de \"" + texto + "\" ao campo " + nome_);
    }
}

void TCampoTXT::SetComoBooleano(bool valor)
{
    if (tipo_ == 'I' || tipo_ == 'C')
        conteudo_ = valor ? "S" : "N";
    else
        conteudo_ = valor ? "1" : "0";
}

void TCampoTXT::SetComoInteiro(int64_t valor)
{
    if (tipo_ == 'I') {
        if (valor != 0 && valor != 1)
            throw EInvalido("Erro atribuindo valor diferente de 0 e 1 para campo indicador (" + nome_ + ")");
        conteudo_ = valor == 1 ? "S" : "N";
        return;
    }
    // The sign counts against the width: with width 4, -123 fits, while 12345 and -1234 throw.
    std::string texto = std::to_string(valor);
    if (texto.size() > static_cast<size_t>(tamanho_))
        throw EInvalido("Erro atribuindo campo inteiro com tamanho maior que o definido (" + nome_ + ")");
    conteudo_ = std::move(texto);
}

void TCampoTXT::SetComoDecimal(double valor)
{
    if (tipo_ == 'I') {
        if (valor != 0 && valor != 1)
            throw EInvalido("Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (" + nome_ + ")");
        conteudo_ = valor == 1 ? "S" : "N";
        return;
    }
    // Rounded half away from zero to the field's decimals (after 15 significant digits).
    std::string texto = Numeros::Formatar(valor, decimais_, true, 15);
    // Every character except the two separators counts against the width, the sign included.
    size_t digitos = 0;
    bool simples = true;  // a sign, digits and separators: no exponent, no "nan"
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != SeparadorDecimal && c != SeparadorMilhar)
            ++digitos;
        simples = simples && ((c >= '0' && c <= '9') || c == SeparadorDecimal || c == SeparadorMilhar ||
                              (c == '-' && i == 0));
    }
    // "nan", "inf" or an exponent fail simples and throw with the same error as a value that is
    // too wide.
    if (digitos > static_cast<size_t>(tamanho_) || !simples)
        throw EInvalido("Erro atribuindo campo decimal com tamanho maior que o definido - " + nome_);
    const size_t p = texto.find(SeparadorDecimal);
    // Rejects a rendering with more digits after the separator than the field's decimals.
    if (p != std::string::npos && texto.size() - p - 1 > static_cast<size_t>(decimais_))
        throw EInvalido("Tamanho de campos decimais maior que o definido no campo " + nome_);
    conteudo_ = std::move(texto);
}

void TCampoTXT::SetComoData(double data)
{
    // An unfilled date renders as eight blanks, the same width as a filled one.
    if (!Validador::EhDataPreenchida(data)) {
        conteudo_ = std::string(8, ' ');
        return;
    }
    int ano = 0, mes = 0, dia = 0;
    Datas::Decodificar(data, ano, mes, dia);
    char texto[32];
    // Written as day, month, year: 5 March 2004 gives "05032004", the order GetComoData reads
    // back.
    std::snprintf(texto, sizeof texto, "%02d%02d%04d", dia, mes, ano);
    conteudo_ = texto;
}

void TCampoTXT::SetSimNao(uint8_t valor)
{
    conteudo_ = valor == 0 ? "N" : valor == 1 ? "S" : " ";
}

std::string TCampoTXT::GetConteudoFormatado() const
{
    std::string r;
    AcrescentarFormatado(r);
    return r;
}

bool TCampoTXT::AcrescentarFormatado(std::string& linha, bool normalizar) const
{
    // Rendering works on the trimmed content, and inicio marks where this field's part of linha
    // begins, so normalisation touches only that part.
    const std::string_view t = Utf8::SemBrancos(conteudo_);
    const size_t largura = static_cast<size_t>(tamanho_);
    const size_t inicio = linha.size();
    if (tipo_ != 'N') {
        // One byte is one character in ASCII; blanks stay blanks.
        if (t.size() <= largura && Utf8::EhAscii(t)) {
            linha.append(t);
            if (normalizar)
                Formatador::NormalizarAscii(linha, inicio);
            linha.append(largura - t.size(), ' ');
            return true;
        }
        // Non-ASCII text goes through Utf8::AjustarDireita and is not normalised here, so false
        // reports that normalisation was asked for and not done.
        linha += Utf8::AjustarDireita(t, largura);
        return !normalizar;
    }
    if (Utf8::EhAscii(t)) {
        // The digits without separators, the sign in front and zeros after it.
        char digitos[64];
        size_t n = 0;
        bool virgula = false;
        bool negativo = false;
        // A plus sign read from a line is not written back.
        for (char c : t.starts_with('+') ? t.substr(1) : t) {
            if (c == SeparadorMilhar || (c == SeparadorDecimal && !virgula)) {
                virgula = virgula || c == SeparadorDecimal;
                continue;
            }
            if (c == '-' && !negativo) {
                negativo = true;
                continue;
            }
            // Digits beyond the buffer stop the copy, and the check below then sends the text to
            // the general path.
            if (n == sizeof digitos)
                break;
            digitos[n++] = c;
        }
        // Falls through when the digits and sign do not fit the width; the general path then
        // handles the text and throws if it still does not fit.
        if (n < sizeof digitos && n + (negativo ? 1 : 0) <= largura) {
            if (negativo)
                linha += '-';
            linha.append(largura - n - (negativo ? 1 : 0), '0');
            linha.append(digitos, n);
            if (normalizar)
                Formatador::NormalizarAscii(linha, inicio);
            return true;
        }
    }
    // General path, for non-ASCII content or content that did not fit above: drop a leading '+',
    // the first ',' and every '.', zero-fill to the width in characters, then move the first '-'
    // to the front.
    std::string r(t.starts_with('+') ? t.substr(1) : t);
    const size_t p = r.find(SeparadorDecimal);
    if (p != std::string::npos)
        r.erase(p, 1);
    std::erase(r, SeparadorMilhar);
    if (Utf8::Comprimento(r) > static_cast<size_t>(tamanho_))
        throw EInvalido("Erro atribuindo conteúdo (" + r + ") maior que o tamanho do campo (" + nome_ + ")");
    r.insert(0, static_cast<size_t>(tamanho_) - Utf8::Comprimento(r), '0');
    const size_t menos = r.find('-');
    if (menos != std::string::npos) {
        r.erase(menos, 1);
        r.insert(0, 1, '-');
    }
    linha += r;
    if (!normalizar)
        return true;
    // When normalisation is asked for, non-ASCII digits are left unnormalised and reported with
    // false.
    if (!Utf8::EhAscii(r))
        return false;
    Formatador::NormalizarAscii(linha, inicio);
    return true;
}

int64_t TCampoTXT::ValorNumerico() const
{
    long long v = 0;
    // The rendering is parsed, not the stored text: "1,25" in an N6,2 field renders as "000125"
    // and reads as 125.
    const std::string digitos = GetConteudoFormatado();
    if (!Numeros::LerInteiro(digitos, v))
        throw EInvalido("Erro acessando campo (" + nome_ + ") \"N\" como número - conteúdo = " + conteudo_);
    return v;
}

bool TCampoTXT::GetComoBooleano() const
{
    if (conteudo_ == "S" || conteudo_ == "1")
        return true;
    if (conteudo_ == "N" || conteudo_ == "0")
        return false;
    throw EInvalido(std::string("Erro acessando campo tipo ") + tipo_ + " como booleano - conteúdo = " + conteudo_);
}

double TCampoTXT::GetComoDecimal() const
{
    switch (tipo_) {
    case 'N':
        // An N13,2 field holding "1234,56" renders as "0000000123456", which reads as 123456 and
        // divides to 1234.56.
        return static_cast<double>(ValorNumerico()) / std::pow(10.0, decimais_);
    case 'C': {
        double v = 0;
        if (!Numeros::Ler(conteudo_, v))
            throw EInvalido("Erro acessando campo (" + nome_ + ") \"C\" como decimal.");
        return v;
    }
    default:
        return conteudo_ == "S" ? 1 : 0;
    }
}

int64_t TCampoTXT::GetComoInteiro() const
{
    switch (tipo_) {
    case 'N':
        return ValorNumerico();
    case 'C': {
        // Blank text is reported as an unfilled number rather than as an invalid one.
        const std::string t(Utf8::SemBrancos(conteudo_));
        if (t.empty())
            throw ENumericoNaoPreenchido("Campo numérico (" + nome_ + ") em branco.");
        long long v = 0;
        if (!Numeros::LerInteiro(t, v))
            throw EInvalido("Erro acessando campo \"C\" (" + nome_ + ") como inteiro.");
        return v;
    }
    default:
        return conteudo_ == "S" ? 1 : 0;
    }
}

double TCampoTXT::GetComoData() const
{
    long long dia = 0, mes = 0, ano = 0;
    double data = DataVazia;
    // The day comes from the first two characters, the month from the next two and the year from
    // the rest. The year must be 1 to 9999 and Datas::Codificar must accept the whole date;
    // otherwise the result is DataVazia.
    if (conteudo_.size() > 4 && Numeros::LerInteiro(conteudo_.substr(0, 2), dia) &&
        Numeros::LerInteiro(conteudo_.substr(2, 2), mes) && Numeros::LerInteiro(conteudo_.substr(4), ano) &&
        ano > 0 && ano < 10000 && Datas::Codificar(static_cast<int>(ano), static_cast<int>(mes), static_cast<int>(dia), data))
        return data;
    return DataVazia;
}

int TCampoTXT::GetSimNao() const
{
    // The comparison is case-sensitive, so "s" or a blank gives -1.
    if (conteudo_ == "N")
        return 0;
    if (conteudo_ == "S")
        return 1;
    return -1;
}

bool TCampoTXT::EstaPreenchido() const
{
    // Key fields are never reported as filled. For types other than N, any non-empty content
    // counts, a single blank included.
    if (chave_ || conteudo_.empty())
        return false;
    if (tipo_ != 'N')
        return true;
    // A number counts when its rendering is non-zero; a rendering that cannot be read, including
    // one that throws for being too wide, counts as filled.
    try {
        return ValorNumerico() != 0;
    } catch (const EInvalido&) {
        return true;
    }
}

bool TCampoTXT::NumeroPreenchido(std::string_view formatado) const
{
    long long valor = 0;
    // Repeats EstaPreenchido's N branch on a rendering already at hand, so a slice of a template
    // line can be tested without a field object: unreadable text counts as filled and zero does
    // not.
    return !chave_ && (!Numeros::LerInteiro(formatado, valor) || valor != 0);
}
