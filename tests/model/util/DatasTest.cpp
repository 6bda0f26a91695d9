/*
 * Checks the date helpers: day numbers built from year, month and day and taken back apart,
 * dd/mm/yyyy text read and written, and the current time as text. Each case is checked in both
 * directions, so Codificar, ParaTexto, Decodificar and LerTexto must agree on one count of days.
 */
#include <gtest/gtest.h>

#include "model/util/Datas.h"

TEST(Datas, NumerosDeDia)
{
    struct Caso { int ano, mes, dia; double numero; const char* texto; };
    // 30/12/1899 is day 0 and 01/01/1900 is day 2. Earlier dates count below zero, so year 999
    // gives -329081. The 1870 case must code to DataVazia and still print as its date.
    const Caso casos[] = {
        {1899, 12, 30, 0, "30/12/1899"},
        {1900, 1, 1, 2, "01/01/1900"},
        {1870, 12, 31, DataVazia, "31/12/1870"},
        {2004, 12, 31, 38352, "31/12/2004"},
        {2004, 2, 29, 38046, "29/02/2004"},
        {999, 1, 1, -329081, "01/01/0999"},
    };
    for (const auto& c : casos) {
        double d = 1e9;
        ASSERT_TRUE(Datas::Codificar(c.ano, c.mes, c.dia, d)) << c.texto;
        EXPECT_EQ(d, c.numero) << c.texto;
        EXPECT_EQ(Datas::ParaTexto(c.numero), c.texto);
        int a, m, dd;
        // For a negative number the time is added away from zero. -329081.75 must still decode to
        // 01/01/0999, so the day comes from the whole part toward zero.
        Datas::Decodificar(c.numero + (c.numero < 0 ? -0.75 : 0.75), a, m, dd); // time of day
        EXPECT_EQ(a * 10000 + m * 100 + dd, c.ano * 10000 + c.mes * 100 + c.dia) << c.texto;
    }
    double d = 7;
    // Each refused date leaves d at 7: 29/02 in 2005, year 0 and month 13.
    EXPECT_FALSE(Datas::Codificar(2005, 2, 29, d));
    EXPECT_FALSE(Datas::Codificar(0, 1, 1, d));
    EXPECT_FALSE(Datas::Codificar(2004, 13, 1, d));
    EXPECT_EQ(d, 7);
}

TEST(Datas, LerTexto)
{
    struct Caso { const char* texto; bool ok; const char* lido; };
    // Day and month may have one digit, and a two-digit year reads as 20xx ("04" gives 2004). A
    // missing year, another separator, trailing text or a fifth year digit fails.
    const Caso casos[] = {
        {"31/12/2004", true, "31/12/2004"},
        {"1/2/2004", true, "01/02/2004"},
        {"29/02/2004", true, "29/02/2004"},
        {"01/01/0999", true, "01/01/0999"},
        {"01/02/04", true, "01/02/2004"},
        {"29/02/2005", false, nullptr},
        {"31/04/2004", false, nullptr},
        {"01/01/0000", false, nullptr},
        {"01/02", false, nullptr},
        {"01-02-2004", false, nullptr},
        {"01/02/2004x", false, nullptr},
        {"01/02/20045", false, nullptr},
        {"", false, nullptr},
        {"//", false, nullptr},
    };
    for (const auto& c : casos) {
        double d = 0;
        EXPECT_EQ(Datas::LerTexto(c.texto, d), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_EQ(Datas::ParaTexto(d), c.lido);
        }
    }
}

TEST(Datas, AgoraTemOFormatoDoLog)
{
    // Today read before and after: the clock may pass midnight in between.
    const std::string antes = Datas::ParaTexto(Datas::Hoje());
    const std::string agora = Datas::AgoraTexto();
    const std::string depois = Datas::ParaTexto(Datas::Hoje());
    // Nineteen characters, with '/' at 2 and 5, a space at 10 and ':' at 13.
    ASSERT_EQ(agora.size(), 19u);
    EXPECT_EQ(agora[2], '/');
    EXPECT_EQ(agora[5], '/');
    EXPECT_EQ(agora[10], ' ');
    EXPECT_EQ(agora[13], ':');
    EXPECT_TRUE(agora.substr(0, 10) == antes || agora.substr(0, 10) == depois) << agora;
}
