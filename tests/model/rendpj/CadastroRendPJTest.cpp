/*
 * Tests the register of taxable income from legal entities through its controller and an in-memory
 * repository. Each declaration keeps one list for the titular and one for the dependants. The
 * fixture marks the declaration as the full model, and each test adds entries through the
 * controller. The tests cover per-list totals under both models, the choice of the principal payer
 * per list and across the declaration, pending items numbered by position, and repository errors
 * passing through the controller unchanged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/rendpj/ControladorRendPJ.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/RepositorioRendPJMemoria.h"

namespace {

// Three distinct payer numbers, two of 14 digits and one of 11.
const char* const X = "11222333000181";
const char* const Y = "11444777000161";
const char* const Z = "11144477735";

// The payer name is built from the number; every other amount keeps its default.
std::unique_ptr<RendPJ> NovoRend(const std::string& numero, double rendimento)
{
    auto rend = std::make_unique<RendPJ>();
    rend->SetCGCCPF(numero);
    rend->SetNomeFontePagadora("Fonte " + numero);
    rend->SetRendimentoPJ(rendimento);
    return rend;
}

class CadastroRendPJTest : public ::testing::Test {
protected:
    std::shared_ptr<RepositorioRendPJMemoria> repositorio = std::make_shared<RepositorioRendPJMemoria>();
    CadastroRendPJ* cadastro = new CadastroRendPJ(repositorio);
    // As in the income-abroad fixture, the controller owns the register while the raw pointer
    // reaches calls the controller does not expose, such as the declaration-level payer and the
    // pending check.
    ControladorRendPJ controlador{std::unique_ptr<CadastroRendPJ>(cadastro)};
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");

    // The full model counts pension and thirteenth-salary totals. Switching to the simplified
    // model zeroes them, as the totals test shows.
    CadastroRendPJTest() { id->SetCompleta(true); }

    // Returns the last entry of the list, which relies on an inclusion being appended at the end.
    RendPJ* Incluir(bool dependente, const std::string& numero, double rendimento)
    {
        controlador.IncluirRendimentoPJ(id, NovoRend(numero, rendimento), dependente);
        return controlador.RecuperarRendimentosPJ(id, dependente)->Ultimo();
    }
};

}  // namespace

TEST_F(CadastroRendPJTest, ListasSeparadasPorDependente)
{
    auto titular = controlador.RecuperarRendimentosPJ(id, false);
    auto dependentes = controlador.RecuperarRendimentosPJ(id, true);
    Incluir(false, X, 100);
    Incluir(true, Y, 50);
    Incluir(true, Z, 25);
    EXPECT_EQ(titular->Quantidade(), 1);  // live views of each list
    EXPECT_EQ(dependentes->Quantidade(), 2);

    EXPECT_DOUBLE_EQ(controlador.CalcularTotalRendimentosPJ(id, false), 100);
    EXPECT_DOUBLE_EQ(controlador.CalcularTotalRendimentosPJ(id, true), 75);

    // Primeiro is Y, so after the exclusion only Z is left to save.
    controlador.ExcluirRendimentoPJ(id, dependentes->Primeiro(), true);
    controlador.SalvarRendimentosPJ(id, true);
    // The second argument picks the list: 1 for the dependants' list and 0 for the titular's.
    ASSERT_EQ(repositorio->Salvo(id->IDDeclaracao(), 1).size(), 1u);
    EXPECT_EQ(repositorio->Salvo(id->IDDeclaracao(), 1)[0].GetCGCCPF(), Z);
    EXPECT_TRUE(repositorio->Salvo(id->IDDeclaracao(), 0).empty());  // the titular's list is not saved
}

TEST_F(CadastroRendPJTest, TotaisDoModeloCompletoESimplificado)
{
    // The dependants' amounts are twice the titular's.
    for (bool dependente : {false, true}) {
        const double fator = dependente ? 2 : 1;
        // Titular sums: income 1000.004 + 0.001 = 1000.005, tax 10.75, pension 11.5, thirteenth
        // 100. The dependants' sums are each doubled.
        RendPJ* a = Incluir(dependente, X, 1000.004 * fator);
        a->SetImpostoRetidoFonte(10.5 * fator);
        a->SetDecimoTerceiro(80 * fator);
        a->SetPrevidenciaOficial(11 * fator);
        RendPJ* b = Incluir(dependente, Y, 0.001 * fator);
        b->SetImpostoRetidoFonte(0.25 * fator);
        b->SetDecimoTerceiro(20 * fator);
        b->SetPrevidenciaOficial(0.5 * fator);
    }
    for (bool dependente : {false, true}) {
        const double fator = dependente ? 2 : 1;
        // Plain sums, not cut to cents.
        EXPECT_DOUBLE_EQ(controlador.CalcularTotalRendimentosPJ(id, dependente), 1000.005 * fator);
        EXPECT_DOUBLE_EQ(controlador.CalcularTotalImpostoRetidoFontePJ(id, dependente), 10.75 * fator);
        EXPECT_DOUBLE_EQ(controlador.CalcularTotalPrevidenciaOficialPJ(id, dependente), 11.5 * fator);
        EXPECT_DOUBLE_EQ(controlador.CalcularTotalDecimoTerceiroPJ(id, dependente), 100 * fator);
    }
    // The register's own per-side thirteenth totals match the controller's.
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalDecimoTerceiroTitular(id), 100);
    EXPECT_DOUBLE_EQ(cadastro->CalcularTotalDecimoTerceiroDependentes(id), 200);

    id->SetCompleta(false);
    for (bool dependente : {false, true}) {
        EXPECT_EQ(controlador.CalcularTotalPrevidenciaOficialPJ(id, dependente), 0);
        EXPECT_EQ(controlador.CalcularTotalDecimoTerceiroPJ(id, dependente), 0);
        // In the simplified model the income sum is kept as is: 2000.01 is twice 1000.005.
        EXPECT_DOUBLE_EQ(controlador.CalcularTotalRendimentosPJ(id, dependente), dependente ? 2000.01 : 1000.005);
    }

    auto vazia = std::make_shared<IdDeclaracao>("52998224725");
    vazia->SetCompleta(true);
    // A declaration with no entries totals zero instead of raising.
    EXPECT_EQ(controlador.CalcularTotalRendimentosPJ(vazia, false), 0);
    EXPECT_EQ(controlador.CalcularTotalDecimoTerceiroPJ(vazia, true), 0);
}

TEST_F(CadastroRendPJTest, PrincipalFontePagadora)
{
    // Empty lists.
    EXPECT_EQ(controlador.RecuperarPrincipalFontePagadoraPJ(id, false), " ");
    EXPECT_EQ(cadastro->RecuperarPrincipalFontePagadoraDeclaracao(id), "");

    // Equal incomes: the first one; the declaration sums each payer over both lists.
    Incluir(false, X, 5000);
    Incluir(false, Y, 5000);
    // With a tie at 5000, the entry included first wins.
    EXPECT_EQ(controlador.RecuperarPrincipalFontePagadoraPJ(id, false), X);
    EXPECT_EQ(cadastro->RecuperarPrincipalFontePagadoraDeclaracao(id), X);
    Incluir(true, Y, 1);
    // Across the declaration, Y now sums 5000 + 1 = 5001, which beats X's 5000. The titular list
    // alone still picks X.
    EXPECT_EQ(controlador.RecuperarPrincipalFontePagadoraPJ(id, true), Y);
    EXPECT_EQ(cadastro->RecuperarPrincipalFontePagadoraDeclaracao(id), Y);
    EXPECT_EQ(controlador.RecuperarPrincipalFontePagadoraPJ(id, false), X);
}

TEST_F(CadastroRendPJTest, PrincipalFontePagadoraSemRendimentoPositivo)
{
    Incluir(false, X, 0);
    Incluir(false, Y, -10);
    Incluir(false, Z, 0);
    // Within one list, the first entry is picked even when no income is positive. Across the
    // declaration, a payer needs a total above zero, so the result is empty.
    EXPECT_EQ(controlador.RecuperarPrincipalFontePagadoraPJ(id, false), X);
    EXPECT_EQ(cadastro->RecuperarPrincipalFontePagadoraDeclaracao(id), "");
    EXPECT_EQ(controlador.RecuperarPrincipalFontePagadoraPJ(id, true), " ");

    // A payer becomes the principal one only by a strictly larger total.
    Incluir(true, Z, 0.01);
    // Z sums 0 from the titular list and 0.01 from the dependants' list, which beats zero.
    EXPECT_EQ(cadastro->RecuperarPrincipalFontePagadoraDeclaracao(id), Z);
    Incluir(false, Y, 10.02);  // Y's total is now 0.02, above Z's 0.01
    EXPECT_EQ(cadastro->RecuperarPrincipalFontePagadoraDeclaracao(id), Y);
}

TEST_F(CadastroRendPJTest, PendenciasDasDuasListasNumeradasDesdeUm)
{
    // The X entry has no pending items. The blank-number titular entry is item 2 by its position,
    // and the dependants' blank entry is item 1 of its own sheet.
    Incluir(false, X, 100);
    Incluir(false, "", 100);
    RendPJ* dependente = Incluir(true, "", 100);
    dependente->SetEhDependente(true);
    dependente->SetCpfBeneficiario("11144477735");
    ListaPendencias lista;
    cadastro->VerificarPendencias(id, lista);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Item, 2);
    EXPECT_EQ(lista[0].Ficha, "Rendimentos Tributáveis Recebidos de PJ pelo Titular");
    EXPECT_EQ(lista[1].Item, 1);
    EXPECT_EQ(lista[1].Ficha, "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes");
    EXPECT_EQ(lista[1].Campo, "CNPJ/CPF da Principal Fonte Pagadora");

    // The declaration's model decides the missing-amounts test.
    RendPJ* soDecimo = Incluir(false, X, 0);
    soDecimo->SetDecimoTerceiro(10);
    lista.clear();
    // Under the full model, an entry with only a thirteenth salary raises no missing-values item,
    // so the count stays at 2.
    cadastro->VerificarPendencias(id, lista);
    EXPECT_EQ(lista.size(), 2u);
    id->SetCompleta(false);
    lista.clear();
    cadastro->VerificarPendencias(id, lista);
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[1].Mensagem, "Faltam valores na ficha Rend. Tributáveis recebidos de PJ");
    // Item 3 is the third titular entry. The list keeps the titular items, in order, ahead of the
    // dependants' items.
    EXPECT_EQ(lista[1].Item, 3);
}

TEST_F(CadastroRendPJTest, ErrosDoRepositorioPassamSemMudanca)
{
    RendPJ* rend = Incluir(false, X, 1);
    // outra was never used with the repository. The operations below must surface the repository's
    // own error text word for word.
    auto outra = std::make_shared<IdDeclaracao>("52998224725");
    const struct {
        std::function<void()> operacao;
        const char* mensagem;
    } casos[] = {
        {[&] { controlador.ExcluirRendimentoPJ(outra, rend, false); },
         "Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa"},
        {[&] { controlador.SalvarRendimentosPJ(outra, true); },
         "Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa"},
    };
    for (const auto& caso : casos) EsperarExcecao<ERepositorioXMLError>(caso.operacao, caso.mensagem);
}
