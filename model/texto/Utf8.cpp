/*
 * Works on UTF-8 text by character. Decodificar reads one code point and its byte length, and each
 * counting, cutting and conversion routine walks the text by calling it and advancing by len.
 * Malformed input never stops a walk: each bad byte decodes as U+FFFD with len 1 and counts as one
 * character. Acrescentar is the encoding side, used by DeCodigos and by Cp1252.
 */
#include "model/texto/Utf8.h"

#include <cstring>

char32_t Utf8::Decodificar(std::string_view texto, size_t pos, size_t& len)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(texto[i]); };
    const unsigned char b0 = byte(pos);
    len = 1;
    if (b0 < 0x80)
        return b0;
    size_t n;
    char32_t codigo;
    // The lead byte gives the sequence length and its payload bits. A continuation byte, or 0xF8
    // and above, as lead is invalid.
    if ((b0 & 0xE0) == 0xC0) { n = 2; codigo = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { n = 3; codigo = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { n = 4; codigo = b0 & 0x07; }
    else return 0xFFFD;
    // A sequence cut off by the end of the text is invalid, and len stays 1.
    if (pos + n > texto.size())
        return 0xFFFD;
    for (size_t i = 1; i < n; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80)
            return 0xFFFD;
        codigo = (codigo << 6) | (b & 0x3F);
    }
    static constexpr char32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms, values past U+10FFFF and surrogates are rejected: C0 80 decodes to 0, which
    // is below the two-byte minimum 0x80.
    if (codigo < minimo[n] || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF))
        return 0xFFFD;
    len = n;
    return codigo;
}

void Utf8::Acrescentar(std::string& destino, char32_t c)
{
    // The byte count follows the code point's range: U+00E9 is below 0x800 and becomes C3 A9.
    if (c < 0x80) {
        destino += static_cast<char>(c);
    } else if (c < 0x800) {
        destino += static_cast<char>(0xC0 | (c >> 6));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += static_cast<char>(0xE0 | (c >> 12));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (c >> 18));
        destino += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Utf8::EhValido(std::string_view texto)
{
    for (size_t pos = 0; pos < texto.size();) {
        size_t len;
        // A U+FFFD written out as its own three bytes counts as valid; only a decoding failure
        // makes the text invalid.
        if (Decodificar(texto, pos, len) == 0xFFFD && !(len == 3 && texto.substr(pos, 3) == "\xEF\xBF\xBD"))
            return false;
        pos += len;
    }
    return true;
}

bool Utf8::EhAscii(std::string_view texto)
{
    // Eight bytes at a time.
    constexpr uint64_t Altos = 0x8080808080808080ULL;
    const char* p = texto.data();
    size_t n = texto.size();
    uint64_t acumulado = 0;
    // ORs all bytes together and tests the top bits once at the end. memcpy reads each eight-byte
    // word whatever its alignment.
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t palavra;
        std::memcpy(&palavra, p, 8);
        acumulado |= palavra;
    }
    for (; n > 0; ++p, --n)
        acumulado |= static_cast<unsigned char>(*p);
    return (acumulado & Altos) == 0;
}

size_t Utf8::Comprimento(std::string_view texto)
{
    size_t n = 0;
    for (size_t pos = 0; pos < texto.size(); ++n) {
        size_t len;
        Decodificar(texto, pos, len);
        pos += len;
    }
    return n;
}

std::string Utf8::Trecho(std::string_view texto, size_t inicio, size_t n)
{
    size_t pos = 0, i = 0, comeco = texto.size();
    // When n is 0, the loop stops before reaching inicio and leaves comeco at texto.size(), past
    // pos, hence the empty result. Past the end, comeco and pos both equal texto.size().
    for (; pos < texto.size() && i < inicio + n; ++i) {
        if (i == inicio)
            comeco = pos;
        size_t len;
        Decodificar(texto, pos, len);
        pos += len;
    }
    if (comeco > pos)
        return {};
    return std::string(texto.substr(comeco, pos - comeco));
}

std::string Utf8::Cortar(std::string_view texto, size_t n)
{
    return Trecho(texto, 0, n);
}

std::string Utf8::AjustarDireita(std::string_view texto, size_t n, char preenchimento)
{
    // Padding counts the characters of the cut text: "ação" with n 6 gets two blanks, though it
    // has six bytes.
    std::string r = Cortar(texto, n);
    const size_t atual = Comprimento(r);
    if (atual < n)
        r.append(n - atual, preenchimento);
    return r;
}

std::string Utf8::AjustarEsquerda(std::string_view texto, size_t n, char preenchimento)
{
    std::string r = Cortar(texto, n);
    const size_t atual = Comprimento(r);
    if (atual < n)
        r.insert(0, n - atual, preenchimento);
    return r;
}

std::u32string Utf8::Codigos(std::string_view texto)
{
    std::u32string r;
    for (size_t pos = 0; pos < texto.size();) {
        size_t len;
        r += Decodificar(texto, pos, len);
        pos += len;
    }
    return r;
}

std::string Utf8::DeCodigos(std::u32string_view codigos)
{
    std::string r;
    for (char32_t c : codigos)
        Acrescentar(r, c);
    return r;
}

std::string_view Utf8::Aparar(std::string_view t)
{
    // Bytes up to 0x20 are trimmed. The bytes of multibyte characters are all above it and are
    // kept.
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ')
        t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ')
        t.remove_suffix(1);
    return t;
}

std::string_view Utf8::SemBrancos(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

void Utf8::InserirAntes(std::u32string& texto, size_t posicao, char32_t c)
{
    // Position 1 inserts at index 0. Position 0 and any position past size()+1 append at the end.
    texto.insert(posicao == 0 || posicao - 1 > texto.size() ? texto.size() : posicao - 1, 1, c);
}
