/*
 * Tests the rural result calculation for the Brazil side and the abroad side, and how the two
 * combine into the declaration's result. The fixture puts the whole Brazil year in January, adds
 * abroad rows in dollars under one country code, and fetches each side's ResultadoAR through the
 * controller. Results are computed through the record, the cadastro or the controller. Later tests
 * check which side the controller reports as loaded afterwards, that values typed on one side
 * survive moving to the other, and that saving a side needs it to have been recovered.
 */
#include <gtest/gtest.h>

#include "tests/model/rural/AtividadeRural.h"

namespace {

class Resultado : public AtividadeRural {
protected:
    // The year's Brazil revenue and expenses, all in January.
    void Brasil(double receita, double despesa)
    {
        // All revenue and expense go into month 1, so in these tests the yearly totals equal the
        // two values passed.
        ReceitaDespesaAR* janeiro = cadastroMeses->ObterMes(id, 1);
        janeiro->SetReceitaBrutaMensal(receita);
        janeiro->SetDespesaCusteioInvestimento(despesa);
    }

    // Each value becomes its own abroad row under code 249, so the dollar results add up across
    // rows.
    void Dolares(std::initializer_list<double> resultados)
    {
        for (double dolar : resultados) {
            auto linha = std::make_unique<ReceitaDespesaExteriorAR>();
            linha->SetCodigoPais(249);
            linha->SetResultadoDolar(dolar);
            controladorExterior.IncluirReceitaDespesaExteriorAR(id, std::move(linha));
        }
    }

    // Recovers one side's record through the controller; kBrasil and kExterior choose the side.
    ResultadoAR* Lado(bool exterior) { return controladorResultado.RecuperarResultadoAR(id, exterior); }
};

}  // namespace

TEST_F(Resultado, LinhasDoBrasil)
{
    // Per case: the inputs and kind of declaration, then the expected result I, option, result
    // after offsetting the prior loss, taxable result and loss to carry. Here the option is a
    // fifth of revenue cut to cents, 12345.67 / 5 = 2469.134 → 2469.13. The taxable result takes
    // the option only when it is positive and below a positive offset result. Only a complete
    // declaration carries a loss: −1000 carries 1000, while the simplified one carries 0.
    const struct {
        double receita, despesa, prejuizoAnterior;
        bool completa;
        double resultadoI, opcao, aposCompensacao, tributavel, prejuizoCompensar;
    } casos[] = {
        {100000, 30000, 0, true, 70000, 20000, 70000, 20000, 0},
        {100000, 95000, 0, true, 5000, 20000, 5000, 5000, 0},        // the real result is smaller
        {0, 1000, 0, true, -1000, 0, -1000, -1000, 1000},             // a zero option never applies
        {0, 1000, 0, false, -1000, 0, -1000, -1000, 0},               // no loss carried in the simplified model
        {100000, 30000, 80000, true, 70000, 20000, -10000, -10000, 10000},  // the option never replaces a loss
        {12345.67, 0, 0, true, 12345.67, 2469.13, 12345.67, 2469.13, 0},     // the option is cut to cents
    };
    // The records are reused across cases, so each case rewrites January, the kind of declaration
    // and the prior loss before computing.
    for (const auto& caso : casos) {
        Brasil(caso.receita, caso.despesa);
        id->SetCompleta(caso.completa);
        ResultadoAR* resultado = Lado(kBrasil);
        resultado->SetPrejuizoExercicioAnterior(caso.prejuizoAnterior);
        // Set to 999 to show that on the Brazil side the option is computed from revenue and the
        // stored field does not count.
        resultado->SetOpcaoArbitramento(999);  // the stored option is ignored in Brazil
        EXPECT_DOUBLE_EQ(resultado->CalcularReceitaTotal(id, kBrasil), caso.receita);
        EXPECT_DOUBLE_EQ(resultado->CalcularDespesaTotal(id, kBrasil), caso.despesa);
        EXPECT_DOUBLE_EQ(resultado->CalcularResultadoIReais(id, kBrasil), caso.resultadoI);
        EXPECT_DOUBLE_EQ(resultado->CalcularOpcaoArbitramento(id, kBrasil), caso.opcao);
        EXPECT_DOUBLE_EQ(resultado->CalcularResultadoAposCompensacao(id, kBrasil), caso.aposCompensacao);
        EXPECT_DOUBLE_EQ(cadastroResultado->CalcularResultadoTributavel(id, kBrasil), caso.tributavel);
        EXPECT_DOUBLE_EQ(controladorResultado.CalcularPrejuizoACompensarAR(id, kBrasil), caso.prejuizoCompensar);
    }
}

