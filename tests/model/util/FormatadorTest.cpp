/*
 * Checks the Brazilian text formats: CPF and CNPJ masks, money with '.' for thousands and ',' for
 * decimals, and text turned to plain upper case. Each case fixes one input against one exact
 * output, short and malformed inputs included.
 */
#include <gtest/gtest.h>

#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"

TEST(Formatador, CpfCnpj)
{
    EXPECT_EQ(Formatador::FormatarCpf("11144477735"), "111.444.777-35");
    EXPECT_EQ(Formatador::FormatarCpf("111.444.777-35"), "111.444.777-35");
    // A short CPF still gets the whole mask, padded with spaces. A twelfth digit is dropped.
    EXPECT_EQ(Formatador::FormatarCpf("1114447"), "111.444.7  -  ");
    EXPECT_EQ(Formatador::FormatarCpf("111444777351"), "111.444.777-35");
    EXPECT_EQ(Formatador::FormatarCnpj("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(Formatador::FormatarCnpj("11.222.333/0001-81"), "11.222.333/0001-81");
    EXPECT_EQ(Formatador::FormatarCnpj("123"), "12.3-/.");
    // The choice goes by the count of digits: 11 gives a CPF, 14 a CNPJ, and any other count gives
    // the digits alone ("12.3-4" gives "1234").
    EXPECT_EQ(Formatador::FormatarCpfCnpj("111.444.777-35"), "111.444.777-35");
    EXPECT_EQ(Formatador::FormatarCpfCnpj("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(Formatador::FormatarCpfCnpj("12.3-4"), "1234");
}

TEST(Formatador, Valores)
{
    EXPECT_EQ(Formatador::FormatarValor(0), "0,00");
    EXPECT_EQ(Formatador::FormatarValor(1234.5), "1.234,50");
    EXPECT_EQ(Formatador::FormatarValor(-1234567.891), "-1.234.567,89");
    // A value that rounds to zero is written without its minus sign.
    EXPECT_EQ(Formatador::FormatarValor(-0.001), "0,00");
    EXPECT_EQ(Formatador::FormatarValor4Casas(1234.5), "1.234,5000");
    EXPECT_EQ(Formatador::FormatarValor4Casas(0.12345), "0,1235");

    EXPECT_EQ(Formatador::DesformatarValor("R$ 1.234,56"), "1234,56");
    EXPECT_EQ(Formatador::DesformatarValor("R$ -1.234,56"), "-1234,56");
    EXPECT_EQ(Formatador::DesformatarValor("-R$ 0,50"), "-0,50");
    EXPECT_EQ(Formatador::DesformatarValor("12"), "12");
    // Text with no number, or with two commas, comes back as "0,00" rather than empty.
    EXPECT_EQ(Formatador::DesformatarValor("R$ "), "0,00");
    EXPECT_EQ(Formatador::DesformatarValor("1,2,3"), "0,00");
}

TEST(Formatador, NormalizarTexto)
{
    // Accents are dropped and letters go to upper case. º and ª become O and A.
    EXPECT_EQ(Formatador::NormalizarTexto("Rua São João, nº 5 - Conceição"), "RUA SAO JOAO, NO 5 - CONCEICAO");
    EXPECT_EQ(Formatador::NormalizarTexto("D'Ávila \"x\""), "D AVILA  X ");
    EXPECT_EQ(Formatador::NormalizarTexto("àáâãäåæª ÇçÇ¢ èéêë ìíîï ñ òóôõöº ùúûü ýÿŸ"),
              "AAAAAAAA CCCC EEEE IIII N OOOOOO UUUU YYY");
    const std::string recusados = "=[\\]^`{|}~ÐרÞßð÷øþ€§日\t";
    // Each refused character, one byte or several, becomes exactly one space. So the length in
    // characters never changes, as the loop below checks.
    EXPECT_EQ(Formatador::NormalizarTexto(recusados), std::string(Utf8::Comprimento(recusados), ' '));
    EXPECT_EQ(Formatador::NormalizarTexto("!#$%&()*+,-./09:;<>?@AZ_"), "!#$%&()*+,-./09:;<>?@AZ_");
    for (const char* t : {"Rua São João, nº 5", "ÐØ日本 x", ""})
        EXPECT_EQ(Utf8::Comprimento(Formatador::NormalizarTexto(t)), Utf8::Comprimento(t)) << t;

    // This one keeps accented letters and replaces only characters such as '=', '{', '}' and the
    // quote with a space each.
    EXPECT_EQ(Formatador::LimparCaracteresInvalidos("São João nº 5 = {x} 'a'"), "São João nº 5    x   a ");
}
