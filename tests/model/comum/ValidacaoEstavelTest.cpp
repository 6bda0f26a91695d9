/*
 * Checks that date, CPF, voter-title and money validation give answers fixed by the input alone.
 * Each case runs a Datas or Validador call through Recusa. Recusa turns a thrown exception into
 * its message, so each table row can compare the refusal text directly, or "" for a pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/comum/Validador.h"
#include "model/erros/Excecoes.h"
#include "model/util/Datas.h"
#include "model/util/TClasseStr.h"

// Checks whose answer depends only on the text or value given: not on the clock, not on the
// rounding noise of a binary value, not on a control character passing for a blank.

namespace {

// The message of the check's refusal; "" when it passes.
template <typename Funcao>
std::string Recusa(Funcao verificar)
{
    // Only exceptions derived from std::exception are caught; any other kind escapes and fails the
    // test by itself.
    try {
        verificar();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(ValidacaoEstavel, AnoDeDoisDigitosNaJanelaFixa)
{
    const struct {
        const char* texto;
        const char* lido;  // nullptr: not a date
    } casos[] = {
        {"01/02/04", "01/02/2004"}, {"01/02/00", "01/02/2000"}, {"01/02/4", "01/02/2004"},
        {"01/02/05", "01/02/1905"}, {"01/02/99", "01/02/1999"}, {"01/02/50", "01/02/1950"},
        {"1/2/2004", "01/02/2004"}, {"001/02/2004", nullptr},   {"01/002/2004", nullptr},
        {" 01/02/2004", nullptr},   {"01/02/2004 ", nullptr},   {"\t01/02/2004", nullptr},
    };
    // Two-digit years pivot between 04 and 05: 00 to 04 read as 2000 to 2004, and 05 to 99 read as
    // 1905 to 1999. The one-digit year 4 reads like 04. A three-digit day or month, or a leading
    // or trailing blank or tab, makes the text no date at all.
    for (const auto& caso : casos) {
        double data = 0;
        // Whatever LerTexto accepts, ValidarData must accept too, and whatever LerTexto rejects,
        // ValidarData must refuse with "Data inválida".
        EXPECT_EQ(Datas::LerTexto(caso.texto, data), caso.lido != nullptr) << caso.texto;
        if (caso.lido) {
            EXPECT_EQ(Datas::ParaTexto(data), caso.lido) << caso.texto;
            EXPECT_EQ(Recusa([&] { Validador::ValidarData(caso.texto); }), "") << caso.texto;
        } else {
            EXPECT_EQ(Recusa([&] { Validador::ValidarData(caso.texto); }), "Data inválida") << caso.texto;
        }
    }
    // The typed mask and the check agree on every two-digit year.
    EXPECT_EQ(TClasseStr::NormalizarData("01/02/05"), "01/02/1905");
    EXPECT_EQ(Recusa([] { Validador::ValidarData("01/02/05"); }), "");
}

TEST(ValidacaoEstavel, SoBrancosSaoAparadosNoCPFENoTitulo)
{
    // Spaces around the number are trimmed, but a tab or newline is not. So "11144477735\t" counts
    // as a wrong number rather than a padded right one, and "\t" is invalid rather than blank.
    EXPECT_EQ(Recusa([] { Validador::ValidarCPF(" 11144477735 "); }), "");
    EXPECT_EQ(Recusa([] { Validador::ValidarCPF("11144477735\t"); }), "Número de inscrição no CPF inválido");
    EXPECT_EQ(Recusa([] { Validador::ValidarCPF("\n11144477735"); }), "Número de inscrição no CPF inválido");
    EXPECT_EQ(Recusa([] { Validador::ValidarCPF("\t"); }), "Número de inscrição no CPF inválido");
    EXPECT_EQ(Recusa([] { Validador::ValidarCPF("   "); }), "Número de inscrição no CPF em branco");
    EXPECT_EQ(Recusa([] { Validador::ValidarTituloEleitoral("  "); }),
              "Número do título eleitoral em branco. Informe-o, se houver");
    EXPECT_EQ(Recusa([] { Validador::ValidarTituloEleitoral("\t"); }), "Número do título eleitoral inválido");
}

TEST(ValidacaoEstavel, CentavosJulgadosNoTextoDecimal)
{
    const char* const fracao = "Parte fracionária com mais de dois dígitos";
    const struct {
        double valor;
        const char* recusa;
    } casos[] = {
        {8.8599, fracao},        {-945119532.5201, fracao}, {10.004, fracao},  {10.006, fracao},
        {10.0001, fracao},       {10.0099, fracao},         {-10.0001, fracao}, {0.1 + 0.2, ""},
        {8.85999999, ""},        {10.00009, ""},            {1234567.89, ""},   {-945119532.52, ""},
        {99999999999.99, ""},    {0.07, ""},                {-0.01, ""},        {1e-300, ""},
    };
    // 10.00009 passes while 10.0001 fails, and 8.8599 fails while 8.85999999 passes. 0.1 + 0.2 is
    // stored as 0.30000000000000004 and still passes, so binary noise never counts as a third
    // decimal.
    for (const auto& caso : casos)
        EXPECT_EQ(Recusa([&] { Validador::ValidarValorMonetario(caso.valor); }), caso.recusa) << caso.valor;
}
