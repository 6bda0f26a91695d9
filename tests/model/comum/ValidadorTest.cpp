/*
 * Table-driven tests for the Validador checks on identifiers, names, e-mail, dates, phone codes,
 * postcodes and money. They also cover the receipt-number digits of ClasseNumeroRecibo and
 * DiscoUtil's folder check. Falha<E> runs one check and returns the message of an E it throws, or
 * nothing on a pass, and Conferir applies it to each text of a Caso list. Some expected texts come
 * from more specific exceptions, such as the estate-name and negative-amount refusals. Because
 * Falha catches E by reference, those rows also prove that the more specific type derives from E.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "model/comum/ClasseNumeroRecibo.h"
#include "model/comum/Validador.h"
#include "model/erros/Excecoes.h"
#include "model/util/Datas.h"
#include "model/util/DiscoUtil.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/SemPrivilegios.h"

namespace {

// The message of the exception of type E raised by f, or nothing when f passes.
// Any other exception fails the test.
template <typename E>
std::optional<std::string> Falha(const std::function<void()>& f)
{
    // E is caught before std::exception, so a type derived from E counts as E. The "?" result
    // never equals an expected message, so the EXPECT_EQ fails as well as ADD_FAILURE.
    try {
        f();
    } catch (const E& e) {
        return std::string(e.what());
    } catch (const std::exception& e) {
        ADD_FAILURE() << "exceção de outro tipo: " << e.what();
        return std::string("?");
    }
    return std::nullopt;
}

struct Caso {
    std::string texto;
    std::optional<std::string> mensagem; // nothing: passes
};

// The check is taken as a plain function pointer, so only static members taking const std::string&
// fit.
template <typename E>
void Conferir(const std::vector<Caso>& casos, void (*verificar)(const std::string&))
{
    for (const auto& c : casos)
        EXPECT_EQ(Falha<E>([&] { verificar(c.texto); }), c.mensagem) << "'" << c.texto << "'";
}

const std::string kCpfInvalido = "Número de inscrição no CPF inválido";

} // namespace

TEST(Validador, Modulo11)
{
    // For nine digits the weights run 10 down to 2 from the left. For 111444777:
    // 10+9+8+28+24+20+28+21+14 = 162, and 162 mod 11 = 8, so 11 − 8 = 3, the CPF's first check
    // digit. A non-empty second argument supplies its own weights instead, as for the CNPJ base
    // here.
    EXPECT_EQ(Validador::CalcularDigitoModulo11("111444777", "", 2), 3);
    EXPECT_EQ(Validador::CalcularDigitoModulo11("1114447773", "", 2), 5);
    EXPECT_EQ(Validador::CalcularDigitoModulo11("112223330001", "543298765432", 2), 8);
    // Remainder 0 gives 11 before the variant maps it.
    EXPECT_EQ(Validador::CalcularDigitoModulo11("000100002", "", 0), 11);
    EXPECT_EQ(Validador::CalcularDigitoModulo11("000100002", "", 1), 1);
    EXPECT_EQ(Validador::CalcularDigitoModulo11("000100002", "", 2), 0);
    EXPECT_EQ(Validador::CalcularDigitoModulo11("000100002", "", 3), 5);
    // A non-digit makes the result −1. DigitoConfere then reports a mismatch, as it also does for
    // an empty string.
    EXPECT_EQ(Validador::CalcularDigitoModulo11("12a", "", 2), -1);
    // DigitoConfere takes the last character as the check digit of the characters before it.
    EXPECT_TRUE(Validador::DigitoConfere("1114447773", "", 2));
    EXPECT_FALSE(Validador::DigitoConfere("1114447774", "", 2));
    EXPECT_FALSE(Validador::DigitoConfere("111444777x", "", 2));
    EXPECT_FALSE(Validador::DigitoConfere("", "", 2));
}

TEST(Validador, CPF)
{
    // Only blanks around the number are trimmed. Punctuation, a wrong digit, a wrong length, a
    // letter or a run of one repeated digit is refused. Empty and all-blank texts get the separate
    // blank message.
    Conferir<ECpfInvalido>({
        {"11144477735", std::nullopt},
        {" 11144477735 ", std::nullopt},
        {"111.444.777-35", kCpfInvalido},
        {"11144477736", kCpfInvalido},
        {"11144477725", kCpfInvalido},
        {"00000000191", kCpfInvalido},
        {"00000000000", kCpfInvalido},
        {"99999999999", kCpfInvalido},
        {"1114447773", kCpfInvalido},
        {"1114447773a", kCpfInvalido},
        {"", "Número de inscrição no CPF em branco"},
        {"   ", "Número de inscrição no CPF em branco"},
    }, &Validador::ValidarCPF);
}

TEST(Validador, CNPJeNI)
{
    const std::string invalido = "Número de inscrição no CNPJ inválido";
    // The CNPJ check does not trim: a blank in place of the first digit keeps 14 characters but
    // fails.
    Conferir<ECNPJInvalido>({
        {"11222333000181", std::nullopt},
        {"11222333000182", invalido},
        {"11222333000191", invalido},
        {"11.222.333/0001-81", invalido},
        {" 1222333000181", invalido},
    }, &Validador::ValidarCNPJ);
    // ValidarNI chooses by length: 11 characters go to the CPF rule and keep its message, and 14
    // go to the CNPJ rule. Any other length, empty included, gets the size message. Both rule
    // refusals must arrive as ENIInvalido or a type derived from it.
    Conferir<ENIInvalido>({
        {"11144477735", std::nullopt},
        {"11222333000181", std::nullopt},
        {"11144477736", kCpfInvalido},
        {"11222333000180", invalido},
        {"123", "Tamanho de CNPJ/CPF inválido"},
        {"", "Tamanho de CNPJ/CPF inválido"},
    }, &Validador::ValidarNI);
}

TEST(Validador, TituloEleitoral)
{
    const std::string invalido = "Número do título eleitoral inválido";
    // A voter title has 13 digits. Twelve digits, a leading blank or a letter are refused, and
    // only empty or all-blank text gets the blank message.
    Conferir<ETituloEleitorInvalido>({
        {"0043568700604", std::nullopt},
        {"1023850100191", std::nullopt},
        // First remainder 0: state 01 needs the digit 1, state 03 needs 0.
        {"0001000020116", std::nullopt},
        {"0001000020006", invalido},
        {"0001000020302", std::nullopt},
        {"0001000020312", invalido},
        {"0043568700605", invalido},
        {"043568700604", invalido},
        {" 043568700604", invalido},
        {"004356870060a", invalido},
        {"", "Número do título eleitoral em branco. Informe-o, se houver"},
        {"  ", "Número do título eleitoral em branco. Informe-o, se houver"},
    }, &Validador::ValidarTituloEleitoral);
}

TEST(Validador, NumeroRecibo)
{
    // For each base, the two appended digits must yield a 12-character number that Validar
    // accepts.
    for (const char* base : {"1234567890", "0000000001", "9999999999", "5555555555"}) {
        const std::string completo = ClasseNumeroRecibo::AcrescentarDigitosVerificadores(base);
        ASSERT_EQ(completo.size(), 12u);
        EXPECT_NO_THROW(ClasseNumeroRecibo::Validar(completo)) << completo;
    }
    EXPECT_EQ(ClasseNumeroRecibo::AcrescentarDigitosVerificadores("1234567890"), "123456789091");
    // A one-digit base also gets two digits appended. Empty text, text with blanks or letters, and
    // an 11-digit base come back unchanged.
    EXPECT_EQ(ClasseNumeroRecibo::AcrescentarDigitosVerificadores("1"), "191");
    for (const char* inalterado : {"", "123 456", "12345678901", "12a"})
        EXPECT_EQ(ClasseNumeroRecibo::AcrescentarDigitosVerificadores(inalterado), inalterado);

    const std::string invalido = "Número de Recibo Inválido";
    // Validar accepts 12-character numbers and also 9-character ones such as 123456785. A wrong
    // check digit, a letter or any other length fails. A single blank is not treated as empty.
    Conferir<ENumeroReciboInvalido>({
        {"123456789091", std::nullopt},
        {"123456789092", invalido},
        {"123456789081", invalido},
        {"12345678909", invalido},
        {"1234567890912", invalido},
        {"12345678909a", invalido},
        {"123456785", std::nullopt},
        {"100000025", std::nullopt},
        {"000000005", std::nullopt},
        {"123456784", invalido},
        {"", "Número de Recibo em branco"},
        {" ", invalido},
    }, &ClasseNumeroRecibo::Validar);
}

TEST(Validador, Nome)
{
    // Three equal characters in a row are refused, compared case-sensitively, so AaAB passes. III
    // passes only as the final part, in capitals.
    const std::string tres = "Nome com 3 caracteres iguais consecutivos";
    const std::string espolio =
        "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO";
    // A part may have up to 20 characters and a name up to 15 parts. The 65-character name built
    // below exceeds the 60 limit. Only the first part must have more than one character, so a
    // middle E passes.
    Conferir<ENomeInvalido>({
        {"JOSE DA SILVA", std::nullopt},
        {"  José da Silva-Araújo  ", std::nullopt},
        {"João Ÿves ÿ Ñoño", std::nullopt},
        {"JOSE DA SILVA III", std::nullopt},
        {"JOSE DA SILVA XIII", tres},
        {"JOSE III SILVA", tres},
        {"JOSE DA SILVA iii", tres},
        {"AAAB SILVA", tres},
        {"AaAB SILVA", std::nullopt},
        {"JOSE", "Nome tem menos de 2 partes"},
        {"", "Nome em branco"},
        {"   ", "Nome em branco"},
        {"JOSE 2 SILVA", "Nome não pode ter números"},
        {"JOSE D'AVILA", "Nome tem caracteres inválidos"},
        {"JOSE DA\tSILVA", "Nome tem caracteres inválidos"},
        {"JOSÐ SILVA", "Nome tem caracteres inválidos"},
        {"JOSE SILVAß", "Nome tem caracteres inválidos"},
        {"J SILVA", "Primeira parte do nome tem somente um caracter"},
        {"JOSE E SILVA", std::nullopt},
        {"JOSE ABCDEFGHIJKLMNOPQRSTU", "Parte do nome tem mais de 20 caracteres"},
        {"JOSE ABCDEFGHIJKLMNOPQRST", std::nullopt},
        {"AB CD EF GH IJ KL MN OP QR ST UV WX YZ AB CD EF", "Nome tem mais de 15 partes"},
        {"AB CD EF GH IJ KL MN OP QR ST UV WX YZ AB CD", std::nullopt},
        {std::string(30, 'A').replace(0, 30, "ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ ABCDEFGHIJ"),
         "Nome tem mais que 60 caracteres"},
        {"Espólio de José Silva", espolio},
        {"ESPOLIO JOSE SILVA", espolio},
        {"espolio jose", espolio},
        {"ESPÓLIOS JOSE", std::nullopt},
    }, &Validador::ValidarNome);
    // The estate rows above are caught as ENomeInvalido, so ENomeEspolioInvalido must derive from
    // it; this line pins the exact type. ESPOLIO is found with or without the accent and in any
    // case, but the longer word ESPÓLIOS is not.
    EXPECT_THROW(Validador::ValidarNome("ESPOLIO JOSE"), ENomeEspolioInvalido);
}

TEST(Validador, Palavras)
{
    // Words are runs of non-blank characters, so repeated, leading and trailing spaces add none.
    // ObterPalavra counts from 1 and returns "" for 0 or for an index past the last word.
    EXPECT_EQ(Validador::ContarPalavras("  um  dois tres "), 3);
    EXPECT_EQ(Validador::ContarPalavras(""), 0);
    EXPECT_EQ(Validador::ObterPalavra("  um  dois tres ", 2), "dois");
    EXPECT_EQ(Validador::ObterPalavra("um dois", 3), "");
    EXPECT_EQ(Validador::ObterPalavra("um dois", 0), "");
}

TEST(Validador, Email)
{
    const std::string invalido = "Correio eletrônico inválido";
    const std::string local(40, 'a');
    // The address needs exactly one @, a dotted domain with no empty label, no blanks, and at most
    // 50 characters in all. Forty a's plus @exemplo.c make 50 and pass; one more character fails.
    Conferir<EEmail>({
        {"fulano@exemplo.com.br", std::nullopt},
        {local + "@exemplo.c", std::nullopt},  // 50 characters
        {local + "@exemplo.co", invalido},     // 51
        {"a@b@exemplo.com", invalido},
        {"fulano@exemplo..com", invalido},
        {"fulano@exemplo", invalido},
        {"fulano.exemplo.com", invalido},
        {"fulano @exemplo.com", invalido},
        {"", invalido},
    }, &Validador::ValidarEmail);
}

TEST(Validador, Data)
{
    // Dates from 01/01/1875 on pass, and earlier ones get the message with a final period.
    // 01/01/2005 and impossible dates get the message without the period. Years written 0999 and
    // 0100 draw the three-digit message, while 0050 gets the out-of-range one. The empty mask is
    // an invalid date.
    Conferir<EDataInvalida>({
        {"01/01/1875", std::nullopt},
        {"31/12/2004", std::nullopt},
        {"29/02/2004", std::nullopt},
        {"31/12/1874", "Data inválida."},
        {"01/01/0050", "Data inválida."},
        {"01/01/2005", "Data inválida"},
        {"01/01/0999", "O ano informado tem 3 dígitos. Corrija-o"},
        {"01/01/0100", "O ano informado tem 3 dígitos. Corrija-o"},
        {"31/02/2004", "Data inválida"},
        {"", "Data inválida"},
        {"__/__/____", "Data inválida"},
    }, &Validador::ValidarData);
    // Only values above DataVazia count as filled; DataVazia itself and anything below it mean no
    // date.
    EXPECT_FALSE(Validador::EhDataPreenchida(DataVazia));
    EXPECT_FALSE(Validador::EhDataPreenchida(DataVazia - 1));
    EXPECT_TRUE(Validador::EhDataPreenchida(DataVazia + 1));
}

TEST(Validador, TelefoneECep)
{
    // A DDD needs exactly two digits and a DDI one to four. A wrong count gets the size message;
    // empty or non-numeric text gets the invalid one. Both checks throw EDDDInvalido.
    Conferir<EDDDInvalido>({
        {"61", std::nullopt},
        {"1", "O campo DDD deve ter 2 dígitos"},
        {"061", "O campo DDD deve ter 2 dígitos"},
        {"", "DDD inválido"},
        {"6a", "DDD inválido"},
    }, &Validador::ValidarDDD);
    Conferir<EDDDInvalido>({
        {"55", std::nullopt},
        {"1", std::nullopt},
        {"1234", std::nullopt},
        {"12345", "O campo DDI deve ter no máximo 4 dígitos"},
        {"", "DDI inválido."},
        {"x", "DDI inválido."},
    }, &Validador::ValidarDDI);
    // A postcode is exactly eight digits, so the hyphenated and seven-digit forms are refused
    // alike.
    Conferir<ECepInvalido>({
        {"70000000", std::nullopt},
        {"7000000", "CEP inválido. Informe-o com oito dígitos numéricos"},
        {"70000-000", "CEP inválido. Informe-o com oito dígitos numéricos"},
        {"", "CEP inválido. Informe-o com oito dígitos numéricos"},
    }, &Validador::ValidarCEP);
}

TEST(Validador, ValorMonetario)
{
    const std::string tamanho = "Valor informado excede o tamanho do campo";
    const std::string fracao = "Parte fracionária com mais de dois dígitos";
    struct CasoValor { double valor; std::optional<std::string> mensagem; std::optional<std::string> positivo; };
    // Each row gives the expected result of ValidarValorMonetario, then of
    // ValidarValorMonetarioPositivo. 99999999999.99 fits and 100000000000 does not. The positive
    // check reports the sign first, so a negative amount is called negative even when it is also
    // too large or has a third decimal.
    const CasoValor casos[] = {
        {0.0, std::nullopt, std::nullopt},
        {1234.56, std::nullopt, std::nullopt},
        {99999999999.99, std::nullopt, std::nullopt},
        {100000000000.0, tamanho, tamanho},
        {-100000000000.0, tamanho, "Valor negativo"},
        {10.004, fracao, fracao},
        {10.006, fracao, fracao},
        {10.0002, fracao, fracao},
        {10.00009, std::nullopt, std::nullopt},
        {0.1 + 0.2, std::nullopt, std::nullopt},
        // Negative amounts round like positive ones.
        {-10.00, std::nullopt, "Valor negativo"},
        {-0.01, std::nullopt, "Valor negativo"},
        {-1234.56, std::nullopt, "Valor negativo"},
        {-10.005, fracao, "Valor negativo"},
        {-99999999999.99, std::nullopt, "Valor negativo"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Falha<EValorMonetarioInvalido>([&] { Validador::ValidarValorMonetario(c.valor); }), c.mensagem)
            << c.valor;
        EXPECT_EQ(Falha<EValorMonetarioInvalido>([&] { Validador::ValidarValorMonetarioPositivo(c.valor); }),
                  c.positivo)
            << c.valor;
    }
    // The rows above catch EValorMonetarioNegativo as EValorMonetarioInvalido, so it must derive
    // from it; this line pins the exact type.
    EXPECT_THROW(Validador::ValidarValorMonetarioPositivo(-0.01), EValorMonetarioNegativo);
}

TEST(DiscoUtil, PastaExistenteEGravavel)
{
    PastaTemporaria pasta;
    // ExisteDisco is true for an existing folder and false for a missing path, an empty path or a
    // regular file.
    EXPECT_TRUE(DiscoUtil::ExisteDisco(pasta.Caminho()));
    EXPECT_FALSE(DiscoUtil::ExisteDisco(pasta.Arquivo("nao-existe")));
    EXPECT_FALSE(DiscoUtil::ExisteDisco(""));
    pasta.Gravar("arquivo", "x");
    EXPECT_FALSE(DiscoUtil::ExisteDisco(pasta.Arquivo("arquivo")));
    // Without root's privileges: a folder anyone may write in passes, a read-only one does not.
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0755), 0);
    const std::string livre = pasta.Arquivo("rw");
    const std::string somenteLeitura = pasta.Arquivo("ro");
    // mkdir's mode is reduced by the process umask, so the chmod after it sets 0777 exactly. The
    // 0555 folder needs no chmod because the mask can only remove bits.
    ASSERT_EQ(::mkdir(livre.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(livre.c_str(), 0777), 0);
    ASSERT_EQ(::mkdir(somenteLeitura.c_str(), 0555), 0);
    // The lambda returns 0 only when both answers are as expected, so a single comparison covers
    // both folders.
    EXPECT_EQ(SemPrivilegios([&] { return DiscoUtil::ExisteDisco(livre) && !DiscoUtil::ExisteDisco(somenteLeitura) ? 0 : 1; }),
              0);
}
