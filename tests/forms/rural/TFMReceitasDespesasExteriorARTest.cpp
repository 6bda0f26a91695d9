/*
 * Tests for the sheet of rural receipts and expenses abroad, one record per country code. The
 * sheet computes each record's foreign-currency result and totals the dollar results across
 * records. Tests check a round trip through the facade, refusal of an unknown country, the
 * deferred import offer made through the host, and routing of pending fields. The fixture does not
 * activate the sheet, so each test first decides what the declaration holds.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "forms/rural/TFMReceitasDespesasExteriorAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TGridBox.h"
#include "widgets/TKIRUNavigator.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// Activation is left to each test, so the offer test can seed monthly receipts between loads.
class ReceitasExterior : public ::testing::Test {
protected:
    std::shared_ptr<IIteratorReceitasDespesasExteriorAR> Lista()
    {
        return bancada.fachada->RecuperarReceitasDespesasExteriorAR(bancada.id);
    }

    BancadaFicha bancada;
    TFMReceitasDespesasExteriorAR ficha;
};

// Result in foreign currency is gross receipts minus expenses: 5000 − 4400 = 600 for code 249, and
// 0 − 700 = −700 for code 13. The dollar total adds the typed results: 600 + (−250) = 350,00.
TEST_F(ReceitasExterior, DoisPaisesComTotalEmDolarIdaEVoltaDoDisco)
{
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.lNumero->text(), "1");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbPaisesExt);
    BancadaFicha::Digitar(ficha.gbPaisesExt, "249");
    EXPECT_EQ(ficha.bvPaisExt->BLabel()->text(), "Estados Unidos");
    BancadaFicha::Digitar(ficha.eReceitaBruta, "5000");
    BancadaFicha::Digitar(ficha.eDespesasCusteio, "4400");
    EXPECT_DOUBLE_EQ(ficha.eResultadoME->Value(), 600);
    BancadaFicha::Digitar(ficha.eResultadoDolar, "600");
    ficha.ProcessarTab();
    EXPECT_EQ(ficha.lNumero->text(), "2");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbPaisesExt);
    BancadaFicha::Digitar(ficha.gbPaisesExt, "13");
    BancadaFicha::Digitar(ficha.eDespesasCusteio, "700");
    BancadaFicha::Digitar(ficha.eResultadoDolar, "-250");
    EXPECT_DOUBLE_EQ(ficha.eResultadoME->Value(), -700);
    EXPECT_EQ(ficha.bvlTotalResultadoDolar->BLabel()->text(), "350,00");
    // Inserting opens record 3. After reopening, only the two filled records are listed, and the
    // sheet shows the first record again.
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbInsert);
    EXPECT_EQ(ficha.lNumero->text(), "3");

    bancada.Reabrir(ficha);
    ASSERT_EQ(Lista()->Quantidade(), 2);
    const ReceitaDespesaExteriorAR& eua = *Lista()->Obter(0);
    EXPECT_EQ(eua.GetCodigoPais(), 249);
    EXPECT_DOUBLE_EQ(eua.GetReceitaBrutaTotal(), 5000);
    EXPECT_DOUBLE_EQ(eua.GetDespesaCusteioInvestimento(), 4400);
    EXPECT_DOUBLE_EQ(eua.GetResultadoDolar(), 600);
    EXPECT_EQ(Lista()->Obter(1)->GetCodigoPais(), 13);
    EXPECT_DOUBLE_EQ(Lista()->Obter(1)->GetResultadoDolar(), -250);
    EXPECT_EQ(ficha.gbPaisesExt->text(), "249");
    EXPECT_EQ(ficha.bvlTotalResultadoDolar->BLabel()->text(), "350,00");
}

TEST_F(ReceitasExterior, PaisForaDaTabelaNaoEhGuardado)
{
    // Code 999 is not in the country table. The name label shows the error and a message box
    // repeats it. No record is created, so the count stays at 1.
    bancada.Ativar(ficha);
    BancadaFicha::Digitar(ficha.gbPaisesExt, "999");
    EXPECT_EQ(ficha.bvPaisExt->BLabel()->text(), "Código de pais inválido");
    EXPECT_FALSE(bancada.caixas->Textos().empty());
    EXPECT_EQ(bancada.caixas->Textos().back(), "Código de pais inválido.");
    // Nothing stored: the new country stays blank and out of the list.
    EXPECT_EQ(Lista()->Quantidade(), 0);
    EXPECT_EQ(ficha.lNumero->text(), "1");
}

// The import is offered through the host after each load while the declaration holds no rural
// receipt or expense; not on the way to a pending field.
TEST_F(ReceitasExterior, ImportacaoOferecidaSoSemReceitasNemDespesas)
{
    using Oferta = BancadaFicha::Oferta;
    // The offer is queued on the host during the load and only made once the deferred work runs.
    // Loading for a pending field queues none.
    bancada.Ativar(ficha);
    EXPECT_TRUE(bancada.ofertas.empty());  // not inside the load
    ASSERT_EQ(bancada.hospede.adiadas.size(), 1u);
    bancada.hospede.ExecutarAdiadas();
    EXPECT_EQ(bancada.ofertas, (std::vector<Oferta>{{"AtividadeRural", false, true}}));
    ficha.Desativar();

    bancada.AtivarPendencia(ficha, "Pais");
    EXPECT_TRUE(bancada.hospede.adiadas.empty());
    ficha.Desativar();

    // A receipt in month 5 means the declaration has rural receipts, so loading no longer queues
    // the offer. Button1 still makes it, with its second field true.
    auto meses = bancada.fachada->RecuperarReceitasDespesasAR(bancada.id);
    meses->Localizar(5)->SetReceitaBrutaMensal(10);
    bancada.fachada->SalvarReceitasDespesasAR(bancada.id);
    bancada.Ativar(ficha);
    EXPECT_TRUE(bancada.hospede.adiadas.empty());
    BancadaFicha::Clicar(ficha.Button1);
    EXPECT_EQ(bancada.ofertas.back(), (Oferta{"AtividadeRural", true, true}));
}

TEST_F(ReceitasExterior, PendenciasLevamAoCampo)
{
    const std::pair<const char*, QWidget*> casos[] = {
        {"Pais", ficha.gbPaisesExt},
        {"Despesas custeio/investimento - moeda estrangeira", ficha.eDespesasCusteio},
        {"Resultado I - US$", ficha.eResultadoDolar},
        {"Receita bruta anual - moeda estrangeira", ficha.eReceitaBruta},
    };
    // Each pending label puts focus on its control. Desativar after each case releases the sheet
    // for the next activation.
    for (const auto& [rotulo, controle] : casos) {
        bancada.AtivarPendencia(ficha, rotulo);
        EXPECT_EQ(ficha.GetControleFoco(), controle) << rotulo;
        ficha.Desativar();
    }
    // "Mês" is not a field of this sheet, so routing it throws.
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Mês"), ECampoPendenteNaoTratado);
}

} // namespace
