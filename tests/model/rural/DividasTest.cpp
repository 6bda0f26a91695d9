/*
 * Tests the rural debts section: the checks of a single DividaAR and the sheet name each pendency
 * carries, the scan of both sides and its numbering, ordering by code, and that each list of the
 * statement throws EIndiceInvalido when read out of range. Divida builds a debt with 100
 * contracted in the year and an optional paid amount. The fixture's controller fills the lists,
 * and its standalone registry scans them.
 */
#include <gtest/gtest.h>

#include "tests/model/rural/AtividadeRural.h"

namespace {

class Dividas : public AtividadeRural {};

std::unique_ptr<DividaAR> Divida(const std::string& pais, const std::string& discriminacao, double paga = 0)
{
    auto divida = std::make_unique<DividaAR>();
    divida->SetPais(pais);
    divida->SetDiscriminacao(discriminacao);
    divida->SetContraidaAnoAtual(100);
    divida->SetPagaAnoAtual(paga);
    return divida;
}

const char* const kDescricao = "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.";

}  // namespace

TEST_F(Dividas, PendenciasDeUmaDivida)
{
    const struct {
        const char* nome;
        std::unique_ptr<DividaAR> divida;
        const char* ficha;
        std::vector<Esperado> esperado;
    } casos[] = {
        {"exterior sem descrição", Divida("Exterior", ""), "Dívidas Vinculadas à Atividade Rural - Exterior",
         {{true, "Descricao da Dívida", kDescricao}}},
        {"descrição de um branco", Divida("Brasil", " "), "", {}},
        {"país vazio", Divida("", ""), "Dívidas Vinculadas à Atividade Rural - Exterior", {{true, "Descricao da Dívida", kDescricao}}},
        {"paga negativa", Divida("Brasil", "Banco", -1), "Dívidas Vinculadas à Atividade Rural - Brasil",
         {{true, "Efetivamente Pagas em  2004 R$:", "Valor negativo"}}},
    };
    // Checked alone, a debt whose Pais is not "Brasil", including an empty one, is named on the
    // abroad sheet. A description of a single blank counts as filled in.
    for (const auto& caso : casos) {
        ListaPendencias lista;
        caso.divida->VerificarPendencias(lista, 1);
        EXPECT_EQ(Resumo(lista), caso.esperado) << caso.nome;
        for (const Pendencia& p : lista) EXPECT_EQ(p.Ficha, caso.ficha) << caso.nome;
    }
}

TEST_F(Dividas, VarreduraNumeraCadaLadoDe1)
{
    controladorDividas.IncluirDividaAR(id, Divida("", "Banco A"), kBrasil);
    controladorDividas.IncluirDividaAR(id, Divida("", "Banco B"), kBrasil);
    controladorDividas.IncluirDividaAR(id, Divida("", ""), kBrasil);  // an empty Pais: Brazil's all the same
    controladorDividas.IncluirDividaAR(id, Divida("Brasil", ""), kExterior);

    // In the scan the list decides the side: the Brazil list's empty-Pais debt is Brazil item 3,
    // and the "Brasil" debt stored abroad is abroad item 1.
    ListaPendencias lista;
    cadastroDividas.VerificarPendencias(id, lista);
    const std::vector<std::pair<std::string, int32_t>> esperado = {
        {"Dívidas Vinculadas à Atividade Rural - Brasil", 3},
        {"Dívidas Vinculadas à Atividade Rural - Exterior", 1},
    };
    EXPECT_EQ(Posicoes(lista), esperado);
}

TEST_F(Dividas, OrdemPorCodigoMantemAOrdemDosItens)
{
    controladorDividas.IncluirDividaAR(id, Divida("", "2"), kBrasil);
    controladorDividas.IncluirDividaAR(id, Divida("", "1"), kBrasil);
    auto iterador = controladorDividas.RecuperarDividasAR(id, kBrasil, Ordem::Codigo);
    // Ordering by code leaves the debts in insertion order, so "2" stays ahead of "1".
    EXPECT_EQ(iterador->Primeiro()->GetDiscriminacao(), "2");
}

// Every list of the statement raises EIndiceInvalido past its end, never reads outside it.
TEST_F(Dividas, IndicesForaDasListas)
{
    controladorDividas.IncluirDividaAR(id, Divida("", "Banco"), kExterior);
    auto dividas = controladorDividas.RecuperarDividasAR(id, kExterior, Ordem::Atual);
    // With one item, index 1 is already past the end, and a negative index is refused as well.
    EXPECT_THROW(dividas->Obter(1), EIndiceInvalido);
    EXPECT_THROW(dividas->Obter(-1), EIndiceInvalido);
    // Primeiro on an empty list throws; by contrast, Localizar on the empty month collection below
    // returns nullptr.
    EXPECT_THROW(controladorDividas.RecuperarDividasAR(id, kBrasil, Ordem::Atual)->Primeiro(), EIndiceInvalido);
    EXPECT_THROW(controladorImoveis.RecuperarIdentificacoesAR(id, kBrasil, Ordem::Atual)->Obter(0), EIndiceInvalido);
    EXPECT_THROW(controladorBens.RecuperarBensAR(id, kExterior, Ordem::Atual)->Ultimo(), EIndiceInvalido);
    EXPECT_THROW(controladorExterior.RecuperarReceitasDespesasExteriorAR(id)->Obter(0), EIndiceInvalido);

    ColecaoReceitasDespesasAR semMeses(std::make_shared<std::vector<ReceitaDespesaAR*>>());
    EXPECT_THROW(semMeses.Primeiro(), EIndiceInvalido);
    EXPECT_EQ(semMeses.Localizar(1), nullptr);
    EXPECT_FALSE(semMeses.PossuiValores());
    auto rebanho = controladorRebanhos.RecuperarRebanhosAR(id, kBrasil);
    // Proximo after the last herd row returns nullptr, the end a walk over the list can test for.
    EXPECT_EQ(rebanho->Proximo(rebanho->Ultimo()), nullptr);
}
