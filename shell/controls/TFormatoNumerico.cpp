/*
 * Formats and parses numbers with a comma as the decimal separator and a dot for thousands.
 * Formatar reads patterns made of 0, #, point, comma and quoted literals, split by semicolons into
 * positive, negative and zero sections. Fixo rounds on decimal digit strings and does no float
 * arithmetic, and every section format builds on it. FormatarGeral writes up to 15 significant
 * digits, Converter parses comma-decimal text, and Cortar truncates through Fixo.
 */
#include "shell/controls/TFormatoNumerico.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Significant digits of |valor| and the power of ten of the first one.
void DigitosSignificativos(long double valor, int significativos, std::string& digitos, int& expoente)
{
    // Scientific output with precision significativos - 1 yields exactly significativos digits,
    // already rounded to nearest. For example, 123.456 with 4 gives "1.235e+02", so digitos is
    // "1235" and expoente is 2.
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific,
                           significativos - 1);
    std::string s(buf, r.ptr);
    const size_t e = s.find('e');
    // atoi reads the signed exponent after the 'e', such as "+02" or "-01".
    expoente = std::atoi(s.c_str() + e + 1);
    digitos.clear();
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            digitos += s[i];
}

// Splits a section into prefix, number placeholders and suffix.
struct Secao {
    std::string prefixo, sufixo;
    int minInteiros = 0;
    int minDecimais = 0;
    int maxDecimais = 0;
    bool agrupar = false;
    bool temDigitos = false;
};

// The pattern uses '.' for the point and ',' to ask for grouping. For "R$ #,##0.00" it gives
// prefix "R$ ", agrupar, minInteiros 1 and two minimum and maximum decimals. After the first
// literal that follows the digits, any further 0, #, point or comma is taken as suffix text.
Secao LerSecao(const std::string& s)
{
    Secao sec;
    bool ponto = false;
    bool depoisDigitos = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // A quoted literal is copied without its quotes, and an unclosed quote runs to the end of
        // the section.
        if (c == '"' || c == '\'') {
            const size_t fim = s.find(c, i + 1);
            const std::string lit = s.substr(i + 1, (fim == std::string::npos ? s.size() : fim) - i - 1);
            (sec.temDigitos ? sec.sufixo : sec.prefixo) += lit;
            if (sec.temDigitos)
                depoisDigitos = true;
            i = fim == std::string::npos ? s.size() : fim;
        } else if ((c == '0' || c == '#') && !depoisDigitos) {
            sec.temDigitos = true;
            if (ponto) {
                ++sec.maxDecimais;
                if (c == '0')
                    sec.minDecimais = sec.maxDecimais;
            } else if (c == '0') {
                ++sec.minInteiros;
            }
        } else if (c == '.' && !depoisDigitos && !ponto) {
            ponto = true;
            sec.temDigitos = true;
        } else if (c == ',' && !depoisDigitos) {
            sec.agrupar = true;
        } else {
            if (sec.temDigitos)
                depoisDigitos = true;
            (sec.temDigitos ? sec.sufixo : sec.prefixo) += c;
        }
    }
    return sec;
}

// Splits on ';' outside quotes and keeps the quotes in the text for LerSecao. The result always
// holds at least one section, and "0;" gives two sections, the second one empty.
std::vector<std::string> Secoes(const std::string& padrao)
{
    std::vector<std::string> r(1);
    char aspas = 0;
    for (char c : padrao) {
        if (aspas) {
            if (c == aspas)
                aspas = 0;
        } else if (c == '"' || c == '\'') {
            aspas = c;
        } else if (c == ';') {
            r.emplace_back();
            continue;
        }
        r.back() += c;
    }
    return r;
}

