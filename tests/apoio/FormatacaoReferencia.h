#pragma once
// An independent rendering of a number as the program's general rounding must give it, for the
// number tests and the text fuzzer.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

// An independent reference: the value rounded to `precisao` significant digits by to_chars,
// then to `casas` decimals half away from zero in integer arithmetic. "" for the scientific form.
inline std::string FormatarReferencia(double valor, int casas, bool milhar, int precisao)
{
    char buf[64];
    const auto fim = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, precisao - 1);
    std::string mantissa(buf, static_cast<size_t>(std::find(buf, fim.ptr, 'e') - buf));
    std::erase(mantissa, '.');
    const int expoente = std::stoi(std::string(std::find(buf, fim.ptr, 'e') + 1, fim.ptr));
    if (expoente + 1 > precisao)
        return "";
    // valor ~ mantissa x 10^escala; in units of 10^-casas:
    const int escala = expoente - (precisao - 1) + casas;
    __int128 unidades = std::stoll(mantissa);
    if (escala >= 0) {
        for (int i = 0; i < escala; ++i)
            unidades *= 10;
    } else {
        __int128 divisor = 1;
        for (int i = 0; i < -escala && divisor < static_cast<__int128>(1e30); ++i)
            divisor *= 10;
        const __int128 resto = unidades % divisor;
        unidades = unidades / divisor + (2 * resto >= divisor ? 1 : 0);
    }
    std::string numero;
    for (__int128 u = unidades; u > 0; u /= 10)
        numero.insert(numero.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
    if (numero.size() < static_cast<size_t>(casas) + 1)
        numero.insert(0, static_cast<size_t>(casas) + 1 - numero.size(), '0');
    std::string inteira = numero.substr(0, numero.size() - static_cast<size_t>(casas));
    if (milhar)
        for (int p = static_cast<int>(inteira.size()) - 3; p > 0; p -= 3)
            inteira.insert(static_cast<size_t>(p), ".");
    std::string r = (unidades != 0 && std::signbit(valor) ? "-" : "") + inteira;
    if (casas > 0)
        r += "," + numero.substr(numero.size() - static_cast<size_t>(casas));
    return r;
}
