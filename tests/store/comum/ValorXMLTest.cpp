/*
 * Tests ValorXML's conversions between values and the text the document holds: numbers with a
 * comma as decimal separator and an E exponent, integers, dd/mm/yyyy dates, booleans and S/N
 * answers. Table tests fix exact outputs and inputs. Two tests use a fixed-seed generator: one
 * compares the number reader with Numeros::Ler over thousands of texts, the other compares the
 * writer's digits with the C library rounding to fifteen significant digits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "model/texto/Numeros.h"
#include "model/util/Datas.h"
#include "store/comum/ValorXML.h"

TEST(ValorXML, NumeroComoODocumentoEscreve)
{
    // Plain notation runs from 0,00001 up to 123456789012345; 1E-6 and 1E15 switch to exponent
    // form, 999999999999999.9 rounds up to 1E15, and negative zero and NaN are both written as 0.
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {1500, "1500"},
        {1500.5, "1500,5"},
        {-0.01, "-0,01"},
        {0.00001, "0,00001"},
        {0.000001, "1E-6"},
        {-0.0000015, "-1,5E-6"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0,3"},
        {1234567.89, "1234567,89"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {999999999999999.9, "1E15"},
        {0.123456789012345678, "0,123456789012346"},
        {100, "100"},
        {0.5, "0,5"},
        {123.456, "123,456"},
        {1e14, "100000000000000"},
        {1e300, "1E300"},
        {-1e-300, "-1E-300"},
        {-1.7976931348623157e308, "-1,79769313486232E308"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& caso : casos) EXPECT_EQ(ValorXML::Numero(caso.valor), caso.texto) << caso.texto;
}

TEST(ValorXML, NumeroVoltaIgual)
{
    // Each value, written and then read back, must compare exactly equal to the original.
    for (double valor : {1500.0, 1500.5, -0.01, 0.00001, 0.000001, 1234567.89, 1e15, -1.5e20, 0.07, 99999999.99}) {
        double lido = 0;
        ASSERT_TRUE(ValorXML::LerNumero(ValorXML::Numero(valor), lido)) << valor;
        EXPECT_EQ(lido, valor);
    }
}

TEST(ValorXML, LeituraDeNumeros)
{
    // Both separators are accepted and surrounding spaces are ignored, while thousands grouping,
    // repeated commas, overflow to infinity, NAN and trailing text are rejected.
    const struct {
        const char* texto;
        bool ok;
        double valor;
    } casos[] = {
        {"1500,5", true, 1500.5}, {"1500.5", true, 1500.5}, {" -0,01 ", true, -0.01}, {"1E-6", true, 1e-6},
        {"1,5e20", true, 1.5e20}, {"abc", false, 0},        {"", false, 0},          {"1.234,56", false, 0},
        {"1,2,3", false, 0},      {"1E999", false, 0},      {"NAN", false, 0},       {"12abc", false, 0},
    };
    for (const auto& caso : casos) {
        // Starts at 7 so a failed read is seen to leave the target untouched.
        double valor = 7;
        EXPECT_EQ(ValorXML::LerNumero(caso.texto, valor), caso.ok) << caso.texto;
        EXPECT_EQ(valor, caso.ok ? caso.valor : 7) << caso.texto;
    }
}

TEST(ValorXML, InteirosDatasBooleanosERespostas)
{
    int inteiro = 5;
    EXPECT_TRUE(ValorXML::LerInteiro("-12", inteiro));
    EXPECT_EQ(inteiro, -12);
    // LerInteiro rejects decimals and values outside the target type: 99999999999 does not fit int
    // and 256 does not fit uint8_t, which keeps its 3.
    EXPECT_FALSE(ValorXML::LerInteiro("1,5", inteiro));
    EXPECT_FALSE(ValorXML::LerInteiro("99999999999", inteiro));
    uint8_t byte = 3;
    EXPECT_FALSE(ValorXML::LerInteiro("256", byte));
    EXPECT_EQ(byte, 3);

    double data = 0;
    // 2004 is a leap year, so 29/02/2004 is valid, while 31/02/2004 must be rejected.
    ASSERT_TRUE(Datas::Codificar(2004, 2, 29, data));
    EXPECT_EQ(ValorXML::Data(data), "29/02/2004");
    double lida = DataVazia;
    EXPECT_TRUE(ValorXML::LerData("29/02/2004", lida));
    EXPECT_EQ(lida, data);
    EXPECT_FALSE(ValorXML::LerData("", lida));
    EXPECT_FALSE(ValorXML::LerData("31/02/2004", lida));
    // Formatting the empty date gives 31/12/1870.
    EXPECT_EQ(ValorXML::Data(DataVazia), "31/12/1870");

    EXPECT_EQ(ValorXML::Booleano(true), "true");
    EXPECT_TRUE(ValorXML::LerBooleano("true"));
    // LerBooleano takes only lower-case "true"; LerBooleanoSemCaixa ignores case and, on text that
    // is neither value, returns false and leaves b as it was.
    EXPECT_FALSE(ValorXML::LerBooleano("TRUE"));
    bool b = false;
    EXPECT_TRUE(ValorXML::LerBooleanoSemCaixa("TrUe", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(ValorXML::LerBooleanoSemCaixa("sim", b));
    EXPECT_TRUE(b);

    EXPECT_EQ(ValorXML::SimNao(1), "S");
    EXPECT_EQ(ValorXML::SimNao(0), "N");
    // 255 is the unanswered value, written as a single space and read back from it; "v" reads as
    // 1.
    EXPECT_EQ(ValorXML::SimNao(255), " ");
    EXPECT_EQ(ValorXML::LerSimNao(" "), 255);
    EXPECT_EQ(ValorXML::LerSimNao("v"), 1);
}

TEST(ValorXML, NumeroLidoIgualALeituraCompleta)
{
    // Short plain numbers take a quick path; every text must read exactly as the full reading
    // of the same text with "," as separator.
    std::vector<std::string> textos = {"0", "-0", "-0,00", "1", "1,5", "1.5", "-1100,55", "007", "0,1", "0,3",
                                       "123456789012345", "1234567890123456", "12345678901234,5", "0,000000000000001",
                                       "99999999999999,9", "1,", ",5", "-", "", "1,,5", "1,5,5", "+1", " 1", "1E5",
                                       "9007199254740993", "0,1234567890123456"};
    // A fixed seed makes the 20000 generated texts the same on every run; each draw uses the high
    // bits of the state.
    uint64_t semente = 12345;
    const auto sorteio = [&semente](uint64_t limite) {
        semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
        return (semente >> 33) % limite;
    };
    for (int n = 0; n < 20000; ++n) {
        // A text is an optional minus, 1 to 16 integer digits and, two times in three, a separator
        // and 1 to 16 decimals, with '.' half the time.
        std::string texto = sorteio(2) ? "" : "-";
        const size_t inteiros = 1 + sorteio(16);
        for (size_t i = 0; i < inteiros; ++i) texto += static_cast<char>('0' + sorteio(10));
        if (sorteio(3)) {
            texto += sorteio(2) ? ',' : '.';
            const size_t decimais = 1 + sorteio(16);
            for (size_t i = 0; i < decimais; ++i) texto += static_cast<char>('0' + sorteio(10));
        }
        textos.push_back(texto);
    }
    for (const std::string& texto : textos) {
        std::string comVirgula = texto;
        // The reference reading gets only ','; LerNumero gets the original text, so both
        // separators must give the reference's result.
        std::replace(comVirgula.begin(), comVirgula.end(), '.', ',');
        double esperado = 42;
        // An infinite reference result counts as a failure, matching LerNumero's rejection of
        // overflow.
        const bool ok = Numeros::Ler(comVirgula, esperado) && std::isfinite(esperado);
        double lido = 42;
        ASSERT_EQ(ValorXML::LerNumero(texto, lido), ok) << texto;
        if (!ok) continue;
        EXPECT_EQ(lido, esperado) << texto;
        // EXPECT_EQ treats 0 and -0 as equal, so the sign is compared on its own, as for the "-0"
        // text.
        EXPECT_EQ(std::signbit(lido), std::signbit(esperado)) << texto;
    }
}

TEST(ValorXML, NumeroTemOsQuinzeDigitosArredondados)
{
    // The digits written are those of the value rounded to fifteen significant digits, whatever
    // the value: cents, short decimals, and doubles of any bit pattern.
    uint64_t semente = 987654321;
    const auto sorteio = [&semente]() {
        semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
        return semente;
    };
    std::vector<double> valores = {0.1, 0.7, 1e15 - 0.5, 999999999999999.4, 123456789012345.6, 5e-324, 1.7976931348623157e308,
                                   0.30000000000000004, 1.0000000000000002, 2.675, 1e-5, 9.9999999999999995e-7};
    for (int n = 0; n < 20000; ++n) {
        // Cents up to 2e12/100 taken from integers, and doubles made from random bits, keeping
        // only the finite ones.
        valores.push_back(static_cast<double>(static_cast<int64_t>(sorteio() % 2000000000000ULL)) / 100.0);
        uint64_t bits = sorteio();
        double valor = 0;
        std::memcpy(&valor, &bits, sizeof valor);
        if (std::isfinite(valor)) valores.push_back(valor);
    }
    for (double valor : valores) {
        if (valor == 0) continue;
        char esperado[64];
        // %.14e gives one digit before the point and fourteen after, that is fifteen significant
        // digits rounded by the C library; 0.1 gives 1.00000000000000e-01, whose digits reduce to
        // "1".
        std::snprintf(esperado, sizeof esperado, "%.14e", std::fabs(valor));
        std::string digitos;
        const char* e = std::strchr(esperado, 'e');
        for (const char* c = esperado; c < e; ++c)
            if (*c >= '0' && *c <= '9') digitos += *c;
        while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();
        const std::string texto = ValorXML::Numero(valor);
        std::string lidos;
        for (char c : texto) {
            if (c == 'E') break;
            if (c >= '0' && c <= '9') lidos += c;
        }
        // Leading zeros are dropped because plain notation such as 0,00001 writes zeros before the
        // significant digits; digits after E are never collected.
        lidos.erase(0, std::min(lidos.find_first_not_of('0'), lidos.size()));
        while (lidos.size() > 1 && lidos.back() == '0') lidos.pop_back();
        ASSERT_EQ(lidos, digitos) << texto << " " << esperado;
        // The written text starts with '-' exactly when the value is negative.
        ASSERT_EQ(texto[0] == '-', valor < 0) << texto;
    }
}
