/*
 * Tests for the rural monthly receipts-and-expenses grid: typed values go through GradeTeste into
 * the cells, and the tests read them back from the model rows, from the cell texts and from the
 * cursor position. Column 1 holds receipts and column 2 expenses, rows 1 to 12 are months and row
 * 13 holds the totals. The BancadaFicha bench supplies the facade, the deferred host actions, the
 * recorded offers and the captured message boxes. The tests also cover reopening the sheet and
 * routing pending items to a cell.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "forms/rural/TfmReceitasDespesasAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/GradeTeste.h"

namespace {

class ReceitasDespesasAR : public ::testing::Test {
protected:
    ReceitasDespesasAR()
    {
        bancada.Ativar(ficha);
    }

    // Goes through the facade every time, so it always reads the model's current row for the month
    // rather than a copy held by the sheet.
    ReceitaDespesaAR& Mes(int mes) { return *bancada.fachada->RecuperarReceitasDespesasAR(bancada.id)->Localizar(mes); }

    BancadaFicha bancada;
    TfmReceitasDespesasAR ficha;
    // Bound to the sheet's grid after `ficha` is built, because members are constructed in
    // declaration order.
    GradeTeste g{ficha.sgARRecDesp};
};

TEST_F(ReceitasDespesasAR, ValoresDosMesesETotais)
{
    EXPECT_EQ(ficha.GetTitulo(), "Receitas e Despesas - Brasil");
    // Return commits the cell and moves one column right on the same row, which the check on the
    // next lines confirms.
    g.Digitar(1, 1, "1.234,56", Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Mes(1).GetReceitaBrutaMensal(), 1234.56);
    EXPECT_EQ(g.Texto(1, 1), "1.234,56");
    EXPECT_EQ(g.Atual(), (Celula{2, 1}));
    // Teclar only types into the cell, and the Down key that follows commits the value and moves
    // to row 2.
    g.Teclar("30.000");
    g.Tecla(Qt::Key_Down);
    EXPECT_DOUBLE_EQ(Mes(1).GetDespesaCusteioInvestimento(), 30000);
    EXPECT_EQ(g.Atual(), (Celula{2, 2}));
    g.Digitar(1, 12, "100000");
    // The receipts total is 1234.56 + 100000 = 101234.56, shown with a dot every three digits and
    // a comma before the decimals.
    EXPECT_EQ(g.Texto(1, 13), "101.234,56");
    EXPECT_EQ(g.Texto(2, 13), "30.000,00");
    // Digitar leaves the cursor one column right of the cell it typed into.
    EXPECT_EQ(g.Atual(), (Celula{2, 12}));
    // A 12th integer digit is refused.
    g.Ir(2, 3);
    g.Teclar("123456789012");
    // Eleven digits are kept and the twelfth is refused with exactly one message box.
    EXPECT_EQ(g.Texto(2, 3), "12345678901");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Valor Inválido!"});
    // A value dropped on the totals is not taken.
    EXPECT_FALSE(g.Soltar(1, 13, "5,00"));
    EXPECT_EQ(g.Texto(1, 13), "101.234,56");
    // The refused drop does not clear the modified flag that the earlier typing set.
    EXPECT_TRUE(ficha.GetModificado());
}

TEST_F(ReceitasDespesasAR, ImportacaoOferecidaSemDadosRuraisEVoltaDoDisco)
{
    // Activating with no rural data in the declaration queues one deferred host action, which the
    // checks further down rely on.
    ASSERT_EQ(bancada.hospede.adiadas.size(), 1u);
    // Writes to the model behind the sheet's back, and the grid shows the value only after the
    // deferred action runs.
    Mes(4).SetReceitaBrutaMensal(10);  // as an import would
    bancada.hospede.ExecutarAdiadas();
    EXPECT_EQ(g.Texto(1, 4), "10,00");
    EXPECT_EQ(g.Texto(1, 13), "10,00");

    Mes(5).SetDespesaCusteioInvestimento(7);
    // Button1 reloads the grid from the model, so the expense written just above appears. Two
    // offers are now recorded, differing only in their second field.
    BancadaFicha::Clicar(ficha.Button1);
    EXPECT_EQ(g.Texto(2, 5), "7,00");
    EXPECT_EQ(bancada.ofertas,
              (std::vector<BancadaFicha::Oferta>{{"AtividadeRural", false, false}, {"AtividadeRural", true, false}}));

    g.Digitar(2, 6, "55,5");
    g.Ir(1, 7);
    // This cell is never committed by a key: reopening has to take the edit in progress, and month
    // 7 reads 8 afterwards.
    g.Teclar("8");  // still being typed when the sheet is left
    bancada.Reabrir(ficha);
    EXPECT_TRUE(bancada.hospede.adiadas.empty()) << "the declaration holds rural data";
    EXPECT_DOUBLE_EQ(Mes(4).GetReceitaBrutaMensal(), 10);
    EXPECT_DOUBLE_EQ(Mes(6).GetDespesaCusteioInvestimento(), 55.5);
    EXPECT_DOUBLE_EQ(Mes(7).GetReceitaBrutaMensal(), 8);
    EXPECT_EQ(g.Texto(2, 6), "55,50");
    // The receipts total is 10 (April) + 8 (July) = 18.
    EXPECT_EQ(g.Texto(1, 13), "18,00");
}

TEST_F(ReceitasDespesasAR, PendenciasLevamACelula)
{
    // Each label maps to a column: "Receitas" goes to column 1 and "Despesas" to column 2, and the
    // month given becomes the row.
    const std::pair<const char*, int> casos[] = {{"Receitas", 1}, {"Despesas", 2}};
    for (const auto& [rotulo, coluna] : casos) {
        // Each pending activation follows a Desativar, as every case below does.
        ficha.Desativar();
        bancada.AtivarPendencia(ficha, rotulo, 11);
        EXPECT_EQ(g.Atual(), (Celula{coluna, 11})) << rotulo;
        EXPECT_EQ(ficha.GetControleFoco(), ficha.sgARRecDesp);
    }
    ficha.Desativar();
    bancada.AtivarPendencia(ficha, "Despesas", 0);
    EXPECT_EQ(g.Atual(), (Celula{1, 1})) << "a month outside 1 to 12 is ignored: the grid opens at its first cell";
    ficha.Desativar();
    // A bare try block is used instead of EXPECT_THROW so the exception's full message can be
    // compared.
    try {
        bancada.AtivarPendencia(ficha, "Mês");
        ADD_FAILURE() << "no exception";
    } catch (const EErroKiru& e) {
        EXPECT_STREQ(e.what(), "Mês inválido. Dados podem estar corrompidos em Receitas e Despesas - Brasil");
    }
    ficha.Desativar();
    // A label this sheet does not handle raises ECampoPendenteNaoTratado.
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "CarneLeao"), ECampoPendenteNaoTratado);
}

} // namespace