TEST_F(Resultado, ExteriorEmDolaresConvertidos)
{
    Dolares({600, 400});
    ResultadoAR* resultado = Lado(kExterior);
    EXPECT_DOUBLE_EQ(resultado->CalcularResultadoIDolar(id), 1000);
    EXPECT_DOUBLE_EQ(resultado->CalcularResultadoIReais(id, kExterior), 2653.60);

    // Abroad the stored option is used when it is positive and below the real result: 500 is
    // taken, while 0 and 3000 both leave the converted 2653.60.
    resultado->SetOpcaoArbitramento(500);
    EXPECT_DOUBLE_EQ(resultado->CalcularResultadoTributavel(id, kExterior), 500.00);
    resultado->SetOpcaoArbitramento(0);
    EXPECT_DOUBLE_EQ(resultado->CalcularResultadoTributavel(id, kExterior), 2653.60);
    resultado->SetOpcaoArbitramento(3000);  // larger than the real result
    EXPECT_DOUBLE_EQ(resultado->CalcularResultadoTributavel(id, kExterior), 2653.60);
}

// A record whose Pais was never set (a new section's) still belongs to the side it is stored in.
TEST_F(Resultado, ExteriorSemPaisNaoZeraOResultado)
{
    // A default-constructed ResultadoAR is saved as the abroad record, so the record recovered
    // next has no country set.
    Dolares({1000});
    resultados->DefinirSalvo(id->IDDeclaracao(), kExterior, ResultadoAR());
    ResultadoAR* resultado = Lado(kExterior);
    // The record still reports the abroad side it is stored under, and its dollar and taxable
    // results still sum the abroad rows.
    EXPECT_EQ(resultado->GetPais(), "Exterior");
    EXPECT_DOUBLE_EQ(resultado->CalcularResultadoIDolar(id), 1000);
    EXPECT_DOUBLE_EQ(cadastroResultado->CalcularResultadoTributavel(id, kExterior), 2653.60);

    // Even a record outside the store computes the side it is asked about.
    ResultadoAR solto;
    // A record made outside the store gets only the abroad cadastro; CalcularResultadoIReais takes
    // the side as an argument and converts, while CalcularResultadoIDolar, which takes none, gives
    // 0 for this record.
    solto.SetCadastroReceitasDespesasExteriorAR(cadastroExterior);
    EXPECT_DOUBLE_EQ(solto.CalcularResultadoIReais(id, kExterior), 2653.60);
    EXPECT_DOUBLE_EQ(solto.CalcularResultadoIDolar(id), 0);
}

TEST_F(Resultado, ResultadoNaoTributavel)
{
    Brasil(100000, 30000);
    ResultadoAR* resultado = Lado(kBrasil);
    resultado->SetReceitaRecebidaAnoAtualVendaEntregaFutura(5000);
    resultado->SetValorAdiantamentoAteAnoAnterior(2000);
    EXPECT_DOUBLE_EQ(cadastroResultado->CalcularResultadoNaoTributavel(id, kBrasil), 53000.00);

    // A 9000 loss plus a prior loss of 1000 gives a taxable result of −10000, and a negative
    // taxable result leaves the non-taxable result at 0.
    Brasil(0, 9000);
    resultado->SetReceitaRecebidaAnoAtualVendaEntregaFutura(0);
    resultado->SetValorAdiantamentoAteAnoAnterior(0);
    resultado->SetPrejuizoExercicioAnterior(1000);
    EXPECT_DOUBLE_EQ(resultado->CalcularResultadoTributavel(id, kBrasil), -10000.00);
    EXPECT_DOUBLE_EQ(cadastroResultado->CalcularResultadoNaoTributavel(id, kBrasil), 0);
}

TEST_F(Resultado, ResultadoDaDeclaracao)
{
    // The table shows that a positive side is taken alone when the other is negative, two
    // negatives add, two positives add, and the sum is cut to cents (0.005 + 0.001 → 0).
    const struct {
        double brasil, exterior, esperado;
    } casos[] = {
        {20000, -3000, 20000}, {-5000, 4000, 4000}, {-5000, -3000, -8000}, {0, -3000, -3000},
        {1000, 2000, 3000}, {0.005, 0.001, 0.0},
    };
    for (const auto& caso : casos)
        EXPECT_DOUBLE_EQ(CadastroResultadoAR::CombinarResultados(caso.brasil, caso.exterior), caso.esperado)
            << caso.brasil << " " << caso.exterior;

    // Through the two sides' records: Brazil 20,000 (the option), abroad a loss of 3,000.
    Brasil(100000, 30000);
    // Abroad has no rows, so a prior loss of 3000 makes its result −3000; Brazil's option of 20000
    // is taken alone, and once Brazil turns to a 5000 loss the two negatives add to −8000.
    Lado(kExterior)->SetPrejuizoExercicioAnterior(3000);
    EXPECT_DOUBLE_EQ(cadastroResultado->CalcularResultadoAR(id), 20000);
    Brasil(0, 5000);
    EXPECT_DOUBLE_EQ(cadastroResultado->CalcularResultadoAR(id), -8000);
}

