#pragma once
// CPF and CNPJ masks, money text and the normalisation of texts for the fixed-width
// declaration file.

#include <string>

class Formatador {
public:
    // Unmasked, then masked as a CPF (11 characters) or a CNPJ (14); otherwise unmasked.
    static std::string FormatarCpfCnpj(const std::string& texto);
    // Unmasked, padded with blanks or cut to 11 characters, masked 999.999.999-99.
    static std::string FormatarCpf(const std::string& texto);
    // Unmasked and masked 99.999.999/9999-99.
    static std::string FormatarCnpj(const std::string& texto);

    // "1.234,50": thousands separators, 2 decimals, 13 significant digits.
    static std::string FormatarValor(double valor);
    static std::string FormatarValor4Casas(double valor);
    // Keeps the digits, the sign and the decimal comma of a money text:
    // "R$ -1.234,56" gives "-1234,56"; a text without a number gives "0,00".
    static std::string DesformatarValor(const std::string& texto);

    // Capitals without accents for the declaration file; characters the file does not
    // take become blanks, so the length in characters never changes.
    static std::string NormalizarTexto(const std::string& texto);
    // NormalizarTexto of the ASCII text from `inicio` to the end, in place.
    static void NormalizarAscii(std::string& texto, size_t inicio);
    // Keeps the characters NormalizarTexto keeps or folds, as they are, and turns the
    // others into blanks.
    static std::string LimparCaracteresInvalidos(const std::string& texto);
};
