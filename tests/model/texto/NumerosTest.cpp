/*
 * Tests Numeros: Formatar writes a long double with a given number of decimals, a comma as decimal
 * separator and optional thousands dots, and large values like 1e20 come out in exponent form. Ler
 * and LerInteiro parse text into a double or a long long and report whether they succeeded. A
 * second test compares Formatar with FormatarReferencia over fixed and random values.
 */
#include <gtest/gtest.h>

#include "model/texto/Numeros.h"
#include "tests/apoio/FormatacaoReferencia.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

TEST(Numeros, Formatar)
{
    // Fields: the value, decimal places, whether to insert thousands dots, and the precision.
    struct Caso { long double valor; int casas; bool milhar; int precisao; const char* esperado; };
    // 999.999 rounds up and carries into a new thousands group. -0.004 and -0.0 print with no
    // minus sign.
    const Caso casos[] = {
        {0, 2, true, 13, "0,00"},
        {1234.5, 2, true, 13, "1.234,50"},
        {-1234567.891, 2, true, 13, "-1.234.567,89"},
        {99999999999.99, 2, true, 13, "99.999.999.999,99"},
        {999.999, 2, true, 13, "1.000,00"},
        {0.005, 2, true, 13, "0,01"},
        {-0.004, 2, true, 13, "0,00"},
        {-0.0, 2, false, 18, "0,00"},
        {0.000001, 4, false, 17, "0,0000"},
        {1.23999, 4, false, 17, "1,2400"},
        {123.0, 0, false, 18, "123"},
        {9.5, 0, false, 18, "10"},
        {1e20, 2, true, 13, "1E20"},
        {-1.5e20, 2, true, 13, "-1,5E20"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Numeros::Formatar(c.valor, c.casas, c.milhar, c.precisao), c.esperado)
            << static_cast<double>(c.valor);
}


// Money values (the nearest double to a number of cents) take a shortcut: every value must
// still give the text of the general rounding.
TEST(Numeros, FormatarComoOArredondamentoGeral)
{
    // The fixed values include halfway cases, such as 2.675, and numbers near the limit of double
    // precision, such as 4503599627370495.5, which is 2^52 - 0.5.
    std::vector<double> valores = {0.0, -0.0, 0.01, -0.01, 0.1, 0.5, 0.05, 0.005, 0.015, 0.045, 1.005, 2.675,
                                   1e-6, 1e-7, 999.995, 999.999, 1000.0, 99999999999.99, -99999999999.99,
                                   999999999999.995, 9999999999999.99, 99999999999999.99, 1e15, 123456789012345.0,
                                   4503599627370495.5, 0.1 + 0.2, 1234.5, -1234567.891, 1e13, 1e14 - 0.01};
    // A fixed seed draws the same values on every run.
    std::mt19937_64 aleatorio(20050430);
    // A few thousand here; the wide sweep is fuzz_texto's.
    for (int i = 0; i < 1000; ++i) {
        // Cents of every magnitude, their neighbouring doubles, and values with any fraction.
        const long long centavos = static_cast<long long>(aleatorio() % 100000000000000000ULL) >> (aleatorio() % 60);
        const double v = static_cast<double>(centavos) / 100.0 * (aleatorio() % 2 ? -1 : 1);
        valores.push_back(v);
        // nextafter toward ±1e300 gives the doubles just above and below the cent value, which are
        // near it but not it.
        valores.push_back(std::nextafter(v, 1e300));
        valores.push_back(std::nextafter(v, -1e300));
        // Up to 10^9/4096, in steps of 1/4096, so most of these are not whole cents.
        valores.push_back(static_cast<double>(aleatorio() % 1000000000) / 4096.0);
    }
    for (double v : valores)
        for (int casas : {0, 1, 2, 4})
            for (int precisao : {13, 15}) {
                const std::string esperado = FormatarReferencia(v, casas, true, precisao);
                // Values for which the reference gives an empty text are not compared.
                if (!esperado.empty()) {
                    // ASSERT stops at the first mismatch instead of reporting thousands.
                    ASSERT_EQ(Numeros::Formatar(v, casas, true, precisao), esperado)
                        << v << " casas " << casas << " precisao " << precisao;
                }
            }
}

TEST(Numeros, Ler)
{
    struct Caso { const char* texto; bool ok; double valor; };
    // Accepted: comma decimals, surrounding spaces, a sign, a bare leading or trailing comma, and
    // an exponent. Rejected: thousands dots, a dot as decimal point, and inner spaces.
    const Caso casos[] = {
        {"1234,56", true, 1234.56}, {"-0,5", true, -0.5}, {" 12 ", true, 12}, {"+3", true, 3},
        {",5", true, 0.5}, {"5,", true, 5}, {"1,5E2", true, 150},
        {"", false, 0}, {"-", false, 0}, {",", false, 0}, {"1.234,56", false, 0}, {"1234.56", false, 0},
        {"12a", false, 0}, {"1,5E", false, 0}, {"1 2", false, 0},
    };
    for (const auto& c : casos) {
        // Preset to -999. The value is only compared when the call reports success.
        double v = -999;
        EXPECT_EQ(Numeros::Ler(c.texto, v), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
    }
}

TEST(Numeros, LerInteiro)
{
    struct Caso { const char* texto; bool ok; long long valor; };
    // Unlike Ler, a leading space is refused, and a 20-digit number beyond the long long range
    // fails.
    const Caso casos[] = {
        {"0", true, 0}, {"-12", true, -12}, {"+7", true, 7}, {"2", true, 2},
        {"", false, 0}, {"+", false, 0}, {"-", false, 0}, {"+-1", false, 0}, {" 1", false, 0},
        {"1x", false, 0}, {"1,0", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const auto& c : casos) {
        long long v = -999;
        EXPECT_EQ(Numeros::LerInteiro(c.texto, v), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_EQ(v, c.valor) << c.texto;
        }
    }
}