// For 1234.5 with "R$ #,##0.00", Fixo gives "1234.50", the decimals keep "50" because the minimum
// is 2, and grouping turns "1234" into "1.234", so the result is "R$ 1.234,50".
std::string AplicarSecao(const Secao& sec, long double valorAbs)
{
    const std::string fixo = TFormatoNumerico::Fixo(valorAbs, sec.maxDecimais);
    const size_t p = fixo.find('.');
    std::string inteiros = fixo.substr(0, p);
    std::string decimais = p == std::string::npos ? "" : fixo.substr(p + 1);
    while (static_cast<int>(decimais.size()) > sec.minDecimais && !decimais.empty() && decimais.back() == '0')
        decimais.pop_back();
    // "#" before the point: no leading zero for a value below one.
    if (inteiros == "0" && sec.minInteiros == 0)
        inteiros.clear();
    while (static_cast<int>(inteiros.size()) < sec.minInteiros)
        inteiros.insert(0, "0");
    // The separators are inserted from the right: for "1234567", i is 4 and then 1, which gives
    // "1.234.567".
    if (sec.agrupar)
        for (int i = static_cast<int>(inteiros.size()) - 3; i > 0; i -= 3)
            inteiros.insert(static_cast<size_t>(i), ".");
    std::string numero = inteiros;
    if (!decimais.empty())
        numero += "," + decimais;
    return sec.prefixo + numero + sec.sufixo;
}

// True when the text has no digit from 1 to 9, such as "0.00"; Formatar uses this to tell whether
// a negative value rounds to zero.
bool SoZeros(const std::string& s)
{
    for (char c : s)
        if (c >= '1' && c <= '9')
            return false;
    return true;
}

} // namespace

// Works only on the magnitude, so the text never has a sign. Rounding is half away from zero, on
// the digit that follows the last kept place.
std::string TFormatoNumerico::Fixo(long double valor, int casas, int significativos)
{
    const long double abs = std::fabs(valor);
    if (abs == 0)
        return casas > 0 ? "0." + std::string(static_cast<size_t>(casas), '0') : "0";
    std::string digitos;
    int expoente = 0;
    DigitosSignificativos(abs, significativos, digitos, expoente);
    // Place the digits: digit k has the power expoente - k.
    const int primeiro = std::max(expoente, 0); // highest power written
    std::string texto; // powers primeiro .. -casas, no point
    for (int pot = primeiro; pot >= -casas; --pot) {
        const int k = expoente - pot;
        texto += (k >= 0 && k < static_cast<int>(digitos.size())) ? digitos[static_cast<size_t>(k)] : '0';
    }
    // Round half away from zero on the first dropped digit.
    const int k = expoente + casas + 1;
    // In that example k is 2 and digitos[2] is '5', so the text goes up to "013" and becomes
    // "0.13". When k is negative the value lies below the last place and rounds to zeros: 0.0004
    // with two places gives "0.00".
    const bool subir = k >= 0 && k < static_cast<int>(digitos.size()) && digitos[static_cast<size_t>(k)] >= '5';
    if (subir) {
        int i = static_cast<int>(texto.size()) - 1;
        while (i >= 0 && texto[static_cast<size_t>(i)] == '9')
            texto[static_cast<size_t>(i--)] = '0';
        // The carry can run past the first digit: 9.996 with two places turns "9996" into "0000"
        // and then "10000", which gives "10.00".
        if (i < 0)
            texto.insert(0, "1");
        else
            ++texto[static_cast<size_t>(i)];
    }
    // There is always at least one digit before the point, because primeiro is never below 0.
    if (casas > 0)
        texto.insert(texto.size() - static_cast<size_t>(casas), ".");
    return texto;
}

// An empty pattern falls back to FormatarGeral.
std::string TFormatoNumerico::Formatar(const std::string& padrao, long double valor)
{
    if (padrao.empty())
        return FormatarGeral(valor);
    const auto secoes = Secoes(padrao);
    const Secao positiva = LerSecao(secoes[0]);
    // The negative section gets the magnitude, so it must carry any sign as its own text. The zero
    // section applies only when the value is exactly 0.
    if (valor < 0 && secoes.size() > 1 && !secoes[1].empty())
        return AplicarSecao(LerSecao(secoes[1]), std::fabs(valor));
    if (valor == 0 && secoes.size() > 2 && !secoes[2].empty())
        return AplicarSecao(LerSecao(secoes[2]), 0);
    const std::string texto = AplicarSecao(positiva, std::fabs(valor));
    // A negative value under the positive section gets "-" only when its rounded text is not all
    // zeros: -0.001 with "0.00" gives "0,00".
    if (valor < 0 && !SoZeros(Fixo(valor, positiva.maxDecimais)))
        return "-" + texto;
    return texto;
}

