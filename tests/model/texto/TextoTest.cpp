/*
 * Tests conversion between CP1252 bytes and UTF-8, and Utf8's length, cutting, padding and
 * substring functions, which all count characters rather than bytes.
 */
#include <gtest/gtest.h>

#include "model/texto/Cp1252.h"
#include "model/texto/Utf8.h"

TEST(Cp1252, IdaEVoltaDeTodosOsBytes)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    const std::string utf8 = Cp1252::ParaUtf8(bytes);
    EXPECT_TRUE(Utf8::EhValido(utf8));
    EXPECT_EQ(Utf8::Comprimento(utf8), 256u);
    EXPECT_EQ(Cp1252::DeUtf8(utf8), bytes);
}

TEST(Cp1252, CaracteresConhecidos)
{
    EXPECT_EQ(Cp1252::ParaUtf8("S\xC3O JO\xC3O \x80"), "SÃO JOÃO €");
    EXPECT_EQ(Cp1252::DeUtf8("Ação º"), "A\xE7\xE3o \xBA");
    // Each character with no CP1252 byte becomes one '?'.
    EXPECT_EQ(Cp1252::DeUtf8("日本"), "??");
}

TEST(Utf8, ContaCaracteresNaoBytes)
{
    // cortado is the text cut to 5 characters; ajustado is the text padded with spaces on the
    // right to 5 characters, or cut to 5.
    struct Caso { const char* texto; size_t n; const char* cortado; const char* ajustado; };
    const Caso casos[] = {
        {"", 0, "", "     "},
        {"abc", 3, "abc", "abc  "},
        {"ação", 4, "ação", "ação "},
        {"maçãs e peras", 13, "maçãs", "maçãs"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Utf8::Comprimento(c.texto), c.n) << c.texto;
        EXPECT_EQ(Utf8::Cortar(c.texto, 5), c.cortado) << c.texto;
        EXPECT_EQ(Utf8::AjustarDireita(c.texto, 5), c.ajustado) << c.texto;
    }
    EXPECT_EQ(Utf8::AjustarEsquerda("ç", 3, '0'), "00ç");
    // The start is 0-based, so position 2 of "àbçdé" is "ç". A start past the end gives an empty
    // text.
    EXPECT_EQ(Utf8::Trecho("àbçdé", 2, 2), "çd");
    EXPECT_EQ(Utf8::Trecho("àb", 5, 2), "");
}

TEST(Utf8, BytesInvalidosContamUmCaracterCada)
{
    // \xC3 is not followed by a continuation byte, and \xFF is never valid. Each bad byte counts
    // as one character, so the total is 4.
    const std::string ruim = "a\xC3\xFF" "b";
    EXPECT_FALSE(Utf8::EhValido(ruim));
    EXPECT_EQ(Utf8::Comprimento(ruim), 4u);
    EXPECT_EQ(Utf8::Comprimento("\xE2\x82"), 2u); // truncated sequence
}

TEST(Utf8, CodigosIdaEVolta)
{
    EXPECT_EQ(Utf8::Codigos("aç€"), (std::u32string{U'a', U'ç', U'€'}));
    EXPECT_EQ(Utf8::DeCodigos(U"São"), "São");
}
