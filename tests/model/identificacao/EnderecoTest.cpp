/*
 * Tests Endereco's setters, its repeated-character rule, and its field validators, which read
 * in-memory tables for countries, UFs and foreign codes.
 */
#include <gtest/gtest.h>

#include "model/identificacao/Endereco.h"
#include "tests/apoio/TabelasMemoria.h"

TEST(Endereco, RegrasDosSetters)
{
    Endereco endereco;
    EXPECT_EQ(endereco.GetTipoEndereco(), 0);
    endereco.SetCEP("123456789");
    // In Brazil the CEP keeps eight characters, so "123456789" becomes "12345678". Abroad it keeps
    // nine: ten characters in, nine out.
    EXPECT_EQ(endereco.GetCEP(), "12345678");
    endereco.SetTipoEndereco(1);
    endereco.SetCEP("ÇÃ3456789X");  // characters, not bytes
    EXPECT_EQ(endereco.GetCEP(), "ÇÃ3456789");
    endereco.SetTipoEndereco(2);
    // A type other than 0 or 1 falls back to 0.
    EXPECT_EQ(endereco.GetTipoEndereco(), 0);

    endereco.SetContactarViaEmail(true);
    endereco.SetEmail("fulano@exemplo.com.br");
    EXPECT_TRUE(endereco.GetContactarViaEmail());
    endereco.SetEmail("");
    // Clearing the e-mail also turns off e-mail contact.
    EXPECT_FALSE(endereco.GetContactarViaEmail());
}

TEST(Endereco, CaracteresRepetidos)
{
    const struct {
        const char* texto;
        bool repetido;
    } casos[] = {
        {"AAAA", true}, {"RUA AAAA", true}, {"AAA", false},   {"1111", false}, {"AAAB", false},
        {"aAaa", false}, {"ÃÃÃÃ", true},    {"A1AAA", false}, {"", false},     {"....", true},
    };
    for (const auto& caso : casos) EXPECT_EQ(Endereco::TemCaracteresRepetidos(caso.texto), caso.repetido) << caso.texto;
}

TEST(Endereco, ChecagensDeCampo)
{
    TabelasMemoria tabelas;
    tabelas.Linhas(TDefRepositorios::Paises, {{"076", "Brasil"}, {"000", "Nenhum"}});
    tabelas.Linhas(TDefRepositorios::UFs, {{"DF", "Distrito Federal"}});
    tabelas.Representacoes({"501"});
    // Surrounding spaces are ignored and the code matches the row 076. "77" fails because no such
    // row exists.
    EXPECT_NO_THROW(Endereco::ValidarCodigoPais(" 76 "));
    EXPECT_NO_THROW(Endereco::ValidarCodigoPais(""));  // checks "000"
    EXPECT_THROW(Endereco::ValidarCodigoPais("77"), EErroKiru);
    EXPECT_NO_THROW(Endereco::ValidarUF("DF"));
    // UF matching is case-sensitive.
    EXPECT_THROW(Endereco::ValidarUF("df"), EErroKiru);
    EXPECT_NO_THROW(Endereco::ValidarCodigoExterior("501"));
    EXPECT_THROW(Endereco::ValidarCodigoExterior("502"), EErroKiru);
    EXPECT_NO_THROW(Endereco::ValidarEmail(""));
    EXPECT_THROW(Endereco::ValidarEmail("fulano"), EErroKiru);

    Endereco endereco;
    EXPECT_THROW(endereco.ValidarDDDFone("1"), EAvisoKiru);  // a warning, in Brazil two digits
    EXPECT_NO_THROW(endereco.ValidarDDDFone("61"));
    EXPECT_THROW(endereco.ValidarDDDFax("x"), EAvisoKiru);
    endereco.SetTipoEndereco(1);
    // Abroad (type 1), a three-digit code is accepted, but letters still raise a warning.
    EXPECT_NO_THROW(endereco.ValidarDDDFone("351"));
    EXPECT_THROW(endereco.ValidarDDDFone("x"), EAvisoKiru);
}
