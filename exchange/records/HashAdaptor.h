#pragma once
// The integrity codes of the declaration file: 32-bit checksums (zlib's CRC-32, which takes a
// starting value) written as ten digits, over the Windows-1252 bytes of the text, and the
// receipt signature check.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class HashAdaptor {
public:
    // The longest text that gets a control code (a longer one raises EInvalido).
    static constexpr size_t TamanhoMaximo = 1024;

    // Control code of the text from the starting value 0.
    static std::string CalcularCRC(std::string_view texto);
    // Control code of the text from the starting value written in semente (ten digits or
    // "0"); a seed that is not an unsigned 32-bit number raises EInvalido.
    static std::string CalcularCRCEncadeado(std::string_view texto, const std::string& semente);
    // The checksum of the text's Windows-1252 bytes from `inicial` (a text longer than
    // TamanhoMaximo raises EInvalido).
    static uint32_t Valor(std::string_view texto, uint32_t inicial = 0);
    // The checksum of the first `tamanho` bytes, continuing from `inicial`.
    static uint32_t CRC32(const char* buffer, size_t tamanho, const uint32_t& inicial);

    // True when the receipt's signature matches the other eight values.
    static bool VA5(const std::string& assinatura, const std::string& cpfComZeros, const std::string& hash,
                    int dia, int mes, int ano, int hora, int minuto, int segundo);
    // The signature VA5 accepts for those values: the chained code of the arguments in order
    // (numbers with fixed widths) from the program's fixed starting value. Shared by the check
    // and the test transmitter.
    static std::string AssinarRecibo(const std::string& cpfComZeros, const std::string& hash, int dia, int mes,
                                     int ano, int hora, int minuto, int segundo);

    // Ten digits with leading zeros.
    static std::string FormatarControle(uint32_t valor);
    // Reads a control code ("0" to "4294967295", leading zeros allowed, nothing else).
    static bool LerControle(const std::string& texto, uint32_t& valor);
};
