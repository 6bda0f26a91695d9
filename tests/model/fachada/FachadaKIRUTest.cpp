/*
 * Tests FachadaKIRU over in-memory repositories. The fixture wires three controllers: assets,
 * rural receipts and expenses, and foreign rural receipts and expenses. Each controller is built
 * on a cadastro over a repository the fixture also keeps. Tests act through the facade and read
 * results back through the iterators it returns. Other tests check three things: that calls
 * needing a controller that was never set raise Ekiru, that PossuiReceitasDespesasAR turns true
 * when any of four amounts is positive, and that the shared instance is kept only after its
 * configuring callback returns without throwing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "model/fachada/FachadaKIRU.h"
#include "model/bens/ColecaoBens.h"
#include "model/rural/receitas/ColecaoReceitasDespesasExteriorAR.h"
#include "tests/apoio/RepositorioListaMemoria.h"
#include "tests/apoio/RepositorioReceitasDespesasARMemoria.h"

namespace {

using RepositorioBens = RepositorioListaMemoria<IRepositorioBem, ColecaoBens>;
using RepositorioExterior = RepositorioListaMemoria<IRepositorioReceitasDespesasExteriorAR, ColecaoReceitasDespesasExteriorAR>;

class Fachada : public ::testing::Test {
protected:
    // Only three controllers are set here, so the facade stays unconfigured and the debts and
    // AR-result paths have no controller; ControladorAusenteLevantaEkiru relies on this. The
    // repository members are declared before fachada, so they already exist when this body runs.
    Fachada()
    {
        // The cadastro receives the same shared repository object the fixture holds in bens, so
        // the facade and the test share one store.
        fachada.SetControladorBens(std::make_unique<ControladorBens>(std::make_unique<CadastroBens>(bens)));
        fachada.SetControladorReceitasDespesasAR(
            std::make_unique<ControladorReceitasDespesasAR>(std::make_unique<CadastroReceitasDespesasAR>(meses)));
        fachada.SetControladorReceitasDespesasExteriorAR(
            std::make_unique<ControladorReceitasDespesasExteriorAR>(std::make_unique<CadastroReceitasDespesasExteriorAR>(exterior)));
    }

    // Sets only the code and the current-year value, which are the two fields the sorting, lookup
    // and CalcularTotalBensAnoAtual checks below read.
    std::unique_ptr<Bem> NovoBem(const char* codigo, double atual)
    {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo(codigo);
        bem->SetValorAnoAtual(atual);
        return bem;
    }

    // One declaration id is used for every call, so all facade calls in a test touch the same
    // declaration's data.
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");
    std::shared_ptr<RepositorioBens> bens = std::make_shared<RepositorioBens>("Bens");
    std::shared_ptr<RepositorioReceitasDespesasARMemoria> meses = std::make_shared<RepositorioReceitasDespesasARMemoria>();
    std::shared_ptr<RepositorioExterior> exterior = std::make_shared<RepositorioExterior>("Receitas e Despesas Rurais Exterior");
    FachadaKIRU fachada;
};

TEST_F(Fachada, IteradorMostraOBemIncluidoDepois)
{
    // The iterator is taken while the list is empty and is never fetched again, so the later
    // counts prove it is a live view of the asset list rather than a snapshot.
    auto iterador = fachada.RecuperarBens(id, 0);
    EXPECT_EQ(iterador->Quantidade(), 0);
    fachada.IncluirBem(id, NovoBem("11", 100));
    fachada.IncluirBem(id, NovoBem("01", 250.5));
    ASSERT_EQ(iterador->Quantidade(), 2);
    // Index 1 is the second asset added, so Obter is zero-based and keeps insertion order. The
    // total is 100 + 250.5 = 350.5.
    EXPECT_EQ(iterador->Obter(1)->GetCodigo(), "01");
    EXPECT_DOUBLE_EQ(fachada.CalcularTotalBensAnoAtual(id), 350.5);

    // Before sorting, "11" is first. After OrdenarBens with criterion 2, the asset coded "01" is
    // first. Deleting it through the same iterator leaves one.
    fachada.OrdenarBens(id, 2);
    EXPECT_EQ(iterador->Primeiro()->GetCodigo(), "01");
    fachada.ExcluirBem(id, iterador->Primeiro());
    EXPECT_EQ(iterador->Quantidade(), 1);
}

// RecuperarDividas, RecuperarResultadoARCarregado and LimparCaches each need a controller the
// fixture never set, and each must raise Ekiru.
TEST_F(Fachada, ControladorAusenteLevantaEkiru)
{
    EXPECT_FALSE(fachada.Configurada());
    EXPECT_THROW(fachada.RecuperarDividas(id, 0), Ekiru);
    EXPECT_THROW(fachada.RecuperarResultadoARCarregado(), Ekiru);
    EXPECT_THROW(fachada.LimparCaches(0), Ekiru);
}

// Receipts and expenses in Brazil (month 1), receipts and expenses abroad (one country).
class PossuiReceitasDespesas : public Fachada,
                               public ::testing::WithParamInterface<std::tuple<double, double, double, double, bool>> {};

TEST_P(PossuiReceitasDespesas, QualquerTotalPositivo)
{
    // Month 1 must already exist in a fresh declaration; the ASSERT stops the test before a null
    // month would be used.
    const auto [receita, despesa, receitaExterior, despesaExterior, esperado] = GetParam();
    auto mes = fachada.RecuperarReceitasDespesasAR(id)->Localizar(1);
    ASSERT_NE(mes, nullptr);
    mes->SetReceitaBrutaMensal(receita);
    mes->SetDespesaCusteioInvestimento(despesa);
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->SetCodigoPais(249);
    pais->SetReceitaBrutaTotal(receitaExterior);
    pais->SetDespesaCusteioInvestimento(despesaExterior);
    fachada.IncluirReceitaDespesaExteriorAR(id, std::move(pais));
    // Expected true only when at least one of the four amounts is above zero. In row two all four
    // are negative and the result is false. In the last row, 1.0 alone is enough, even with the
    // other three at -9.
    EXPECT_EQ(fachada.PossuiReceitasDespesasAR(id), esperado);
}

INSTANTIATE_TEST_SUITE_P(Totais, PossuiReceitasDespesas,
                         ::testing::Values(std::make_tuple(0.0, 0.0, 0.0, 0.0, false),
                                           std::make_tuple(-10.0, -1.0, -3.0, -0.01, false),
                                           std::make_tuple(0.0, 0.0, 0.0, 0.01, true),
                                           std::make_tuple(0.0, 0.0, 5.0, 0.0, true),
                                           std::make_tuple(0.0, 7.0, 0.0, 0.0, true),
                                           std::make_tuple(1.0, -9.0, -9.0, -9.0, true)));

TEST(FachadaInstancia, ConfiguraUmaVezEGuardaSoQuandoDaCerto)
{
    int chamadas = 0;
    // Throwing from the callback must make ObterInstancia throw the same Ekiru and keep no
    // instance, so the next call configures again.
    auto falha = [&](FachadaKIRU&) {
        ++chamadas;
        throw Ekiru("pasta de dados ausente");
    };
    EXPECT_THROW(FachadaKIRU::ObterInstancia(falha), Ekiru);

    auto configura = [&](FachadaKIRU&) { ++chamadas; };
    auto primeira = FachadaKIRU::ObterInstancia(configura);
    auto segunda = FachadaKIRU::ObterInstancia(configura);
    EXPECT_EQ(primeira, segunda);
    // Two calls: the failed one and the first successful one. The second ObterInstancia returns
    // the stored instance without running the callback.
    EXPECT_EQ(chamadas, 2);

    // After release, a new instance is built and configured (count 3). The final release leaves no
    // instance behind for other tests.
    FachadaKIRU::LiberarInstancia();
    auto terceira = FachadaKIRU::ObterInstancia(configura);
    EXPECT_NE(terceira, primeira);
    EXPECT_EQ(chamadas, 3);
    FachadaKIRU::LiberarInstancia();
}

}  // namespace

namespace {

TEST(Resumos, GettersComOsNomesDaImpressao)
{
    // Each getter named for the printed summary must return what the matching setter stored.
    // GetDeducaoMedicas and GetDespesasMedicas both read the value from SetDespesasMedicas.
    CalculosResumoCompleta completa(nullptr);
    completa.SetDespesasMedicas(1);
    completa.SetPensaoAlimenticia(2);
    completa.SetImpostoARestituir(3);
    completa.SetImpostoAPagar(4);
    completa.SetResultadoTributavelAR(5);
    EXPECT_DOUBLE_EQ(completa.GetDeducaoMedicas(), 1);
    EXPECT_DOUBLE_EQ(completa.GetDeducaoPensao(), 2);
    EXPECT_DOUBLE_EQ(completa.GetImpostoRestituir(), 3);
    EXPECT_DOUBLE_EQ(completa.GetSaldoPagar(), 4);
    EXPECT_DOUBLE_EQ(completa.GetResultadoAR(), 5);
    EXPECT_DOUBLE_EQ(completa.GetDespesasMedicas(), 1);

    CalculosResumoSimples simples(nullptr);
    simples.SetDesconto(6);
    simples.SetRendimentosPFExterior(7);
    EXPECT_DOUBLE_EQ(simples.GetDescontoSimplificado(), 6);
    EXPECT_DOUBLE_EQ(simples.GetRendPFExterior(), 7);
}

}  // namespace