// Strips trailing zeros from 15 significant digits. 1234.5 gives "1234,5", 1000 gives "1000",
// 0.00012 gives "0,00012", and an exponent of 15 or more, or below -5, gives forms such as "1E20"
// or "1,5E-6".
std::string TFormatoNumerico::FormatarGeral(long double valor)
{
    if (valor == 0)
        return "0";
    std::string digitos;
    int expoente = 0;
    DigitosSignificativos(valor, 15, digitos, expoente);
    while (digitos.size() > 1 && digitos.back() == '0')
        digitos.pop_back();
    std::string r = valor < 0 ? "-" : "";
    if (expoente >= 15 || expoente < -5) {
        r += digitos.substr(0, 1);
        if (digitos.size() > 1)
            r += "," + digitos.substr(1);
        return r + "E" + std::to_string(expoente);
    }
    if (expoente < 0)
        return r + "0," + std::string(static_cast<size_t>(-expoente - 1), '0') + digitos;
    const size_t inteiros = static_cast<size_t>(expoente) + 1;
    if (digitos.size() <= inteiros)
        return r + digitos + std::string(inteiros - digitos.size(), '0');
    return r + digitos.substr(0, inteiros) + "," + digitos.substr(inteiros);
}

// Accepts surrounding spaces, an optional sign, digits with an optional comma part and an optional
// exponent. Grouping dots are rejected. At least one mantissa digit is needed, so ",5" and "5,"
// pass while "-" and "1e" fail. On failure valor is left unchanged.
bool TFormatoNumerico::Converter(const std::string& texto, long double& valor)
{
    size_t ini = 0;
    size_t fim = texto.size();
    while (ini < fim && texto[ini] == ' ')
        ++ini;
    while (fim > ini && texto[fim - 1] == ' ')
        --fim;
    std::string s;
    size_t i = ini;
    if (i < fim && (texto[i] == '+' || texto[i] == '-')) {
        if (texto[i] == '-')
            s += '-';
        ++i;
    }
    int digitosMantissa = 0;
    while (i < fim && texto[i] >= '0' && texto[i] <= '9') {
        s += texto[i++];
        ++digitosMantissa;
    }
    if (i < fim && texto[i] == ',') {
        s += '.';
        ++i;
        while (i < fim && texto[i] >= '0' && texto[i] <= '9') {
            s += texto[i++];
            ++digitosMantissa;
        }
    }
    if (digitosMantissa == 0)
        return false;
    if (i < fim && (texto[i] == 'e' || texto[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < fim && (texto[i] == '+' || texto[i] == '-'))
            s += texto[i++];
        int digitosExpoente = 0;
        while (i < fim && texto[i] >= '0' && texto[i] <= '9') {
            s += texto[i++];
            ++digitosExpoente;
        }
        if (digitosExpoente == 0)
            return false;
    }
    if (i != fim)
        return false;
    long double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Out-of-range text makes from_chars report an error, and non-finite results are refused, so
    // only finite values are stored.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

// Truncates toward zero: it formats with two extra places and 17 significant digits, then drops
// those two digits. Cortar(2.678, 2) goes from "2.6780" to "2.67", and with 0 places "2.68"
// becomes "2." and then "2".
long double TFormatoNumerico::Cortar(long double valor, int casas)
{
    std::string texto = Fixo(valor, casas + 2, 17);
    texto.resize(texto.size() - 2);
    if (casas == 0)
        texto.pop_back(); // the point
    long double v = 0;
    std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // Returning 0 here keeps a negative input that truncates to zero from coming back as -0.
    if (v == 0)
        return 0;
    return valor < 0 ? -v : v;
}
