/*
 * Tests the spouse record: its total and tax-paid sums, its CPF rules and formatting, and the
 * values a new record starts with.
 */
#include <gtest/gtest.h>

#include "model/conjuge/Conjuge.h"
#include "model/erros/Excecoes.h"

TEST(Conjuge, ResultadoEImpostoPago)
{
    const struct {
        double base, retido, carneLeao, isentos, exclusiva, total, impostoPago;
    } casos[] = {
        {30000, 2000, 500, 1000, 0, 28500, 2500},
        {1000, 800, 400, 0, 0, 0, 1200},  // taxes above the base and nothing else: 0
        {1000, 800, 400, 300, 0, 100, 1200},
        {0, 0, 0, 0, 250.5, 250.5, 0},
    };
    // The total is base minus withheld and carnê-leão tax, plus exempt and exclusive income,
    // floored at zero as a whole. So 1000 − 1200 + 300 = 100, while 1000 − 1200 = −200 becomes 0.
    // Tax paid is withheld plus carnê-leão.
    for (const auto& caso : casos) {
        Conjuge conjuge;
        conjuge.SetBaseCalculo(caso.base);
        conjuge.SetImpostoRetidoFonte(caso.retido);
        conjuge.SetCarneLeao(caso.carneLeao);
        conjuge.SetRendIsentos(caso.isentos);
        conjuge.SetRendTribExclusiva(caso.exclusiva);
        EXPECT_DOUBLE_EQ(conjuge.CalcularTotal(), caso.total) << caso.base;
        EXPECT_DOUBLE_EQ(conjuge.CalcularImpostoPago(), caso.impostoPago) << caso.base;
    }
}

TEST(Conjuge, CPF)
{
    // A spouse's CPF may be blank, unlike Validador::ValidarCPF; a wrong number still gets the CPF
    // message.
    EXPECT_NO_THROW(Conjuge::ValidarCPF(""));
    EXPECT_NO_THROW(Conjuge::ValidarCPF("   "));
    EXPECT_NO_THROW(Conjuge::ValidarCPF("11144477735"));
    try {
        Conjuge::ValidarCPF("11144477736");
        FAIL();
    } catch (const EErroKiru& e) {
        EXPECT_STREQ(e.what(), "Número de inscrição no CPF inválido");
    }
    Conjuge conjuge;
    conjuge.SetCPF("11144477735");
    EXPECT_EQ(conjuge.GetCPFFormatado(), "111.444.777-35");
}

TEST(Conjuge, RespostasComecamSemResposta)
{
    const Conjuge conjuge;
    // Both yes/no answers start at 255, the value a new record holds before any answer.
    EXPECT_EQ(conjuge.GetBensComunsInformados(), 255);
    EXPECT_EQ(conjuge.GetEhSimplificada(), 255);
    EXPECT_EQ(conjuge.GetBaseCalculo(), 0);
    EXPECT_TRUE(conjuge.GetCPF().empty());
}
