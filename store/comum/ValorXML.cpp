#include "store/comum/ValorXML.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "model/util/Datas.h"
#include "model/util/TClasseStr.h"

namespace {

bool IgualSemCaixa(std::string_view texto, std::string_view minusculo)
{
    if (texto.size() != minusculo.size()) return false;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = (texto[i] >= 'A' && texto[i] <= 'Z') ? static_cast<char>(texto[i] - 'A' + 'a') : texto[i];
        if (c != minusculo[i]) return false;
    }
    return true;
}

// "-123,45" or "123.45": an optional minus, digits and at most one separator between digits,
// fifteen digits at most. The digits as an integer and the power of ten are both exact in a
// double, so one division gives the correctly rounded value, as the full reading would. The
// text ends at `fim`, or at its terminating NUL when there is no `fim`.
bool LerNumeroSimples(const char* texto, const char* fim, double& valor)
{
    const auto dentro = [fim](const char* p) { return fim ? p < fim : *p != '\0'; };
    const char* p = texto;
    const bool negativo = dentro(p) && *p == '-';
    if (negativo) ++p;
    long long mantissa = 0;
    int digitos = 0;
    int decimais = -1;
    for (; dentro(p); ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            if (++digitos > 15) return false;
            mantissa = mantissa * 10 + (c - '0');
            if (decimais >= 0) ++decimais;
        } else if ((c == ',' || c == '.') && decimais < 0 && digitos > 0 && dentro(p + 1)) {
            decimais = 0;
        } else {
            return false;
        }
    }
    if (digitos == 0 || decimais == 0) return false;
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    double lido = static_cast<double>(mantissa);
    if (decimais > 0) lido /= kPotencias[decimais];
    valor = negativo ? -lido : lido;
    return true;
}

// Values that are the nearest double to a whole number of cents (most money): the text is made
// from the cents. Such a value lies within half a double's step of its cents, so these are also
// its digits rounded to fifteen places.
bool NumeroEmCentavos(double valor, std::string& texto)
{
    const double absoluto = std::fabs(valor);
    if (!(absoluto >= 0.01 && absoluto < 1e12)) return false;
    const long long centavos = std::llround(absoluto * 100);
    if (static_cast<double>(centavos) / 100 != absoluto) return false;
    char buf[32];
    char* p = buf;
    if (valor < 0) *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, centavos / 100).ptr;
    const int fracao = static_cast<int>(centavos % 100);
    if (fracao != 0) {
        *p++ = ',';
        *p++ = static_cast<char>('0' + fracao / 10);
        if (fracao % 10 != 0) *p++ = static_cast<char>('0' + fracao % 10);
    }
    texto.assign(buf, static_cast<size_t>(p - buf));
    return true;
}

}  // namespace

std::string_view ValorXML::Aparar(std::string_view texto)
{
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    return texto;
}

std::string ValorXML::Numero(double valor)
{
    if (!std::isfinite(valor) || valor == 0) return "0";
    std::string centavos;
    if (NumeroEmCentavos(valor, centavos)) return centavos;
    // Fifteen significant digits: d.dddddddddddddde±x. The shortest text that reads back is
    // quicker to make; when it has fifteen digits or fewer it is also the value rounded to
    // fifteen digits (without the trailing zeros), as it lies within half a double's step,
    // which is finer than the fifteenth digit for every normal double.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific);
    size_t significativos = 0;
    for (const char* c = buf; c < r.ptr && *c != 'e'; ++c)
        if (*c != '.') ++significativos;
    if (significativos > 15 || std::fabs(valor) < std::numeric_limits<double>::min())  // subnormal: coarser steps
        r = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 14);
    char digitos[32];
    size_t n = 0;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digitos[n++] = *p;
    while (n > 1 && digitos[n - 1] == '0') --n;
    const char* textoExpoente = p < r.ptr ? p + 1 : r.ptr;
    if (textoExpoente < r.ptr && *textoExpoente == '+') ++textoExpoente;
    int expoente = 0;
    std::from_chars(textoExpoente, r.ptr, expoente);

    char saida[64];
    size_t t = 0;
    if (valor < 0) saida[t++] = '-';
    const auto copiar = [&](size_t de, size_t ate) {
        for (size_t i = de; i < ate; ++i) saida[t++] = digitos[i];
    };
    if (expoente < -5 || expoente >= 15) {
        copiar(0, 1);
        if (n > 1) {
            saida[t++] = ',';
            copiar(1, n);
        }
        saida[t++] = 'E';
        t = static_cast<size_t>(std::to_chars(saida + t, saida + sizeof saida, expoente).ptr - saida);
    } else if (expoente < 0) {
        saida[t++] = '0';
        saida[t++] = ',';
        for (int i = 0; i < -expoente - 1; ++i) saida[t++] = '0';
        copiar(0, n);
    } else {
        const size_t inteiros = static_cast<size_t>(expoente) + 1;
        if (n <= inteiros) {
            copiar(0, n);
            for (size_t i = n; i < inteiros; ++i) saida[t++] = '0';
        } else {
            copiar(0, inteiros);
            saida[t++] = ',';
            copiar(inteiros, n);
        }
    }
    return std::string(saida, t);
}

bool ValorXML::LerNumero(const char* texto, double& valor)
{
    return LerNumeroSimples(texto, nullptr, valor) || LerNumeroCompleto(texto, valor);
}

bool ValorXML::LerNumero(std::string_view texto, double& valor)
{
    return (!texto.empty() && LerNumeroSimples(texto.data(), texto.data() + texto.size(), valor)) || LerNumeroCompleto(texto, valor);
}

bool ValorXML::LerNumeroCompleto(std::string_view texto, double& valor)
{
    // One decimal separator, "," or "."; a text holding both is not a number of ours.
    const size_t ponto = texto.find('.');
    std::string comVirgula;
    if (ponto != std::string_view::npos) {
        if (texto.find(',') != std::string_view::npos) return false;
        comVirgula.assign(texto);
        comVirgula[ponto] = ',';
        texto = comVirgula;
    }
    double lido = 0;
    if (!Numeros::Ler(texto, lido) || !std::isfinite(lido)) return false;
    valor = lido;
    return true;
}

std::string ValorXML::Data(double data)
{
    return Datas::ParaTexto(data);
}

bool ValorXML::LerData(std::string_view texto, double& data)
{
    return !Aparar(texto).empty() && Datas::LerTexto(texto, data);
}

bool ValorXML::LerBooleanoSemCaixa(std::string_view texto, bool& valor)
{
    if (IgualSemCaixa(texto, "true")) {
        valor = true;
        return true;
    }
    if (IgualSemCaixa(texto, "false")) {
        valor = false;
        return true;
    }
    return false;
}

std::string ValorXML::SimNao(uint8_t valor)
{
    return TClasseStr::ConverterSimNaoParaTexto(valor);
}

uint8_t ValorXML::LerSimNao(std::string_view texto)
{
    return TClasseStr::ConverterTextoParaSimNao(std::string(texto));
}
