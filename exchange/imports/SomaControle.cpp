/*
 * Computes and checks the five-digit control that ends each line of the capital-gains export file;
 * the text is converted to Windows-1252 first, so the sum runs over the bytes the file holds
 * rather than the UTF-8 ones.
 */
#include "exchange/imports/SomaControle.h"

#include "model/texto/Cp1252.h"
#include "model/texto/Utf8.h"

int64_t CalcularSomaControle(std::string_view bytes)
{
    int64_t soma = 0;
    int peso = 1;
    for (const char c : bytes) {
        // For bytes 65 and 66: 65 mod 11 is 10, times weight 1; 66 mod 11 is 0, times weight 2.
        // The sum is 10, written "00010".
        soma += (static_cast<unsigned char>(c) % 11) * peso;
        if (++peso > 29)
            peso = 1;
    }
    return soma;
}

std::string CompletarDigitos(int64_t soma)
{
    std::string digitos = std::to_string(soma);
    if (digitos.size() > 5)
        return digitos.substr(digitos.size() - 5);
    return std::string(5 - digitos.size(), '0') + digitos;
}

std::string ControleLinhaVolo(const std::string& corpo)
{
    return CompletarDigitos(CalcularSomaControle(Cp1252::DeUtf8(corpo)));
}

bool LinhaVoloConfere(const std::string& linha)
{
    const size_t n = Utf8::Comprimento(linha);
    if (n < 5)
        return false;
    const std::string corpo = Utf8::Cortar(linha, n - 5);
    return ControleLinhaVolo(corpo) == linha.substr(corpo.size());
}
