/*
 * Formats numbers by a pattern of ';'-separated sections for positive, negative and zero, with a
 * comma as the decimal separator and a dot as the group separator. Each section is read into a
 * prefix, digit counts, grouping and a suffix. Formatar picks the section and AplicarSecao builds
 * the text from Numeros::Formatar's fixed output. An empty pattern falls back to FormatarGeral's
 * 15 significant digits. Converter and Cortar read text back through Numeros::Ler.
 */
#include "widgets/TFormatoNumerico.h"

#include "model/texto/Numeros.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Splits a section into prefix, number placeholders and suffix.
struct Secao {
    std::string prefixo, sufixo;
    int minInteiros = 0;
    int minDecimais = 0;
    int maxDecimais = 0;
    bool agrupar = false;
    bool temDigitos = false;
};

Secao LerSecao(const std::string& s)
{
    Secao sec;
    bool ponto = false;
    bool depoisDigitos = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // Quoted text is copied as it stands, and an unclosed quote runs to the end. Text met
        // after the digits goes to the suffix and ends the digit run.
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

std::vector<std::string> Secoes(const std::string& padrao)
{
    // Starts with one empty section, so a pattern without ';' gives one. A ';' inside quotes stays
    // in its section with the quotes, which LerSecao strips later.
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

// |valor| with the given decimals, no grouping; scientific beyond 15 integer digits.
std::string Fixo(long double valor, int casas)
{
    return Numeros::Formatar(std::fabs(valor), casas, false, 15);
}

std::string AplicarSecao(const Secao& sec, long double valorAbs)
{
    const std::string fixo = Fixo(valorAbs, sec.maxDecimais);
    // A value too large for fixed notation is put between the prefix and suffix in scientific
    // form, with no trimming, padding or grouping.
    if (fixo.find('E') != std::string::npos)
        return sec.prefixo + fixo + sec.sufixo;
    const size_t p = fixo.find(',');
    std::string inteiros = fixo.substr(0, p);
    std::string decimais = p == std::string::npos ? "" : fixo.substr(p + 1);
    // Trailing zeros beyond the '0' placeholders are dropped: with "0.0#", 2.5 gives "2,50" then
    // "2,5", and 2 gives "2,00" then "2,0".
    while (static_cast<int>(decimais.size()) > sec.minDecimais && !decimais.empty() && decimais.back() == '0')
        decimais.pop_back();
    // "#" before the point: no leading zero for a value below one.
    if (inteiros == "0" && sec.minInteiros == 0)
        inteiros.clear();
    while (static_cast<int>(inteiros.size()) < sec.minInteiros)
        inteiros.insert(0, "0");
    // Example: "1234567" gets a dot at index 4, then at 1, giving "1.234.567".
    if (sec.agrupar)
        for (int i = static_cast<int>(inteiros.size()) - 3; i > 0; i -= 3)
            inteiros.insert(static_cast<size_t>(i), ".");
    std::string numero = inteiros;
    if (!decimais.empty())
        numero += "," + decimais;
    return sec.prefixo + numero + sec.sufixo;
}

bool SoZeros(const std::string& s)
{
    for (char c : s)
        if (c >= '1' && c <= '9')
            return false;
    return true;
}

} // namespace

std::string TFormatoNumerico::Formatar(const std::string& padrao, long double valor)
{
    if (padrao.empty())
        return FormatarGeral(valor);
    const auto secoes = Secoes(padrao);
    const Secao positiva = LerSecao(secoes[0]);
    // The negative section gets the absolute value, so a sign shows only if that section writes
    // one.
    if (valor < 0 && secoes.size() > 1 && !secoes[1].empty())
        return AplicarSecao(LerSecao(secoes[1]), std::fabs(valor));
    if (valor == 0 && secoes.size() > 2 && !secoes[2].empty())
        return AplicarSecao(LerSecao(secoes[2]), 0);
    const std::string texto = AplicarSecao(positiva, std::fabs(valor));
    // A negative value that rounds to all zeros in the positive section, such as -0.001 with two
    // decimals, gets no minus sign.
    if (valor < 0 && !SoZeros(Fixo(valor, positiva.maxDecimais)))
        return "-" + texto;
    return texto;
}

std::string TFormatoNumerico::FormatarGeral(long double valor)
{
    char buf[64];
    // Example: 1.5e20 comes out as "1.5e+20"; stoi drops the plus sign and any leading zeros,
    // giving "1,5E20", and 1e-7 gives "1E-7".
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, 15);
    const std::string texto(buf, r.ptr);
    const size_t e = texto.find('e');
    std::string mantissa = texto.substr(0, e);
    for (char& c : mantissa)
        if (c == '.')
            c = ',';
    if (e == std::string::npos)
        return mantissa;
    return mantissa + "E" + std::to_string(std::stoi(texto.substr(e + 1)));
}

bool TFormatoNumerico::Converter(const std::string& texto, long double& valor)
{
    long double v = 0;
    // Infinite and NaN results are refused, and valor is left unchanged on any failure.
    if (!Numeros::Ler(texto, v) || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

long double TFormatoNumerico::Cortar(long double valor, int casas)
{
    // Formats with two extra decimals and drops them: 2.349 with 2 places gives "2,3490", then
    // "2,34", so 2.34. With 0 places, 7.86 gives "7,86", then "7,", then "7".
    std::string texto = Numeros::Formatar(std::fabs(valor), casas + 2, false, 17);
    // A value that Numeros::Formatar writes in scientific form is returned as it is.
    if (texto.find('E') != std::string::npos)
        return valor;
    texto.resize(texto.size() - 2);
    if (casas == 0)
        texto.pop_back(); // the separator
    long double v = 0;
    Numeros::Ler(texto, v);
    // A cut result of zero returns plain 0, so -0.004 cut to two places never gives -0.
    if (v == 0)
        return 0;
    return valor < 0 ? -v : v;
}
