/*
 * Stateless helpers on UTF-8 texts and numbers; nothing is kept between calls. The cents rule
 * first tries a pure arithmetic cut and falls back to writing the value with Numeros::Formatar,
 * cutting the text and reading it back. PontuarCpfCnpj and FormatarTituloEleitoral count code
 * points through Utf8, while the filters and the field splitter work byte by byte on ASCII
 * characters.
 */
#include "model/util/TClasseStr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/erros/Excecoes.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"
#include "model/util/Datas.h"

namespace {

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// The cents rule without the text, where the text cannot change the result. Below 10^11 the 17
// digits keep 6 decimals, so the value moves by at most 0.005 units of the 4th decimal before it
// is rounded there: unless it lies within 0.01 units of a tie, it rounds as the value itself does.
bool CortarSemTexto(double valor, double& cortado)
{
    // NaN also fails this comparison, so NaN and the infinities take the text path, which returns
    // them unchanged.
    if (!(std::fabs(valor) < 1e11))
        return false;
    const long double unidades = static_cast<long double>(valor) * 10000;  // of the 4th decimal
    // A fraction within 0.01 of one half is too close to a tie to trust the binary value, so the
    // text decides. Example: 1.23999 gives 12399.9, whose fraction 0.9 is far from the tie, so it
    // is cut here.
    if (std::fabs(unidades - std::floor(unidades) - 0.5L) < 0.01L)
        return false;
    // Integer division truncates toward zero, so negatives are cut toward zero: -1.239 gives
    // -12390, then -123, then -1.23.
    const long long centavos = std::llround(unidades) / 100;  // rounded to 4 decimals, then cut
    cortado = centavos == 0 ? 0.0 : static_cast<double>(centavos) / 100;
    return true;
}

} // namespace

double TClasseStr::TruncarDuasCasas(double valor)
{
    double cortado;
    if (CortarSemTexto(valor, cortado))
        return cortado;
    if (!std::isfinite(valor))
        return valor;
    std::string texto = Numeros::Formatar(valor, 4, false, 17);
    if (texto.find('E') != std::string::npos)
        return valor; // beyond 17 integer digits there are no cents to cut
    const size_t virgula = texto.find(',');
    // Keeps two characters after the comma, so "12,3456" becomes "12,34"; a shorter tail stays as
    // it is.
    if (virgula != std::string::npos && texto.size() > virgula + 3)
        texto.resize(virgula + 3);
    double r = 0;
    Numeros::Ler(texto, r);
    // A cut negative such as "-0,00" reads as -0.0, which compares equal to 0 and comes back as
    // +0.0.
    return r == 0 ? 0.0 : r;
}

double TClasseStr::ConverterTextoEmValor(const std::string& texto, char caractereDecimal)
{
    std::string numero;
    // The decimal character becomes "," and everything except digits and "-" is dropped: with ','
    // the text "R$ 1.234,56" gives "1234,56", and with '.' the text "1.234,56" gives "1,23456".
    for (char c : texto) {
        if (c == caractereDecimal)
            numero += ',';
        else if (EhDigito(c) || c == '-')
            numero += c;
    }
    double v = 0;
    return Numeros::Ler(numero, v) ? v : 0.0;
}

bool TClasseStr::EhValorMonetarioValido(const std::string& texto)
{
    double v = 0;
    if (!Numeros::Ler(texto, v))
        throw EConvertError("'" + texto + "' não é um valor numérico válido");
    const double inteiro = std::trunc(v);
    if (std::fabs(inteiro) >= 1e17)
        return false;
    // The sign counts as a character: "-12345678901" has 12 and fails, while "12345678901,99" has
    // 11 and 2 decimals and passes.
    const std::string parteInteira = std::to_string(static_cast<long long>(inteiro));
    const size_t virgula = texto.find(',');
    // Decimals are counted in characters after the first comma as written, so "1,500" fails
    // although it equals 1.5.
    const size_t decimais = virgula == std::string::npos ? 0 : Utf8::Comprimento(texto.substr(virgula + 1));
    return parteInteira.size() <= 11 && decimais < 3;
}

std::string TClasseStr::RemoverEspacos(const std::string& texto)
{
    return RemoverCaractere(texto, ' ');
}

