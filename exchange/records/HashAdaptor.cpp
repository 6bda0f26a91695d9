#include "exchange/records/HashAdaptor.h"

#include <cstdio>
#include <zlib.h>

#include "model/erros/Excecoes.h"
#include "model/util/Cp1252.h"

namespace {

// The starting value of the receipt signature ("KIRU" in ASCII).
constexpr uint32_t SementeAssinatura = 0x4B495255;

uint32_t Calcular(const std::string& texto, uint32_t inicial)
{
    const std::string bytes = Cp1252::DeUtf8(texto);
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
    char texto[16];
    std::snprintf(texto, sizeof texto, "%010u", valor);
    return texto;
}

bool HashAdaptor::LerControle(const std::string& texto, uint32_t& valor)
{
    if (texto.empty() || texto.size() > 10)
        return false;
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

std::string HashAdaptor::CalcularCRC(const std::string& texto)
{
    return FormatarControle(Calcular(texto, 0));
}

std::string HashAdaptor::CalcularCRCEncadeado(const std::string& texto, const std::string& semente)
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
    for (const std::string& parte : {cpfComZeros, hash, std::string(data)})
        valor = Calcular(parte, valor);
    return FormatarControle(valor);
}

bool HashAdaptor::VA5(const std::string& assinatura, const std::string& cpfComZeros, const std::string& hash,
                      int dia, int mes, int ano, int hora, int minuto, int segundo)
{
    return assinatura == AssinarRecibo(cpfComZeros, hash, dia, mes, ano, hora, minuto, segundo);
}
