/*
 * Formats CPF and CNPJ numbers and money values for display, and folds text to the characters a
 * declaration file accepts. Letters are uppercased and stripped of accents, and any other
 * character not taken becomes a blank. Dobrar decides each code point's fold through its
 * Windows-1252 byte. TabelaAscii caches that fold for the 128 ASCII codes, which NormalizarAscii
 * and the fast path of NormalizarTexto use.
 */
#include "model/util/Formatador.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "model/texto/Cp1252.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"

namespace {

// The declaration-file form of a character (by its Windows-1252 byte), or 0 when the
// file does not take it.
char Dobrar(char32_t codigo)
{
    const int b = codigo < 0x80 ? static_cast<int>(codigo) : Cp1252::Byte(codigo);
    // A negative byte (no Windows-1252 form) means the character is refused.
    if (b < 0)
        return 0;
    // Control characters, double quote, apostrophe, '=', '[' to '^', '`' and '{' to DEL fall
    // through and are refused.
    if (b == ' ' || b == '!' || (b >= '#' && b <= '&') || (b >= '(' && b <= '<') || (b >= '>' && b <= 'Z') ||
        b == '_')
        return static_cast<char>(b);
    if (b >= 'a' && b <= 'z')
        return static_cast<char>(b - 'a' + 'A');
    // For example, 'é' (byte 0xE9) falls in 0xE0-0xE6? No: it falls in 0xE8-0xEB below and becomes
    // 'E'.
    if ((b >= 0xC0 && b <= 0xC6) || (b >= 0xE0 && b <= 0xE6) || b == 0xAA)
        return 'A';
    if (b == 0xC7 || b == 0xE7 || b == 0xA2)
        return 'C';
    if ((b >= 0xC8 && b <= 0xCB) || (b >= 0xE8 && b <= 0xEB))
        return 'E';
    if ((b >= 0xCC && b <= 0xCF) || (b >= 0xEC && b <= 0xEF))
        return 'I';
    if (b == 0xD1 || b == 0xF1)
        return 'N';
    if ((b >= 0xD2 && b <= 0xD6) || (b >= 0xF2 && b <= 0xF6) || b == 0xBA)
        return 'O';
    if ((b >= 0xD9 && b <= 0xDC) || (b >= 0xF9 && b <= 0xFC))
        return 'U';
    if (b == 0xDD || b == 0xFD || b == 0xFF || b == 0x9F)
        return 'Y';
    return 0;
}

} // namespace

std::string Formatador::FormatarCpfCnpj(const std::string& texto)
{
    const std::string limpo = TClasseStr::RemoverMascara(texto);
    // The length counts code points, so 11 characters are punctuated as a CPF and 14 as a CNPJ;
    // any other length comes back unmasked but unpunctuated.
    switch (Utf8::Comprimento(limpo)) {
    case 11: return FormatarCpf(limpo);
    case 14: return FormatarCnpj(limpo);
    default: return limpo;
    }
}

std::string Formatador::FormatarCpf(const std::string& texto)
{
    return TClasseStr::PontuarCpfCnpj(Utf8::AjustarDireita(TClasseStr::RemoverMascara(texto), 11));
}

std::string Formatador::FormatarCnpj(const std::string& texto)
{
    std::u32string t = Utf8::Codigos(TClasseStr::RemoverMascara(texto));
    // Inserted from the rightmost position down, so each position still counts from the
    // unpunctuated digits.
    Utf8::InserirAntes(t, 13, U'-');
    Utf8::InserirAntes(t, 9, U'/');
    Utf8::InserirAntes(t, 6, U'.');
    Utf8::InserirAntes(t, 3, U'.');
    return Utf8::DeCodigos(t);
}

std::string Formatador::FormatarValor(double valor)
{
    return Numeros::Formatar(valor, 2, true, 13);
}

std::string Formatador::FormatarValor4Casas(double valor)
{
    return Numeros::Formatar(valor, 4, true, 13);
}

std::string Formatador::DesformatarValor(const std::string& texto)
{
    std::string r;
    bool negativo = false;
    // Keeps digits and commas; a minus counts only before the first kept character, so "-1.234,50"
    // gives "-1234,50" and "12-3" gives "123".
    for (char c : texto) {
        if ((c >= '0' && c <= '9') || c == ',')
            r += c;
        else if (c == '-' && r.empty())
            negativo = true;
    }
    if (negativo)
        r.insert(0, 1, '-');
    double v = 0;
    // Whatever Numeros::Ler rejects becomes "0,00"; otherwise the kept text is returned, not a
    // reformatted number.
    return Numeros::Ler(r, v) ? r : "0,00";
}

namespace {

// ASCII folds through a table: the declaration file's lines are mostly ASCII.
const std::array<char, 0x80>& TabelaAscii()
{
    static const std::array<char, 0x80> tabela = [] {
        std::array<char, 0x80> t{};
        for (char32_t c = 0; c < 0x80; ++c) {
            const char d = Dobrar(c);
            // Refused ASCII characters map to a blank, so lookups need no zero check.
            t[c] = d ? d : ' ';
        }
        return t;
    }();
    return tabela;
}

} // namespace

void Formatador::NormalizarAscii(std::string& texto, size_t inicio)
{
    const std::array<char, 0x80>& ascii = TabelaAscii();
    // The mask keeps the index in range: each byte, even one of a multibyte UTF-8 sequence, folds
    // as the ASCII character of its low seven bits, so 0xC3 becomes 'C'.
    for (size_t i = inicio; i < texto.size(); ++i)
        texto[i] = ascii[static_cast<unsigned char>(texto[i]) & 0x7F];
}

std::string Formatador::NormalizarTexto(const std::string& texto)
{
    const std::array<char, 0x80>& ascii = TabelaAscii();
    // One character per code point: never longer than the text.
    std::string r(texto.size(), ' ');
    if (Utf8::EhAscii(texto)) {
        // Fixed-width lines are mostly blanks, which stay: eight at a time.
        constexpr uint64_t Brancos = 0x2020202020202020ULL;
        const size_t tamanho = texto.size();
        size_t i = 0;
        for (; i + 8 <= tamanho; i += 8) {
            uint64_t palavra;
            std::memcpy(&palavra, texto.data() + i, 8);
            // Words of eight blanks are skipped because r already holds blanks; memcpy reads the
            // unaligned bytes safely.
            if (palavra != Brancos)
                for (size_t j = i; j < i + 8; ++j)
                    r[j] = ascii[static_cast<unsigned char>(texto[j])];
        }
        for (; i < tamanho; ++i)
            r[i] = ascii[static_cast<unsigned char>(texto[i])];
        return r;
    }
    size_t n = 0;
    for (size_t pos = 0; pos < texto.size();) {
        const unsigned char b = static_cast<unsigned char>(texto[pos]);
        if (b < 0x80) {
            r[n++] = ascii[b];
            ++pos;
            continue;
        }
        size_t len = 1;
        const char32_t c = Utf8::Decodificar(texto, pos, len);
        pos += len;
        const char d = Dobrar(c);
        r[n++] = d ? d : ' ';
    }
    r.resize(n);
    return r;
}

std::string Formatador::LimparCaracteresInvalidos(const std::string& texto)
{
    std::u32string r;
    // Unlike NormalizarTexto, accepted characters keep their own form, case and accents included;
    // only refused ones become blanks.
    for (char32_t c : Utf8::Codigos(texto))
        r += Dobrar(c) ? c : U' ';
    return Utf8::DeCodigos(r);
}
