/*
 * Checks the string helpers of TClasseStr: the two-decimal cut of money values, text to value,
 * masks, fields, yes/no codes, date text and moves between the cells of a grid. The cut is checked
 * against fixed cases and against a text rule built from Numeros, which the random test compares
 * over twenty thousand rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <random>
#include <string>

#include "model/erros/Excecoes.h"
#include "model/texto/Numeros.h"
#include "model/util/TClasseStr.h"

TEST(TClasseStr, RegraDosCentavos)
{
    struct Caso { double valor; double esperado; };
    // The value is first rounded at four decimals and then cut to two: 1.23999 becomes 1,2400 and
    // so 1.24, while 1.234999 becomes 1,2350 and so 1.23. 10.005 is cut to 10.00.
    const Caso casos[] = {
        {10.005, 10.00},  {1.23999, 1.24},    {2000.006, 2000.00}, {-1.239, -1.23},
        {1.234999, 1.23}, {0.0, 0.0},         {1234.56, 1234.56},  {0.1 + 0.2, 0.3},
        {99999999999.99, 99999999999.99},     {-0.019999, -0.02}, {-0.00999, -0.01},  {1.99996, 2.00}, {1.99995, 1.99},
        {0.00005, 0.00},  {-5.0, -5.0},       {123456789.125, 123456789.12},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TClasseStr::TruncarDuasCasas(c.valor), c.esperado) << c.valor;
    // Never a negative zero.
    for (double v : {-0.004, -0.0, -0.00994, -0.0000001}) {
        const double r = TClasseStr::TruncarDuasCasas(v);
        EXPECT_EQ(r, 0.0) << v;
        EXPECT_FALSE(std::signbit(r)) << v;
    }
    EXPECT_TRUE(std::isnan(TClasseStr::TruncarDuasCasas(NAN)));
}

// Most values are cut without writing them: the result is the one of the text, near the ties of
// the 4th decimal, at whole cents, both signs, every size up to the field's and past it.
TEST(TClasseStr, RegraDosCentavosComoOTexto)
{
    // The rule as text: write four decimals, keep the first two and read that back. A negative
    // zero read back is turned into +0.0.
    const auto pelaRegra = [](double valor) {
        std::string texto = Numeros::Formatar(valor, 4, false, 17);
        // Exponent text has no decimals to cut, so it is read back whole.
        if (texto.find('E') == std::string::npos)
            texto.resize(texto.find(',') + 3);
        double r = 0;
        Numeros::Ler(texto, r);
        return r == 0 ? 0.0 : r;
    };
    // A fixed seed makes any failing value come back on the next run.
    std::mt19937_64 gerador(2005);
    std::uniform_real_distribution<double> fracao(0, 1);
    std::uniform_int_distribution<long long> inteiro(0, 99999999999);
    for (int i = 0; i < 20000; ++i) {
        // i % 16 runs from 0 to 15, so the scale runs from 10^-4 to 10^11.
        const double escala = std::pow(10.0, i % 16 - 4);  // 0,0001 to 10^11
        // A count of ten-thousandths, at most the scale times 10000.
        const long long unidades = inteiro(gerador) % static_cast<long long>(escala * 10000 + 1);
        const double sinal = i % 2 ? -1 : 1;
        const double valores[] = {
            sinal * fracao(gerador) * escala,
            sinal * static_cast<double>(unidades / 100) / 100,              // whole cents
            sinal * (static_cast<double>(unidades) + 0.5) / 10000,          // a tie of the 4th decimal
            sinal * (static_cast<double>(unidades) + 0.5 + (fracao(gerador) - 0.5) / 50) / 10000,
        };
        for (double v : valores)
            ASSERT_EQ(TClasseStr::TruncarDuasCasas(v), pelaRegra(v)) << std::setprecision(17) << v;
    }
    // At the largest value the money field holds, just past it, and far past it.
    for (double v : {99999999999.99, 99999999999.995, 1e11, -1e11 - 0.015, 123456789012345.678, 1e300})
        EXPECT_EQ(TClasseStr::TruncarDuasCasas(v), pelaRegra(v)) << v;
    EXPECT_TRUE(std::isinf(TClasseStr::TruncarDuasCasas(-INFINITY)));
}

TEST(TClasseStr, TextoParaValor)
{
    // The second argument is the decimal separator. Other characters are dropped, so with '.' the
    // text "1.234,56" loses its comma and reads as 1.23456.
    EXPECT_EQ(TClasseStr::ConverterTextoEmValor("R$ 1.234,56", ','), 1234.56);
    EXPECT_EQ(TClasseStr::ConverterTextoEmValor("-12.5", '.'), -12.5);
    EXPECT_EQ(TClasseStr::ConverterTextoEmValor("1.234,56", '.'), 1.23456);
    EXPECT_EQ(TClasseStr::ConverterTextoEmValor("", ','), 0.0);
    EXPECT_EQ(TClasseStr::ConverterTextoEmValor("abc", ','), 0.0);
    // Empty text, text without digits and a sign after a digit each give 0.
    EXPECT_EQ(TClasseStr::ConverterTextoEmValor("1-2", ','), 0.0);

    // With a minus sign 11 integer digits are refused, while 10 are accepted. More than two
    // decimals is refused.
    EXPECT_TRUE(TClasseStr::EhValorMonetarioValido("99999999999,99"));
    EXPECT_TRUE(TClasseStr::EhValorMonetarioValido("-9999999999,9"));
    EXPECT_FALSE(TClasseStr::EhValorMonetarioValido("-99999999999"));
    EXPECT_FALSE(TClasseStr::EhValorMonetarioValido("100000000000"));
    EXPECT_FALSE(TClasseStr::EhValorMonetarioValido("1,234"));
    EXPECT_TRUE(TClasseStr::EhValorMonetarioValido("-0,5"));
    // A '.' or empty text throws EConvertError instead of returning false.
    EXPECT_THROW(TClasseStr::EhValorMonetarioValido("1.234,00"), EConvertError);
    EXPECT_THROW(TClasseStr::EhValorMonetarioValido(""), EConvertError);
}

TEST(TClasseStr, Textos)
{
    EXPECT_EQ(TClasseStr::RemoverEspacos(" a b  c "), "abc");
    EXPECT_EQ(TClasseStr::NormalizarEspacos("\t  RUA   DAS  FLORES \r\n"), "RUA DAS FLORES");
    EXPECT_EQ(TClasseStr::RemoverCaractere("1.234.567", '.'), "1234567");
    EXPECT_EQ(TClasseStr::RemoverMascara("111.444.777-35"), "11144477735");
    EXPECT_EQ(TClasseStr::RemoverMascara("11.222.333/0001-81_"), "11222333000181");
    EXPECT_EQ(TClasseStr::PontuarCpfCnpj("11144477735"), "111.444.777-35");
    EXPECT_EQ(TClasseStr::PontuarCpfCnpj("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(TClasseStr::PontuarCpfCnpj("123"), "123");

    EXPECT_TRUE(TClasseStr::SomenteCaracteresValidos("", ',', '.'));
    EXPECT_TRUE(TClasseStr::SomenteCaracteresValidos("-1.234,5", ',', '.'));
    EXPECT_FALSE(TClasseStr::SomenteCaracteresValidos("1 234", ',', '.'));
    EXPECT_EQ(TClasseStr::ManterCaracteresValidos("R$ -1.234,5", ',', ','), "-1234,5");

    struct Caso { const char* texto; int largura; const char* esperado; };
    // Letters are dropped, a minus goes to the front and a longer number keeps its leftmost
    // digits: "12345" at width 3 is "123".
    const Caso zeros[] = {
        {"-5", 4, "-005"}, {"12345", 3, "123"}, {"7", 3, "007"}, {"a1b2", 4, "0012"}, {"12-3", 5, "-1203"},
        {"", 2, "00"},
    };
    for (const auto& c : zeros)
        EXPECT_EQ(TClasseStr::PreencherComZeros(c.texto, c.largura, ' ', ' '), c.esperado) << c.texto;

    // A leading separator adds no field and empty text has none.
    EXPECT_EQ(TClasseStr::ContarCampos("UFs,2,20", ','), 3);
    EXPECT_EQ(TClasseStr::ContarCampos(",UFs,2,20", ','), 3);
    EXPECT_EQ(TClasseStr::ContarCampos("", ','), 0);
    // Fields count from 1. A field past the last, or an empty one, gives "".
    EXPECT_EQ(TClasseStr::ObterCampo("UFs,2,20", ',', 1), "UFs");
    EXPECT_EQ(TClasseStr::ObterCampo("UFs,2,20", ',', 2), "2");
    EXPECT_EQ(TClasseStr::ObterCampo("UFs,2,20", ',', 3), "20");
    EXPECT_EQ(TClasseStr::ObterCampo("UFs,2,20", ',', 4), "");
    EXPECT_EQ(TClasseStr::ObterCampo("", ',', 1), "");
    EXPECT_EQ(TClasseStr::ObterCampo("a,,c", ',', 2), "");

    // Bytes are added as unsigned to the starting value, so \xFF counts 255. A sum past INT32_MAX
    // throws.
    EXPECT_EQ(TClasseStr::SomarBytes("AB\xFF", 10), 10 + 65 + 66 + 255);
    EXPECT_THROW(TClasseStr::SomarBytes("\x01", INT32_MAX), EKiruExcecao);
    // The zeroed fourth byte ends the string, since only three bytes are copied.
    char destino[4] = {};
    TClasseStr::CopiarBytes(destino, "abc", 3);
    EXPECT_STREQ(destino, "abc");

    // Trimmed and padded with zeros on the left to 13 digits. An all-zero title gives "", as empty
    // text does.
    EXPECT_EQ(TClasseStr::FormatarTituloEleitoral("0"), "");
    EXPECT_EQ(TClasseStr::FormatarTituloEleitoral(" 123 "), "0000000000123");
    EXPECT_EQ(TClasseStr::FormatarTituloEleitoral(""), "");
    EXPECT_EQ(TClasseStr::FormatarTituloEleitoral("1234567890123"), "1234567890123");
}

TEST(TClasseStr, NormalizarData)
{
    struct Caso { const char* texto; const char* esperado; };
    // A mask with no digits stays as it is. With a two-digit year 00 to 04 become 20xx, and 05 and
    // 96 become 19xx.
    const Caso casos[] = {
        {"__/__/____", "__/__/____"}, {"01/02/04__", "01/02/2004"}, {"01/02/05__", "01/02/1905"},
        {"01/02/00__", "01/02/2000"}, {"29/02/96__", "29/02/1996"}, {"31/12/2004", "31/12/2004"},
        {"01/01/0999", "01/01/0999"}, {"15/03/1975", "15/03/1975"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TClasseStr::NormalizarData(c.texto), c.esperado) << c.texto;
    // 29/02/05__ fails because 1905 is not a leap year. A year without day and month, or a partly
    // filled day, fails too.
    for (const char* ruim : {"31/02/2004", "29/02/05__", "__/__/2004", "1_/__/____", "ab/cd/efgh"}) {
        try {
            TClasseStr::NormalizarData(ruim);
            ADD_FAILURE() << ruim;
        } catch (const EDataInvalida& e) {
            EXPECT_STREQ(e.what(), "Data inválida") << ruim;
        }
    }
}

TEST(TClasseStr, SimNao)
{
    // 1 is "S", 0 is "N" and 255 is " ". Reading accepts one letter only, so "Sim" gives 255.
    EXPECT_EQ(TClasseStr::ConverterSimNaoParaTexto(1), "S");
    EXPECT_EQ(TClasseStr::ConverterSimNaoParaTexto(0), "N");
    EXPECT_EQ(TClasseStr::ConverterSimNaoParaTexto(255), " ");
    struct Caso { const char* texto; int esperado; };
    const Caso casos[] = {{"v", 1}, {"S", 1}, {"s", 1}, {"N", 0}, {"f", 0}, {"Sim", 255}, {"", 255}, {" ", 255}};
    for (const auto& c : casos)
        EXPECT_EQ(TClasseStr::ConverterTextoParaSimNao(c.texto), c.esperado) << c.texto;
    // Index 0 is yes and index 1 is no. -1 and 255 stand for neither.
    EXPECT_EQ(TClasseStr::ConverterIndiceParaSimNao(0), 1);
    EXPECT_EQ(TClasseStr::ConverterIndiceParaSimNao(1), 0);
    EXPECT_EQ(TClasseStr::ConverterIndiceParaSimNao(-1), 255);
    EXPECT_EQ(TClasseStr::ConverterSimNaoParaIndice(1), 0);
    EXPECT_EQ(TClasseStr::ConverterSimNaoParaIndice(0), 1);
    EXPECT_EQ(TClasseStr::ConverterSimNaoParaIndice(255), -1);
}

TEST(TClasseStr, MovimentoNaGrade)
{
    // Editable area: columns 1..3, rows 2..4.
    const auto prox = [](int c, int l) { return TClasseStr::ProximaCelulaLinha(c, l, 3, 4, 1, 2); };
    const auto ant = [](int c, int l) { return TClasseStr::CelulaAnteriorLinha(c, l, 3, 4, 1, 2); };
    const auto desce = [](int c, int l) { return TClasseStr::ProximaCelulaColuna(c, l, 3, 4, 1, 2); };
    const auto sobe = [](int c, int l) { return TClasseStr::CelulaAnteriorColuna(c, l, 3, 4, 1, 2); };
    // Going along a row wraps to the first column of the next row, and from the last cell back to
    // the first.
    EXPECT_EQ(prox(1, 2), (CelulaGrade{2, 2}));
    EXPECT_EQ(prox(3, 2), (CelulaGrade{1, 3}));
    EXPECT_EQ(prox(3, 4), (CelulaGrade{1, 2}));
    EXPECT_EQ(ant(2, 3), (CelulaGrade{1, 3}));
    EXPECT_EQ(ant(1, 3), (CelulaGrade{3, 2}));
    EXPECT_EQ(ant(1, 2), (CelulaGrade{3, 4}));
    // Going down a column wraps to the top of the next column, and from the last cell back to the
    // first.
    EXPECT_EQ(desce(1, 2), (CelulaGrade{1, 3}));
    EXPECT_EQ(desce(1, 4), (CelulaGrade{2, 2}));
    EXPECT_EQ(desce(3, 4), (CelulaGrade{1, 2}));
    EXPECT_EQ(sobe(2, 3), (CelulaGrade{2, 2}));
    EXPECT_EQ(sobe(2, 2), (CelulaGrade{1, 4}));
    EXPECT_EQ(sobe(1, 2), (CelulaGrade{3, 4}));
}
