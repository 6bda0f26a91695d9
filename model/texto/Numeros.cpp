/*
 * Formats and parses numbers in the program's comma-decimal form through std::to_chars and
 * std::from_chars, so no locale is involved. Formatar first tries FormatarExato, which writes
 * doubles that already are short decimals using integer arithmetic. Otherwise Decompor yields
 * rounded significant digits and an exponent, which Formatar rounds again to the decimal places,
 * pads with zeros and groups with Agrupar. Ler rewrites the comma form into the dot form
 * from_chars takes. LerInteiro checks the sign and digits itself before parsing.
 */
#include "model/texto/Numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Significant digits and decimal exponent of |valor| rounded to `precisao` digits:
// |valor| = 0.d1d2d3... x 10^(expoente + 1).
void Decompor(long double valor, int precisao, std::string& digitos, int& expoente)
{
    char buf[64];
    // Scientific form with precisao-1 fraction digits gives exactly precisao significant digits:
    // 1234.5 at precision 3 gives "1.23e+03", so digitos is "123" and expoente 3.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific,
                                 precisao - 1);
    const std::string_view texto(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = texto.find('e');
    digitos.clear();
    for (char c : texto.substr(0, e))
        if (c != '.')
            digitos += c;
    std::string_view exp = texto.substr(e + 1);
    // from_chars for int accepts a leading minus but not a plus.
    if (!exp.empty() && exp.front() == '+')
        exp.remove_prefix(1);
    expoente = 0;
    std::from_chars(exp.data(), exp.data() + exp.size(), expoente);
}

std::string Agrupar(const std::string& inteiros)
{
    std::string r;
    const size_t n = inteiros.size();
    for (size_t i = 0; i < n; ++i) {
        // A dot goes before each digit whose count of remaining digits is a multiple of three:
        // "1234567" gives "1.234.567".
        if (i > 0 && (n - i) % 3 == 0)
            r += '.';
        r += inteiros[i];
    }
    return r;
}

std::string_view Aparar(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// Checks the shape [+-]digits[,digits][E[+-]digits] and returns it with "." as separator.
bool NormalizarNumero(std::string_view texto, std::string& saida)
{
    texto = Aparar(texto);
    saida.clear();
    size_t i = 0;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        if (texto[i] == '-')
            saida += '-';
        ++i;
    }
    size_t digitos = 0;
    // Digits are counted on both sides of the comma together, so ",5" and "5," pass, while a lone
    // sign or comma fails.
    for (; i < texto.size() && EhDigito(texto[i]); ++i, ++digitos)
        saida += texto[i];
    if (i < texto.size() && texto[i] == ',') {
        saida += '.';
        for (++i; i < texto.size() && EhDigito(texto[i]); ++i, ++digitos)
            saida += texto[i];
    }
    if (digitos == 0)
        return false;
    // An exponent needs at least one digit, so "1E" fails.
    if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
        saida += 'e';
        ++i;
        if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
            saida += texto[i++];
        size_t expDigitos = 0;
        for (; i < texto.size() && EhDigito(texto[i]); ++i, ++expDigitos)
            saida += texto[i];
        if (expDigitos == 0)
            return false;
    }
    // Anything left over, such as a thousands dot or an inner blank, makes the text invalid.
    return i == texto.size();
}

template <typename T>
bool LerReal(std::string_view texto, T& valor)
{
    std::string s;
    if (!NormalizarNumero(texto, s))
        return false;
    T v{};
    // On an out-of-range value from_chars sets ec, and valor is left unchanged.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false;
    valor = v;
    return true;
}

// The common case without the general digit work: a double that is the nearest one to
// c / 10^casas with c below 10^precisao (precisao at most 15). Rounding it to precisao
// significant digits gives exactly c / 10^casas (the double is within 2^-53 of it, less than
// half a unit of the 15th digit), which already has `casas` decimals. False otherwise.
bool FormatarExato(long double valor, int casas, bool milhar, int precisao, std::string& r)
{
    static constexpr double Potencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                           1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    if (precisao > 15 || casas < 0 || casas > 18)
        return false;
    const double x = static_cast<double>(valor);
    // A long double that is not exactly a double goes to the general path.
    if (static_cast<long double>(x) != valor)
        return false;
    const double absoluto = std::fabs(x);
    const double limite = Potencias[precisao];
    // Rejects scaled values at or above 10^precisao before llround, which keeps c within long
    // long.
    if (!(absoluto * Potencias[casas] < limite))
        return false;
    const long long c = std::llround(absoluto * Potencias[casas]);
    // The integer must reproduce the double. For 0.1 with casas 2, c is 10 and 10/100 equals 0.1.
    // For 0.123, c is 12 and the check fails.
    if (c >= static_cast<long long>(limite) || static_cast<double>(c) / Potencias[casas] != absoluto)
        return false;
    char digitos[24];
    int n = 0;
    // The loop runs at least casas+1 times, so there is always an integer digit. c 5 with casas 2
    // stores '5','0','0' and prints "0,05".
    for (long long v = c; v > 0 || n <= casas; v /= 10)
        digitos[n++] = static_cast<char>('0' + v % 10);  // least significant first
    // At most 25 characters: the sign, 19 digits, 4 separators and the comma.
    char texto[32];
    size_t t = 0;
    // A zero result prints no sign, even for negative zero.
    if (c != 0 && std::signbit(x))
        texto[t++] = '-';
    const int inteiros = n - casas;
    for (int i = 0; i < inteiros; ++i) {
        if (milhar && i > 0 && (inteiros - i) % 3 == 0)
            texto[t++] = '.';
        texto[t++] = digitos[n - 1 - i];
    }
    if (casas > 0) {
        texto[t++] = ',';
        for (int i = casas - 1; i >= 0; --i)
            texto[t++] = digitos[i];
    }
    r.assign(texto, t);
    return true;
}

} // namespace