TEST_F(Resultado, PendenciasDosDoisRegistros)
{
    // One negative field per side must give one item per side, Brazil first, each with position 0;
    // the loaded-side value afterwards is 36, the same one seen after recovering abroad below.
    Lado(kBrasil)->SetPrejuizoExercicioAnterior(-1);
    Lado(kExterior)->SetValorAdiantamentoAteAnoAnterior(-2);
    ListaPendencias lista;
    cadastroResultado->VerificarPendencias(id, lista);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0], Pendencia::CreateComMensagem(true, "Apuração do Resultado - Brasil", "Prejuízo de Exercício Anterior",
                                                     "Valor negativo", 0));
    EXPECT_EQ(lista[1], Pendencia::CreateComMensagem(true, "Apuração do Resultado - Exterior",
                                                     "Valor do Adiantamento até 2003 Referente a Produtos Entregues em 2004",
                                                     "Valor negativo", 0));
    EXPECT_EQ(controladorResultado.RecuperarResultadoARCarregado(), 36);
}

TEST_F(Resultado, ContasPeloCadastroDeixamOLadoQueEstava)
{
    // Recovering abroad sets the loaded value to 36, and computing the Brazil side through the
    // cadastro must leave it unchanged.
    Lado(kExterior);
    EXPECT_EQ(controladorResultado.RecuperarResultadoARCarregado(), 36);
    cadastroResultado->CalcularResultadoTributavel(id, kBrasil);
    EXPECT_EQ(controladorResultado.RecuperarResultadoARCarregado(), 36);
    cadastroResultado->CalcularResultadoNaoTributavel(id, kBrasil);
    EXPECT_EQ(controladorResultado.RecuperarResultadoARCarregado(), 36);

    // After recovering Brazil, the combined result and the pending check, which read both sides,
    // end with 29, the value that follows recovering Brazil.
    Lado(kBrasil);
    cadastroResultado->CalcularResultadoAR(id);
    ListaPendencias lista;
    cadastroResultado->VerificarPendencias(id, lista);
    EXPECT_EQ(controladorResultado.RecuperarResultadoARCarregado(), 29);
}

// The store holds one side at a time, but moving to the other side never drops typed values.
TEST_F(Resultado, EdicoesDeUmLadoSobrevivemAoOutroLado)
{
    // The pointer from the first recover must stay valid and be returned again after the abroad
    // side was computed and recovered.
    ResultadoAR* brasil = Lado(kBrasil);
    brasil->SetPrejuizoExercicioAnterior(1000);  // typed, not saved
    cadastroResultado->CalcularResultadoTributavel(id, kExterior);
    Lado(kExterior)->SetOpcaoArbitramento(70);
    EXPECT_EQ(Lado(kBrasil), brasil);
    EXPECT_DOUBLE_EQ(brasil->GetPrejuizoExercicioAnterior(), 1000);
    EXPECT_DOUBLE_EQ(Lado(kExterior)->GetOpcaoArbitramento(), 70);

    // The Brazil record is kept while abroad is held, so it can still be saved.
    controladorResultado.SalvarResultadoAR(id, kBrasil);
    EXPECT_DOUBLE_EQ(resultados->Salvo(id->IDDeclaracao(), kBrasil).GetPrejuizoExercicioAnterior(), 1000);
    EXPECT_EQ(resultados->Carregamentos(kBrasil), 1);
}

TEST_F(Resultado, SalvarUmLadoNuncaRecuperadoFalha)
{
    // Only Brazil was recovered, so saving abroad throws ERepositorioXMLError naming both the save
    // and the recover.
    Lado(kBrasil);
    try {
        controladorResultado.SalvarResultadoAR(id, kExterior);
        ADD_FAILURE();
    } catch (const ERepositorioXMLError& e) {
        EXPECT_STREQ(e.what(),
                     "Repositório XML - Salvar Apuração de Resultado Rural Exterior antes de Recuperar Apuração de Resultado "
                     "Rural Exterior");
    }
}
