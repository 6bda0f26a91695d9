/*
 * Tests the numeric formatter's display patterns, its general form, its comma-decimal parsing and
 * its cutting to a number of places, then checks that the locale rule gives back the C numeric
 * locale while the formatter's output stays the same. Each table-driven test passes every case
 * through one static call and tags a failure with its input.
 */
#include <gtest/gtest.h>

#include "widgets/TFormatoNumerico.h"
#include "widgets/TRegraLocalidade.h"

#include <clocale>
#include <cstdio>
#include <string>

TEST(TFormatoNumerico, PadroesDeExibicao)
{
    // The cases expect a period between thousands and a comma before decimals. In them, 1.005
    // rounds up to 1,01, -0.001 prints 0,00 with no sign, 999999.999 carries into a new group, a
    // third section gives the text for zero, and an empty pattern prints the plain value.
    struct Caso { const char* padrao; long double valor; const char* texto; };
    const Caso casos[] = {
        {",0.00;", 1234.5L, "1.234,50"},
        {",0.00;", 0, "0,00"},
        {",0.00;", -1234.5L, "-1.234,50"},
        {",0.00;-,0.00", -1234.5L, "-1.234,50"},
        {",0.00;-,0.00", 1234567.891L, "1.234.567,89"},
        {",0.0;", 12.25L, "12,3"},
        {",0.00;", 1.005L, "1,01"},
        {",0.00;", 0.004L, "0,00"},
        {",0.00;", -0.001L, "0,00"},
        {"0.##", 1234.5L, "1234,5"},
        {"0.##", 1234, "1234"},
        {"0.##", -1234.5L, "-1234,5"},
        {"0.##", 0.125L, "0,13"},
        {",0.##", 1234567, "1.234.567"},
        {"R$ ,0.00;-R$ ,0.00", -5, "-R$ 5,00"},
        {"R$ ,0.00;-R$ ,0.00", 999999.999L, "R$ 1.000.000,00"},
        {"0.00;(0.00);'zero'", -2, "(2,00)"},
        {"0.00;(0.00);'zero'", 0, "zero"},
        {"", 1234.5L, "1234,5"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TFormatoNumerico::Formatar(c.padrao, c.valor), c.texto) << c.padrao << " " << static_cast<double>(c.valor);
}

TEST(TFormatoNumerico, FormaGeral)
{
    EXPECT_EQ(TFormatoNumerico::FormatarGeral(0), "0");
    EXPECT_EQ(TFormatoNumerico::FormatarGeral(0.1L + 0.2L), "0,3");
    EXPECT_EQ(TFormatoNumerico::FormatarGeral(-1234.5L), "-1234,5");
    EXPECT_EQ(TFormatoNumerico::FormatarGeral(1e20L), "1E20");
    EXPECT_EQ(TFormatoNumerico::FormatarGeral(0.0001L), "0,0001");
    EXPECT_EQ(TFormatoNumerico::FormatarGeral(1.0L / 3), "0,333333333333333");
}

TEST(TFormatoNumerico, ConverteSoNumerosComVirgula)
{
    struct Caso { const char* texto; bool ok; long double valor; };
    // Only the comma is a decimal separator. Blanks around the number, a sign, a bare leading or
    // trailing comma and an E exponent pass; a period, inf, nan, an exponent without digits,
    // trailing letters and a second comma fail.
    const Caso casos[] = {
        {"1234,56", true, 1234.56L}, {" -5 ", true, -5}, {"+7", true, 7}, {",5", true, 0.5L},
        {"5,", true, 5}, {"1,5E3", true, 1500}, {"", false, 0}, {"-", false, 0}, {",", false, 0},
        {"1.5", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"1E", false, 0}, {"12a", false, 0},
        {"1,2,3", false, 0},
    };
    for (const Caso& c : casos) {
        // The value starts at -99, which no case expects, so a success that never writes it fails
        // the comparison.
        long double v = -99;
        EXPECT_EQ(TFormatoNumerico::Converter(c.texto, v), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_NEAR(static_cast<double>(v), static_cast<double>(c.valor), 1e-9) << c.texto;
        }
    }
}

TEST(TFormatoNumerico, CortaComoARegraDosCentavos)
{
    struct Caso { long double valor; int casas; double cortado; };
    // The cases expect a cut toward zero (-1.239 to -1.23, 7.9 to 7, 10.005 to 10.00), yet 1.23999
    // gives 1.24.
    const Caso casos[] = {
        {1.234999L, 2, 1.23}, {1.23999L, 2, 1.24}, {-1.239L, 2, -1.23}, {10.005L, 2, 10.00},
        {-0.004L, 2, 0}, {1234.5678L, 2, 1234.56}, {12.99L, 1, 12.9}, {7.9L, 0, 7},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(static_cast<double>(TFormatoNumerico::Cortar(c.valor, c.casas)), c.cortado)
            << static_cast<double>(c.valor);
}

// QApplication switches the C library to the user's locale; the rule puts numbers back, so
// neither our formatter nor snprintf inside the model depend on it. Checked under a
// Brazilian locale, whose decimal separator is the comma.
TEST(TRegraLocalidade, NumerosNaoDependemDaLocalidadeDoProcesso)
{
    // The name is copied into a string because the next setlocale call may overwrite the buffer it
    // returns.
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "pt_BR.UTF-8"))
        GTEST_SKIP() << "localidade pt_BR.UTF-8 não instalada (tools/install-deps.sh a gera)";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 1234.5);
    EXPECT_STREQ(buf, "1234,50");  // the locale is in force
    EXPECT_EQ(TFormatoNumerico::Formatar(",0.00;", 1234.5L), "1.234,50");
    long double valor = 0;
    EXPECT_TRUE(TFormatoNumerico::Converter("1234,5", valor));
    EXPECT_EQ(valor, 1234.5L);

    // Aplicar sets LC_NUMERIC to "C", so snprintf prints a period again.
    TRegraLocalidade::Aplicar();
    std::snprintf(buf, sizeof buf, "%.2f", 1234.5);
    EXPECT_STREQ(buf, "1234.50");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(TFormatoNumerico::Formatar(",0.00;", 1234.5L), "1.234,50");
    std::setlocale(LC_ALL, anterior.c_str());
    // The previous locale is restored and the rule applied again, so later tests in the process
    // run under the numeric locale the rule sets.
    TRegraLocalidade::Aplicar();
}
