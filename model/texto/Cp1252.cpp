/*
 * Converts between Windows-1252 bytes and UTF-8 text. Bytes below 0x80 and from 0xA0 to 0xFF are
 * their own code point, and only 0x80 to 0x9F go through the table. ParaUtf8 maps each high byte
 * with Codigo and Utf8::Acrescentar. DeUtf8 decodes with Utf8::Decodificar and maps back with
 * Byte, which searches the table linearly.
 */
#include "model/texto/Cp1252.h"

#include "model/texto/Utf8.h"

namespace {
// Code points of bytes 0x80 to 0x9F; the unassigned bytes keep their C1 code point.
constexpr char32_t kFaixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}

char32_t Cp1252::Codigo(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kFaixa80[byte - 0x80];
    return byte;
}

int Cp1252::Byte(char32_t codigo)
{
    // Code points 0x80 to 0x9F fall through to the table search, so such a code point gets a byte
    // only where the table lists it.
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF))
        return static_cast<int>(codigo);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == codigo)
            return 0x80 + i;
    return -1;
}

std::string Cp1252::ParaUtf8(std::string_view bytes)
{
    // Runs of ASCII are copied whole; reference tables are read through here.
    size_t altos = 0;
    // Counting high bytes sizes the output: each becomes at most three UTF-8 bytes, hence two
    // extra per high byte. With none, the input is returned unchanged.
    for (unsigned char b : bytes)
        altos += b >> 7;
    if (altos == 0)
        return std::string(bytes);
    std::string r;
    r.reserve(bytes.size() + 2 * altos);
    size_t inicio = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80) {
            r.append(bytes.data() + inicio, i - inicio);
            Utf8::Acrescentar(r, Codigo(b));
            inicio = i + 1;
        }
    }
    // Copies the ASCII run after the last high byte.
    r.append(bytes.data() + inicio, bytes.size() - inicio);
    return r;
}

std::string Cp1252::DeUtf8(std::string_view texto, char substituto)
{
    std::string r;
    r.reserve(texto.size());
    for (size_t pos = 0; pos < texto.size();) {
        // A run of ASCII is the same bytes in both.
        size_t fim = pos;
        while (fim < texto.size() && static_cast<unsigned char>(texto[fim]) < 0x80)
            ++fim;
        if (fim > pos) {
            r.append(texto.data() + pos, fim - pos);
            pos = fim;
            continue;
        }
        size_t len;
        // A malformed sequence decodes as U+FFFD with len 1, which Byte cannot map, so each bad
        // byte becomes one substituto.
        const char32_t c = Utf8::Decodificar(texto, pos, len);
        pos += len;
        const int b = Byte(c);
        r += b < 0 ? substituto : static_cast<char>(b);
    }
    return r;
}
