/*
 * Tests the payment register: per-code and per-group totals, clearing of dependant keys, the
 * pending-item sweep and the ordered iterator. Each test fills one declaration through the
 * controller's IncluirPagamento. It then reads the payments back through a second register built
 * on the same in-memory repository, so both see the same payments. A code's total is paid minus
 * deductible, and a group's total is floored at zero only after its codes are summed, as the cases
 * below work out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/pagamentos/ColecaoPagamentos.h"
#include "model/pagamentos/ControladorPagamentos.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/RepositorioListaMemoria.h"
#include "tests/apoio/TabelasMemoria.h"

namespace {

using RepositorioPagamentos = RepositorioListaMemoria<IRepositorioPagamento, ColecaoPagamentos>;

const std::string Declarante = "11144477735";

class CadastroPagamentosTest : public ::testing::Test {
protected:
    // Shared by the register under test and the controller's register; Salvo gives what was last
    // written for a declarant, which is how the key-clearing test sees the save.
    std::shared_ptr<RepositorioPagamentos> repositorio = std::make_shared<RepositorioPagamentos>("Pagamentos");
    CadastroPagamentos cadastro{repositorio};
    // The controller owns its own register over the same repository, so payments included through
    // it are read back through cadastro.
    ControladorPagamentos controlador{std::make_unique<CadastroPagamentos>(repositorio)};
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>(Declarante);

    // Fills in a fixed name and a valid beneficiary CPF, so only code, amounts and dependant key
    // vary, then hands the payment to the controller. The pointer is taken before the move and
    // refers to the payment the controller now holds.
    Pagamento* Incluir(const std::string& codigo, double pago, double dedutivel = 0, int32_t chave = 0)
    {
        auto p = std::make_unique<Pagamento>(Declarante);
        p->SetCodigo(codigo);
        p->SetNome("Beneficiario Qualquer");
        p->SetNIBeneficiario("52998224725");
        p->SetValorPago(pago);
        p->SetValorDedutivel(dedutivel);
        p->SetChaveDependente(chave);
        Pagamento* ponteiro = p.get();
        controlador.IncluirPagamento(id, std::move(p));
        return ponteiro;
    }

    // Collects the dependant keys of all payments in document order, the order that the
    // key-clearing result is compared in.
    std::vector<int32_t> Chaves()
    {
        std::vector<int32_t> chaves;
        CadastroPagamentos::Percorrer(*cadastro.Recuperar(id, Ordem::Documento),
                                      [&](Pagamento* p) { chaves.push_back(p->GetChaveDependente()); });
        return chaves;
    }
};

}  // namespace

TEST_F(CadastroPagamentosTest, ListaVaziaDaZeroENenhumaPendencia)
{
    EXPECT_EQ(cadastro.CalcularTotalPorCodigo(id, "01"), 0);
    EXPECT_EQ(cadastro.CalcularTotalPorCodigo(id, ""), 0);
    EXPECT_EQ(cadastro.CalcularTotalInstrucaoTitularNaoNegativo(id), 0);
    EXPECT_EQ(cadastro.CalcularTotalDespesasMedicasNaoNegativo(id), 0);
    EXPECT_EQ(cadastro.CalcularTotalInstrucaoDependente(id, 0), 0);
    EXPECT_EQ(cadastro.CalcularTotalInstrucaoAlimentando(id, 0), 0);
    ListaPendencias lista;
    cadastro.VerificarPendencias(id, lista);
    EXPECT_TRUE(lista.empty());
}

TEST_F(CadastroPagamentosTest, TotalPorCodigoPodeSerNegativo)
{
    // Code 01 pays 1000 with 1200 deductible, so its total is 1000 - 1200 = -200, because nothing
    // is floored per code.
    Incluir("01", 1000, 1200);
    Incluir("02", 150);
    Incluir(" 02", 99);  // the code is compared exactly
    EXPECT_DOUBLE_EQ(cadastro.CalcularTotalPorCodigo(id, "01"), -200.00);
    EXPECT_DOUBLE_EQ(cadastro.CalcularTotalPorCodigo(id, "02"), 150.00);
    EXPECT_EQ(cadastro.CalcularTotalPorCodigo(id, "03"), 0);
    EXPECT_EQ(cadastro.CalcularTotalInstrucaoTitularNaoNegativo(id), 0);  // -200 + 150 is floored
}

TEST_F(CadastroPagamentosTest, TotaisPorGrupo)
{
    // Within a group a negative code total offsets the others; only the sum is floored.
    Incluir("07", 500);
    // Medical group, expected 400.30: 07 gives 500, 08 gives 300 - 400 = -100 and the two 11s give
    // 0.30, so 500 - 100 + 0.30 = 400.30.
    Incluir("08", 300, 400);
    Incluir("11", 0.10);
    Incluir("11", 0.20);
    // Alimony group: 1000 - 250 = 750.
    Incluir("12", 1000, 250);
    // Private pension group: 100 - 300 = -200, which is floored to 0.
    Incluir("13", 100, 300);
    Incluir("14", 70);
    Incluir("15", 15);
    Incluir("16", 16);
    // Code 17 group: 17 - 1 = 16.
    Incluir("17", 17, 1);
    Incluir("18", 1000);  // in no group
    Incluir(" 07", 1000);  // codes are compared exactly
    Incluir("7", 1000);
    Incluir("007", 1000);

    struct Caso {
        const char* grupo;
        // Member pointer to the method giving the group's floored total, called below through
        // cadastro.*total.
        double (CadastroPagamentos::*total)(const IdDeclaracaoPtr&);
        double esperado;
    };
    const std::vector<Caso> casos = {
        {"instrucao do titular", &CadastroPagamentos::CalcularTotalInstrucaoTitularNaoNegativo, 0},
        {"despesas medicas", &CadastroPagamentos::CalcularTotalDespesasMedicasNaoNegativo, 400.30},
        {"pensao alimenticia", &CadastroPagamentos::CalcularTotalPensaoAlimenticiaNaoNegativo, 750},
        {"previdencia privada", &CadastroPagamentos::CalcularTotalPrevidenciaPrivadaNaoNegativo, 0},
        {"FAPI", &CadastroPagamentos::CalcularTotalFAPINaoNegativo, 70},
        {"codigo 15", &CadastroPagamentos::CalcularTotalCodigo15NaoNegativo, 15},
        {"codigo 16", &CadastroPagamentos::CalcularTotalCodigo16NaoNegativo, 16},
        {"codigo 17", &CadastroPagamentos::CalcularTotalCodigo17NaoNegativo, 16},
    };
    for (const Caso& caso : casos) EXPECT_DOUBLE_EQ((cadastro.*caso.total)(id), caso.esperado) << caso.grupo;
    // One walk gives every group, in the order of CadastroPagamentos::Grupo.
    const auto grupos = cadastro.CalcularTotaisGruposNaoNegativos(id);
    // Entry g of the combined result is checked against casos[g], so the table above must stay in
    // group order.
    for (size_t g = 0; g < grupos.size(); ++g) EXPECT_EQ(grupos[g], (cadastro.*casos[g].total)(id)) << casos[g].grupo;
    // Not cut to cents: the plain sum of the amounts.
    EXPECT_EQ(cadastro.CalcularTotalPorCodigo(id, "11"), 0.0 + 0.10 + 0.20);
}

TEST_F(CadastroPagamentosTest, InstrucaoPorBeneficiario)
{
    // Dependant 2's education sums codes 03 and 04: 1000 + (500 - 100) = 1400. Codes 05 and 06 go
    // to the alimony-beneficiary total instead.
    Incluir("03", 1000, 0, 2);
    Incluir("04", 500, 100, 2);
    Incluir("03", 700, 0, 1);
    Incluir("05", 300, 0, 2);
    // Alimony-beneficiary education for key 2 is 300 + (50 - 80) = 270, with code 06's negative
    // total offsetting code 05.
    Incluir("06", 50, 80, 2);
    Incluir("01", 999, 0, 2);  // the titular's code: not a beneficiary's education
    EXPECT_DOUBLE_EQ(cadastro.CalcularTotalInstrucaoDependente(id, 2), 1400);
    EXPECT_DOUBLE_EQ(cadastro.CalcularTotalInstrucaoDependente(id, 1), 700);
    EXPECT_EQ(cadastro.CalcularTotalInstrucaoDependente(id, 3), 0);
    EXPECT_DOUBLE_EQ(cadastro.CalcularTotalInstrucaoAlimentando(id, 2), 270);
    EXPECT_EQ(cadastro.CalcularTotalInstrucaoAlimentando(id, 1), 0);
}

TEST_F(CadastroPagamentosTest, LimparChaveDesligaSoOCodigoEAChaveESalva)
{
    Incluir("04", 10, 0, 2);
    Incluir("03", 10, 0, 2);
    Incluir("04", 10, 0, 1);
    Incluir("04", 10, 0, 2);
    Incluir("12", 10, 0, 2);
    // Only code 04 payments holding key 2 lose the key, here the first and fourth. Code 03 and
    // code 12 keep key 2, and the code 04 payment with key 1 keeps its key.
    cadastro.LimparChaveDependente(id, 2, "04");
    EXPECT_EQ(Chaves(), (std::vector<int32_t>{0, 2, 1, 0, 2}));
    // The change is written to the repository: all five payments are saved, and the first one now
    // holds key 0.
    ASSERT_EQ(repositorio->Salvo(Declarante).size(), 5u);
    EXPECT_EQ(repositorio->Salvo(Declarante)[0].GetChaveDependente(), 0);

    // Saved even when nothing changed.
    Incluir("13", 10);
    cadastro.LimparChaveDependente(id, 9, "04");
    EXPECT_EQ(repositorio->Salvo(Declarante).size(), 6u);
}

TEST_F(CadastroPagamentosTest, VarreduraNumeraNaOrdemDoDocumento)
{
    TabelasMemoria tabelas;
    // Code table for the pending-item checks; only the codes used in this test are listed.
    tabelas.Linhas(TDefRepositorios::TipoPagamentos, {{"02", "a"}, {"03", "b"}, {"13", "c"}});
    Incluir("13", 10);
    Incluir("03", 10);  // no dependant linked
    Incluir("02", 0);
    // Sorting by code moves the payments, yet the items below are numbered 2 and 3. Those are
    // their places at inclusion: 03 was second and 02 third.
    controlador.OrdenarPagamentos(id, Ordem::Codigo);
    ListaPendencias lista;
    cadastro.VerificarPendencias(id, lista);
    const std::string ficha = "Pagamentos e Doações Efetuados";
    EXPECT_EQ(lista, (ListaPendencias{
                         Erro(ficha, "Nome do Dependente / Alimentando", "Nome do Dependente/Alimentando ausente", 2),
                         Erro(ficha, "Valor do Pagamento ou Doação", "Valor do pagamento/doação não informado", 3),
                     }));
}

TEST_F(CadastroPagamentosTest, OrdemPorCodigoEPosicoes)
{
    // Taken before any inclusion, yet later inclusions, the sort and the exclusion all show
    // through it.
    auto iterador = controlador.RecuperarPagamentos(id, Ordem::Documento);
    EXPECT_THROW(iterador->Ultimo(), EIndiceInvalido);
    EXPECT_THROW(iterador->Obter(0), EIndiceInvalido);
    Incluir("12", 1);
    Incluir("x", 1);
    Incluir("3", 1);
    Incluir("y", 1);
    Incluir("03", 1);
    // The non-numeric codes x and y come first. Codes 3 and 03 compare as the same key, so they
    // stay in inclusion order.
    controlador.OrdenarPagamentos(id, Ordem::Codigo);
    std::vector<std::string> codigos;
    CadastroPagamentos::Percorrer(*iterador, [&](Pagamento* p) { codigos.push_back(p->GetCodigo()); });
    // Equal keys keep the order they had.
    EXPECT_EQ(codigos, (std::vector<std::string>{"x", "y", "3", "03", "12"}));
    // With five payments the valid positions are 0 to 4.
    EXPECT_THROW(iterador->Obter(5), EIndiceInvalido);
    // Removes x, the first payment after sorting.
    controlador.ExcluirPagamento(id, iterador->Obter(0));
    EXPECT_EQ(iterador->Quantidade(), 4);
}