std::string TClasseStr::NormalizarEspacos(const std::string& texto)
{
    std::string r;
    for (char c : Utf8::Aparar(texto))
        if (c != ' ' || r.empty() || r.back() != ' ')
            r += c;
    return r;
}

std::string TClasseStr::RemoverCaractere(const std::string& texto, char caractere)
{
    std::string r;
    for (char c : texto)
        if (c != caractere)
            r += c;
    return r;
}

std::string TClasseStr::RemoverMascara(const std::string& texto)
{
    std::string r;
    for (char c : texto)
        if (c != '/' && c != '.' && c != '-' && c != '_')
            r += c;
    return r;
}

std::string TClasseStr::PontuarCpfCnpj(const std::string& texto)
{
    // Works on code points, so positions count characters; inserting from the right end first
    // leaves the positions still to be used unshifted.
    std::u32string t = Utf8::Codigos(texto);
    if (t.size() == 11) {
        Utf8::InserirAntes(t, 10, U'-');
        Utf8::InserirAntes(t, 7, U'.');
        Utf8::InserirAntes(t, 4, U'.');
    } else if (t.size() == 14) {
        Utf8::InserirAntes(t, 13, U'-');
        Utf8::InserirAntes(t, 9, U'/');
        Utf8::InserirAntes(t, 6, U'.');
        Utf8::InserirAntes(t, 3, U'.');
    } else {
        return texto;
    }
    return Utf8::DeCodigos(t);
}

bool TClasseStr::SomenteCaracteresValidos(const std::string& texto, char c1, char c2)
{
    for (char c : texto)
        if (!EhDigito(c) && c != '-' && c != c1 && c != c2)
            return false;
    return true;
}

std::string TClasseStr::ManterCaracteresValidos(const std::string& texto, char c1, char c2)
{
    std::string r;
    for (char c : texto)
        if (EhDigito(c) || c == '-' || c == c1 || c == c2)
            r += c;
    return r;
}

std::string TClasseStr::PreencherComZeros(const std::string& texto, int largura, char c1, char c2)
{
    std::string r = ManterCaracteresValidos(texto, c1, c2);
    const size_t n = largura < 0 ? 0 : static_cast<size_t>(largura);
    if (r.size() > n)
        r.resize(n);
    else
        r.insert(0, n - r.size(), '0');
    // Only the first "-" moves, and its slot becomes "0": "-5" padded to "00-5" becomes "-005".
    const size_t menos = r.find('-');
    if (menos != std::string::npos) {
        r[menos] = '0';
        r[0] = '-';
    }
    return r;
}

int TClasseStr::ContarCampos(const std::string& texto, char separador)
{
    if (texto.empty())
        return 0;
    // A leading separator opens the first field instead of ending one: ",a,b" and "a,b" both have
    // 2 fields, and "a," has 2 with an empty last one.
    int n = texto.front() == separador ? 0 : 1;
    for (char c : texto)
        if (c == separador)
            ++n;
    return n;
}

std::string TClasseStr::ObterCampo(const std::string& texto, char separador, int n)
{
    if (texto.empty() || n < 1)
        return {};
    // With a separator in front, field n starts after the n-th separator: for "UFs,2,20" and n 3,
    // t is ",UFs,2,20", the loop stops at position 6, and "20" is returned.
    const std::string t = texto.front() == separador ? texto : separador + texto;
    size_t pos = 0;
    for (int visto = 0; visto < n; ++visto) {
        pos = t.find(separador, visto == 0 ? 0 : pos + 1);
        if (pos == std::string::npos)
            return {};
    }
    const size_t fim = t.find(separador, pos + 1);
    return t.substr(pos + 1, fim == std::string::npos ? std::string::npos : fim - pos - 1);
}

int32_t TClasseStr::SomarBytes(std::string_view bytes, int32_t soma)
{
    for (unsigned char b : bytes)
        if (__builtin_add_overflow(soma, static_cast<int32_t>(b), &soma))
            throw EKiruExcecao("Estouro na soma de bytes");
    return soma;
}

void TClasseStr::CopiarBytes(void* destino, const void* origem, size_t quantidade)
{
    // A zero count skips memmove, so null pointers with nothing to copy never reach it; memmove
    // also allows overlapping ranges.
    if (quantidade > 0)
        std::memmove(destino, origem, quantidade);
}

