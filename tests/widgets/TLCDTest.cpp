/*
 * Tests a seven-segment display. It turns a value into the text it stores and reports each change
 * through OnChange. It also gives the lit segments of each character and the order in which
 * segments animate. It keeps the points and commas apart from the digits and gives the polygon of
 * each segment, which is drawn in the on or off colour.
 */
#include <gtest/gtest.h>

#include "widgets/TLCD.h"

#include <QPolygon>

TEST(TLCD, ValorGuardado)
{
    struct Caso { const char* valor; int digitos; const char* guardado; };
    const Caso casos[] = {
        {"  1.234,5", 12, "  1.234,5"},
        {"      Erro/0", 12, "      ERRO/0"}, // "/" belongs to the display's set
        {"    Overflow", 12, "    OVERFLOW"},
        {"12,", 12, "12"},
        {"1#2", 12, ""},
        {"123456", 4, "3456"},
        {"1.234,56", 12, "1.234,56"}, // points do not count as digits
        {"1.234,56", 4, "34,56"},
        {"12:30", 4, "2:30"},
    };
    // The value is upper-cased and cut from the left to the digit count; points and commas take no
    // position but a colon does. So "1.234,56" with 4 digits keeps "34,56", and "12:30" keeps
    // "2:30". A trailing comma is dropped, and an unknown character ("#") empties the value.
    for (const Caso& c : casos)
        EXPECT_EQ(TLCD::NormalizarValor(c.valor, c.digitos), c.guardado) << c.valor;
}

TEST(TLCD, ValorDisparaOnChangeSoQuandoMuda)
{
    TLCD lcd;
    std::vector<std::pair<std::string, std::string>> mudancas;
    lcd.OnChange = [&](const std::string& a, const std::string& n) { mudancas.emplace_back(a, n); };
    lcd.SetValue("12");
    // Setting the same value again does not fire OnChange.
    lcd.SetValue("12");
    // The change is reported with the stored, upper-cased text.
    lcd.SetValue("abc");
    ASSERT_EQ(mudancas.size(), 2u);
    EXPECT_EQ(mudancas[1], std::make_pair(std::string("12"), std::string("ABC")));
}

TEST(TLCD, SegmentosEOrdens)
{
    EXPECT_EQ(TLCD::Segmentos('0'), (std::vector<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(TLCD::Segmentos('E'), (std::vector<int>{1, 2, 4, 5, 7}));
    EXPECT_EQ(TLCD::Segmentos('R'), (std::vector<int>{4, 5}));
    EXPECT_EQ(TLCD::Segmentos('/'), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(TLCD::Segmentos(' ').empty());
    EXPECT_TRUE(TLCD::Segmentos(':').empty());
    // Each order lists the segment numbers 1 to 8 once, in a different sequence.
    EXPECT_EQ(TLCD::OrdemSegmentos(TLCD::anSpiral), (std::array<int, 8>{8, 4, 2, 1, 3, 6, 7, 5}));
    EXPECT_EQ(TLCD::OrdemSegmentos(TLCD::anNone), (std::array<int, 8>{1, 2, 3, 8, 4, 5, 6, 7}));
    EXPECT_EQ(TLCD::OrdemSegmentos(TLCD::anLeft), (std::array<int, 8>{6, 3, 7, 8, 4, 1, 5, 2}));
}

TEST(TLCD, PontosFicamDiantedoDigitoSeguinte)
{
    std::string d, p;
    // Digits are right-aligned in 6 positions, and each point sits at the position of the digit
    // after it: '.' at index 2 over '2', ',' at index 5 over '5'.
    TLCD::DividirValor("1.234,5", 6, d, p);
    EXPECT_EQ(d, " 12345");
    EXPECT_EQ(p, "  .  ,");
    // Two points in a row put a blank digit under the first one.
    TLCD::DividirValor("1..2", 4, d, p);
    EXPECT_EQ(d, " 1 2");
    EXPECT_EQ(p, "  ..");
}

TEST(TLCD, GeometriaDosSegmentos)
{
    TLCD lcd; // 92 x 34, 4 digits, spacing 5, segment 2, gaps 2
    EXPECT_EQ(lcd.Segmento(0, 1), QPolygon({QPoint(7, 0), QPoint(8, 0), QPoint(18, 0), QPoint(19, 0), QPoint(17, 2), QPoint(9, 2)}));
    EXPECT_EQ(lcd.Segmento(0, 4), QPolygon({QPoint(7, 16), QPoint(9, 15), QPoint(17, 15), QPoint(19, 16), QPoint(17, 17), QPoint(9, 17)}));
    EXPECT_EQ(lcd.Segmento(0, 3), QPolygon({QPoint(21, 2), QPoint(21, 3), QPoint(21, 13), QPoint(21, 14), QPoint(19, 12), QPoint(19, 4)}));
    EXPECT_EQ(lcd.Segmento(0, 7), QPolygon({QPoint(7, 33), QPoint(8, 33), QPoint(18, 33), QPoint(19, 33), QPoint(17, 31), QPoint(9, 31)}));
    EXPECT_EQ(lcd.Ponto(1), QRect(23, 32, 2, 2));
}

TEST(TLCD, DesenhaOsSegmentosAcesos)
{
    TLCD lcd;
    lcd.SetValue("8");
    QImage imagem(lcd.size(), QImage::Format_RGB32);
    lcd.render(&imagem);
    // The last digit is an 8: its middle segment is lit; the first digit is blank.
    EXPECT_EQ(QColor(imagem.pixel(lcd.Segmento(3, 4).boundingRect().center())), lcd.OnColor());
    EXPECT_EQ(QColor(imagem.pixel(lcd.Segmento(0, 4).boundingRect().center())), lcd.OffColor());
}
