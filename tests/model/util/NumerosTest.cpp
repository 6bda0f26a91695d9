/*
 * Checks number text in the Brazilian form: writing with a chosen count of decimals, optional
 * thousand dots and a precision, and reading decimals and integers back. Failing reads are checked
 * only for their false result.
 */
#include <gtest/gtest.h>

#include "model/util/Numeros.h"

TEST(Numeros, Formatar)
{
    struct Caso { long double valor; int casas; bool milhar; int precisao; const char* esperado; };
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

TEST(Numeros, Ler)
{
    struct Caso { const char* texto; bool ok; double valor; };
    // Spaces around the number, a sign, a missing whole or decimal part and an exponent are all
    // accepted. A thousand dot, a '.' decimal or a space inside the number is not.
    const Caso casos[] = {
        {"1234,56", true, 1234.56}, {"-0,5", true, -0.5}, {" 12 ", true, 12}, {"+3", true, 3},
        {",5", true, 0.5}, {"5,", true, 5}, {"1,5E2", true, 150},
        {"", false, 0}, {"-", false, 0}, {",", false, 0}, {"1.234,56", false, 0}, {"1234.56", false, 0},
        {"12a", false, 0}, {"1,5E", false, 0}, {"1 2", false, 0},
    };
    for (const auto& c : casos) {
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
