/*
 * Computes the declaration file's control codes. A text that is not plain ASCII is first turned
 * into Windows-1252 bytes, then checked against the length limit and run through zlib's CRC-32
 * from a starting value. The result is written as ten zero-padded digits. The chained form reads
 * its starting value back with LerControle, so a code written by FormatarControle can seed the
 * next one. The receipt signature chains the CRC over the CPF, the hash and a fixed-width
 * date-time text, and VA5 recomputes it and compares the text.
 */
#include "exchange/records/HashAdaptor.h"

#include <cstdio>
#include <zlib.h>

#include "model/erros/Excecoes.h"
#include "model/texto/Cp1252.h"
#include "model/texto/Utf8.h"

namespace {

// The starting value of the receipt signature ("KIRU" in ASCII).
constexpr uint32_t SementeAssinatura = 0x4B495255;

uint32_t Calcular(std::string_view texto, uint32_t inicial)
{
    // ASCII text is its own Windows-1252 bytes.
    std::string convertido;
    // The length limit is checked after conversion, so it counts Windows-1252 bytes rather than
    // UTF-8 bytes.
    std::string_view bytes = texto;
    if (!Utf8::EhAscii(texto)) {
        convertido = Cp1252::DeUtf8(texto);
        bytes = convertido;
    }
    if (bytes.size() > HashAdaptor::TamanhoMaximo)
        throw EInvalido("Linha com mais de " + std::to_string(HashAdaptor::TamanhoMaximo) +
                        " caracteres não pode receber número de controle.");
    return HashAdaptor::CRC32(bytes.data(), bytes.size(), inicial);
}

} // namespace

uint32_t HashAdaptor::CRC32(const char* buffer, size_t tamanho, const uint32_t& inicial)
{
    return static_cast<uint32_t>(::crc32_z(inicial, reinterpret_cast<const Bytef*>(buffer), tamanho));
}

std::string HashAdaptor::FormatarControle(uint32_t valor)
{
    std::string texto(10, '0');
    // Digits are written from the right over the zeros: 123 gives "0000000123", 0 leaves all ten
    // zeros, and 4294967295 fills all ten places.
    for (size_t i = texto.size(); valor > 0; valor /= 10)
        texto[--i] = static_cast<char>('0' + valor % 10);
    return texto;
}

bool HashAdaptor::LerControle(const std::string& texto, uint32_t& valor)
{
    if (texto.empty() || texto.size() > 10)
        return false;
    // A 64-bit total cannot overflow on at most ten digits (9999999999 at most), so the 32-bit
    // range is checked once, after the loop.
    uint64_t v = 0;
    for (char c : texto) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    if (v > UINT32_MAX)
        return false;
    valor = static_cast<uint32_t>(v);
    return true;
}

uint32_t HashAdaptor::Valor(std::string_view texto, uint32_t inicial)
{
    return Calcular(texto, inicial);
}

std::string HashAdaptor::CalcularCRC(std::string_view texto)
{
    return FormatarControle(Calcular(texto, 0));
}

std::string HashAdaptor::CalcularCRCEncadeado(std::string_view texto, const std::string& semente)
{
    uint32_t inicial = 0;
    if (!LerControle(semente, inicial))
        throw EInvalido("Valor inicial de controle inválido: " + semente);
    return FormatarControle(Calcular(texto, inicial));
}

std::string HashAdaptor::AssinarRecibo(const std::string& cpfComZeros, const std::string& hash, int dia, int mes,
                                       int ano, int hora, int minuto, int segundo)
{
    char data[64];
    std::snprintf(data, sizeof data, "%02d%02d%04d%02d%02d%02d", dia, mes, ano, hora, minuto, segundo);
    uint32_t valor = SementeAssinatura;
    // Each part's CRC starts from the previous part's result. With zlib's CRC-32 this equals the
    // code of the parts' bytes joined. Each part is still held to TamanhoMaximo on its own.
    for (const std::string& parte : {cpfComZeros, hash, std::string(data)})
        valor = Calcular(parte, valor);
    return FormatarControle(valor);
}

bool HashAdaptor::VA5(const std::string& assinatura, const std::string& cpfComZeros, const std::string& hash,
                      int dia, int mes, int ano, int hora, int minuto, int segundo)
{
    // The comparison is exact text, so the signature must carry all ten digits with its leading
    // zeros.
    return assinatura == AssinarRecibo(cpfComZeros, hash, dia, mes, ano, hora, minuto, segundo);
}