std::string TClasseStr::FormatarTituloEleitoral(const std::string& texto)
{
    std::string r(Utf8::Aparar(texto));
    // Length in characters: "123" gets ten zeros and becomes "0000000000123"; a blank text ends as
    // thirteen zeros and so becomes "".
    const size_t n = Utf8::Comprimento(r);
    if (n < 13)
        r.insert(0, 13 - n, '0');
    return r == std::string(13, '0') ? std::string() : r;
}

std::string TClasseStr::NormalizarData(const std::string& texto)
{
    if (texto == "__/__/____")
        return texto;
    const std::string t = RemoverCaractere(texto, '_');
    double data = 0;
    long long ano = 0;
    // The year comes from the typed characters from position 6, not from the parsed date; the
    // parsed date supplies only the day and month.
    if (!Datas::LerTexto(t, data) || t.size() < 7 || !Numeros::LerInteiro(t.substr(6, 4), ano))
        throw EDataInvalida("Data inválida");
    // "95" gives 1995, "03" gives 2003, and "2010" stays 2010.
    if (ano <= 4)
        ano += 2000;
    else if (ano <= 99)
        ano += 1900;
    int a, mes, dia;
    Datas::Decodificar(data, a, mes, dia);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04lld", dia, mes, ano);
    return buf;
}

std::string TClasseStr::ConverterSimNaoParaTexto(uint8_t valor)
{
    if (valor == Sim)
        return "S";
    if (valor == Nao)
        return "N";
    return " ";
}

uint8_t TClasseStr::ConverterTextoParaSimNao(const std::string& texto)
{
    // Only these one-letter texts count; "Sim", "" and " " give SemResposta.
    if (texto == "N" || texto == "n" || texto == "F" || texto == "f")
        return Nao;
    if (texto == "S" || texto == "s" || texto == "V" || texto == "v")
        return Sim;
    return SemResposta;
}

uint8_t TClasseStr::ConverterIndiceParaSimNao(int indice)
{
    if (indice == 0)
        return Sim;
    if (indice == 1)
        return Nao;
    return SemResposta;
}

int TClasseStr::ConverterSimNaoParaIndice(uint8_t valor)
{
    if (valor == Sim)
        return 0;
    if (valor == Nao)
        return 1;
    return -1;
}

CelulaGrade TClasseStr::ProximaCelulaLinha(int coluna, int linha, int ultimaColuna, int ultimaLinha,
                                           int primeiraColuna, int primeiraLinha)
{
    // Row by row: with columns 1..3 and rows 1..2, (2,1) gives (3,1), (3,1) gives (1,2), and the
    // last cell (3,2) wraps to (1,1).
    if (coluna < ultimaColuna)
        return {coluna + 1, linha};
    if (linha < ultimaLinha)
        return {primeiraColuna, linha + 1};
    return {primeiraColuna, primeiraLinha};
}

CelulaGrade TClasseStr::CelulaAnteriorLinha(int coluna, int linha, int ultimaColuna, int ultimaLinha,
                                            int primeiraColuna, int primeiraLinha)
{
    if (coluna > primeiraColuna)
        return {coluna - 1, linha};
    if (linha > primeiraLinha)
        return {ultimaColuna, linha - 1};
    return {ultimaColuna, ultimaLinha};
}

CelulaGrade TClasseStr::ProximaCelulaColuna(int coluna, int linha, int ultimaColuna, int ultimaLinha,
                                            int primeiraColuna, int primeiraLinha)
{
    // Column by column: down the column, then the top of the next column, and from the last cell
    // back to the first.
    if (linha < ultimaLinha)
        return {coluna, linha + 1};
    if (coluna < ultimaColuna)
        return {coluna + 1, primeiraLinha};
    return {primeiraColuna, primeiraLinha};
}

CelulaGrade TClasseStr::CelulaAnteriorColuna(int coluna, int linha, int ultimaColuna, int ultimaLinha,
                                             int primeiraColuna, int primeiraLinha)
{
    if (linha > primeiraLinha)
        return {coluna, linha - 1};
    if (coluna > primeiraColuna)
        return {coluna - 1, ultimaLinha};
    return {ultimaColuna, ultimaLinha};
}
