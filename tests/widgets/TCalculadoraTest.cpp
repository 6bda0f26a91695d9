#include <gtest/gtest.h>

#include "widgets/TCalculadora.h"

#include <string>

namespace {

// Types a key sequence: "M+" style pairs are plain key sequences, "\b" Backspace, "\r" Enter.
void Teclar(TCalculadora& c, const std::string& teclas)
{
    for (char t : teclas)
        ASSERT_TRUE(c.Tecla(t)) << "tecla " << t;
}

} // namespace

TEST(TCalculadora, ComecaEmZeroComQuatroCasas)
{
    TCalculadora c;
    EXPECT_EQ(c.Visor(), "       0,0000");
    EXPECT_FALSE(c.VisorNegativo());
    EXPECT_EQ(c.RotuloOperador(), 0);
}

TEST(TCalculadora, OperacoesEVisor)
{
    struct Caso { const char* teclas; std::string visor; TCalculadora::TCasas casas; };
    using C = TCalculadora::TCasas;
    const Caso casos[] = {
        {"1234,5", "       1.234,5", C::Nenhuma},
        {"1234,50", "      1.234,50", C::Nenhuma},
        {"1234", "        1.234", C::Nenhuma},
        {"12+3=", "      15,0000", C::Nenhuma},
        {"12+3=", "          15", C::Livre},
        {"10/3=", "         3,33", C::Fixa2},       // cut, not rounded
        {"2/3=", "       0,6666", C::Nenhuma},     // cut at 4
        {"2/3=", "  0,666666667", C::Livre},           // 9 decimals, rounded once
        {"7-10=", "-      3,0000", C::Nenhuma},
        {"5*4-6=", "      14,0000", C::Nenhuma},   // chained: 5x4 first
        {"2+3*4=", "      20,0000", C::Nenhuma},
        {"9999999999*9=", "        Erro", C::Nenhuma}, // 11 integer digits
        {"1234567890,123", "1.234.567.890,12", C::Nenhuma}, // 10 integer digits keep 2
        {"1/0=", "      Erro/0", C::Nenhuma},
        {"1/0+", "      Erro/0", C::Nenhuma},
        {"12345678901", "  1.234.567.890", C::Nenhuma}, // the 11th digit is ignored
        {"5S", "-          5", C::Nenhuma},
        {"12\b", "       1,0000", C::Nenhuma},
        {"12C", "           0", C::Nenhuma},
    };
    for (const Caso& caso : casos) {
        TCalculadora c;
        c.SetCasasDecimais(caso.casas);
        Teclar(c, caso.teclas);
        std::string esperado = caso.visor;
        EXPECT_EQ(c.Visor(), esperado) << caso.teclas;
    }
}

TEST(TCalculadora, DivisaoPorZeroZeraOCalculo)
{
    TCalculadora c;
    Teclar(c, "8+1/0=");
    EXPECT_EQ(c.Visor(), "      Erro/0");
    const auto fita = c.RetirarLinhasFita();
    EXPECT_NE(std::find(fita.begin(), fita.end(), "** Erro **"), fita.end());
    EXPECT_EQ(c.RotuloOperador(), 0);
    // The next number starts a new entry with the accumulator cleared.
    Teclar(c, "4+1=");
    EXPECT_EQ(c.Visor(), "       5,0000");
}

TEST(TCalculadora, NegativoMostraSinalNaPrimeiraPosicaoLivre)
{
    TCalculadora c;
    Teclar(c, "0-5=");
    EXPECT_EQ(c.Visor(), "-      5,0000");
    EXPECT_TRUE(c.VisorNegativo());
    // Without a free position the sign goes in front and the last character drops.
    TCalculadora d;
    d.SetCasasDecimais(TCalculadora::TCasas::Livre);
    Teclar(d, "0-1234567890,12=");
    EXPECT_EQ(d.Visor(), "-1.234.567.890,1"); // 12 digits fill the display
}

TEST(TCalculadora, Memoria)
{
    TCalculadora c;
    Teclar(c, "25M+");
    EXPECT_TRUE(c.MemoriaEmUso());
    Teclar(c, "C3M-");
    Teclar(c, "MR");
    EXPECT_EQ(c.Visor(), "      22,0000");
    // MR with the memory equal to the display clears the memory.
    Teclar(c, "MR");
    EXPECT_FALSE(c.MemoriaEmUso());
    Teclar(c, "7M+C");
    EXPECT_TRUE(c.MemoriaEmUso()); // the first AC keeps the memory
    Teclar(c, "C");
    EXPECT_FALSE(c.MemoriaEmUso()); // the second one clears it
}

TEST(TCalculadora, RotulosDoOperadorPendente)
{
    TCalculadora c;
    Teclar(c, "3*");
    EXPECT_EQ(c.RotuloOperador(), 'x');
    Teclar(c, "\b"); // CE with a new entry due cancels the operator
    EXPECT_EQ(c.RotuloOperador(), 0);
    Teclar(c, "+2\r");
    EXPECT_EQ(c.RotuloOperador(), 0);
    EXPECT_EQ(c.Visor(), "       5,0000");
}

TEST(TCalculadora, ErrosDoVisor)
{
    struct Caso { const char* teclas; const char* visor; };
    const Caso casos[] = {
        {"0/0=", TCalculadora::VisorErroDivisao},
        {"9999999999*9999999999=", TCalculadora::VisorErro},
    };
    for (const Caso& caso : casos) {
        TCalculadora c;
        Teclar(c, caso.teclas);
        EXPECT_EQ(c.Visor(), caso.visor) << caso.teclas;
    }
    // Squaring a huge value again and again ends in an overflow.
    TCalculadora c;
    Teclar(c, "9999999999");
    for (int i = 0; i < 14 && c.Visor() != TCalculadora::VisorOverflow; ++i)
        Teclar(c, "*=");
    EXPECT_EQ(c.Visor(), TCalculadora::VisorOverflow);
    // Dividing a tiny value ends in an underflow.
    TCalculadora d;
    Teclar(d, "0,0000000001");
    for (int i = 0; i < 600 && d.Visor() != TCalculadora::VisorUnderflow; ++i)
        Teclar(d, "/9999999999=");
    EXPECT_EQ(d.Visor(), TCalculadora::VisorUnderflow);
}

TEST(TCalculadora, TeclasDesconhecidas)
{
    TCalculadora c;
    EXPECT_FALSE(c.Tecla('Q'));
    EXPECT_TRUE(c.Tecla('M'));
    EXPECT_FALSE(c.Tecla('X')); // the prefix takes only + - C R, and is spent
    EXPECT_TRUE(c.Tecla('c'));  // lower case is compared in upper case
    EXPECT_EQ(c.Visor(), "           0");
}