std::string Numeros::Formatar(long double valor, int casas, bool milhar, int precisao)
{
    if (std::isnan(valor))
        return "NAN";
    if (std::isinf(valor))
        return valor < 0 ? "-INF" : "INF";
    // Out-of-range arguments are clamped, not rejected.
    precisao = std::clamp(precisao, 1, 18);
    casas = std::clamp(casas, 0, 18);
    std::string exato;
    if (FormatarExato(valor, casas, milhar, precisao, exato))
        return exato;
    const std::string sinal = std::signbit(valor) ? "-" : "";

    std::string digitos;
    int expoente;
    Decompor(valor, precisao, digitos, expoente);
    int inteiros = expoente + 1;

    // An integer part longer than precisao goes to scientific form with trailing zeros dropped:
    // 1.5e20 at precision 18 has inteiros 21, digits "15", and gives "1,5E20".
    if (inteiros > precisao) {
        while (digitos.size() > 1 && digitos.back() == '0')
            digitos.pop_back();
        std::string r = sinal + digitos.substr(0, 1);
        if (digitos.size() > 1)
            r += "," + digitos.substr(1);
        return r + "E" + std::to_string(expoente);
    }

    const int manter = inteiros + casas;
    // manter is how many significant digits reach the last decimal place. Below zero, the value is
    // under a tenth of that place and rounds to zero: 0.0004 with casas 2 gives inteiros -3 and
    // manter -1.
    if (manter < 0) {
        digitos.clear();
    } else {
        digitos.resize(std::max<size_t>(digitos.size(), static_cast<size_t>(manter)), '0');
        // Rounds half away from zero on the first dropped digit. A carry past the first digit adds
        // a leading 1 and an integer digit: 9.96 with casas 1 keeps "99", carries to "100" and
        // prints "10,0".
        const bool sobe = static_cast<size_t>(manter) < digitos.size() && digitos[manter] >= '5';
        digitos.resize(static_cast<size_t>(manter));
        if (sobe) {
            int i = manter - 1;
            for (; i >= 0 && digitos[i] == '9'; --i)
                digitos[i] = '0';
            if (i >= 0) {
                ++digitos[i];
            } else {
                digitos.insert(digitos.begin(), '1');
                ++inteiros;
            }
        }
    }
    // Whole digit string with at least one integer digit.
    std::string todos = digitos;
    int nInteiros = inteiros;
    if (nInteiros <= 0) {
        // Leading zeros supply the integer digit and the places before the first significant one:
        // inteiros -1 with digit "5" and casas 2 becomes "005", then "0,05".
        todos.insert(0, static_cast<size_t>(1 - nInteiros), '0');
        nInteiros = 1;
    }
    todos.resize(static_cast<size_t>(nInteiros + casas), '0');

    // A result that is all zeros, such as -0.001 with casas 2, carries no sign.
    const bool zero = std::all_of(todos.begin(), todos.end(), [](char c) { return c == '0'; });
    std::string parteInteira = todos.substr(0, static_cast<size_t>(nInteiros));
    std::string r = zero ? "" : sinal;
    r += milhar ? Agrupar(parteInteira) : parteInteira;
    if (casas > 0)
        r += "," + todos.substr(static_cast<size_t>(nInteiros));
    return r;
}

bool Numeros::Ler(std::string_view texto, double& valor) { return LerReal(texto, valor); }

bool Numeros::Ler(std::string_view texto, long double& valor) { return LerReal(texto, valor); }

bool Numeros::LerInteiro(std::string_view texto, long long& valor)
{
    std::string_view t = texto;
    // The plus is stripped because from_chars rejects it. "+-5" and a lone "-" are refused.
    const bool mais = !t.empty() && t.front() == '+';
    if (mais)
        t.remove_prefix(1);
    if (t.empty() || (t.front() == '-' && (mais || t.size() == 1)))
        return false;
    // Only digits may follow the sign, so blanks are refused here, although Ler accepts them.
    if (!std::all_of(t.begin() + (t.front() == '-' ? 1 : 0), t.end(), EhDigito))
        return false;
    long long v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // A value beyond long long fails through ec.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size())
        return false;
    valor = v;
    return true;
}
