/*
 * Tests ControladorVariacaoCambial over a CadastroVariacaoCambial backed by an in-memory
 * repository that records the calls reaching it. Operations are kept per declaration id in four
 * kinds (Reais, MEstrangeira, Mistas and Especie), along with a set of transport totals. The tests
 * check that included objects are taken as copies, that each retrieval builds new objects, and
 * that, of an importer's whole sequence of calls, only the two saves are recorded by the
 * repository.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/variacaocambial/ControladorVariacaoCambial.h"
#include "tests/apoio/RepositorioVariacaoCambialMemoria.h"

namespace {

class CadastroVariacaoCambialTest : public ::testing::Test {
protected:
    // Kept as a shared pointer so the test can still read the repository's call log after the
    // cadastro takes its own reference.
    std::shared_ptr<RepositorioVariacaoCambialMemoria> repositorio = std::make_shared<RepositorioVariacaoCambialMemoria>();
    ControladorVariacaoCambial controlador{std::make_unique<CadastroVariacaoCambial>(repositorio)};
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");

    // Walks from Primeiro through Proximo until a null item, returning early on an empty iterator
    // so that Primeiro is never called on it.
    std::vector<int32_t> Numeros(const IIteratorVariacaoCambial& operacoes)
    {
        std::vector<int32_t> numeros;
        if (operacoes.Quantidade() == 0) return numeros;
        for (VariacaoCambial* o = operacoes.Primeiro(); o; o = operacoes.Proximo(o)) numeros.push_back(o->GetNumeroItem());
        return numeros;
    }
};

}  // namespace

TEST_F(CadastroVariacaoCambialTest, DeclaracaoNovaTemDemonstrativoVazio)
{
    // Each of the four lists is empty and every transport total is zero for a declaration with
    // nothing included.
    EXPECT_EQ(controlador.RecuperarVariacoesCambiaisReais(id)->Quantidade(), 0);
    EXPECT_EQ(controlador.RecuperarVariacoesCambiaisMEstrangeira(id)->Quantidade(), 0);
    EXPECT_EQ(controlador.RecuperarVariacoesCambiaisMistas(id)->Quantidade(), 0);
    EXPECT_EQ(controlador.RecuperarVariacoesCambiaisEspecie(id)->Quantidade(), 0);
    EXPECT_FALSE(controlador.PossuiVariacoesCambiais(id));
    const TransportesVariacaoCambial t = controlador.RecuperarTransportesVariacaoCambial(id);
    EXPECT_EQ(t.GetIsentoBens() + t.GetImpostoBens() + t.GetExclusivoBens() + t.GetImpostoEspecie() + t.GetExclusivoEspecie(), 0);
}

TEST_F(CadastroVariacaoCambialTest, ImportacaoPreencheOsTiposNaOrdem)
{
    VariacaoCambialReais antiga;
    // This item is removed by ExcluirVariacaoCambial below, so the Reais list later holds only
    // items 1 and 2.
    controlador.IncluirVariacaoCambialReais(id, antiga);

    // The importer's order of calls.
    controlador.ExcluirVariacaoCambial(id);
    TransportesVariacaoCambial transportes = controlador.RecuperarTransportesVariacaoCambial(id);
    // The transports are read, changed and saved back before any operation is included, and the
    // 12.5 must survive the later calls.
    transportes.SetExclusivoEspecie(12.5);
    controlador.SalvarTransportesVariacaoCambial(id, transportes);
    controlador.RecuperarVariacoesCambiaisReais(id);
    VariacaoCambialReais reais;
    for (const int32_t numero : {1, 2}) {
        reais.SetNumeroItem(numero);
        reais.SetTotalImpostoDevido(numero * 10);
        controlador.IncluirVariacaoCambialReais(id, reais);  // the caller keeps its object
    }
    // Included items are copies, so this later change leaves stored item 2 at 20 (2 × 10), as
    // checked further down.
    reais.SetTotalImpostoDevido(99);
    controlador.RecuperarVariacoesCambiaisMEstrangeira(id);
    controlador.RecuperarVariacoesCambiaisMistas(id);
    controlador.RecuperarVariacoesCambiaisEspecie(id);
    Especie especie;
    especie.SetNumeroItem(1);
    especie.SetNomeMoeda("Euro");
    // Incluir returns the item it added, so its alienation value is set in place before the
    // especie is copied in.
    especie.GetColecaoCAE().Incluir(std::make_unique<CustoAlienacaoEspecie>())->SetAlienacao(300);
    controlador.IncluirVariacaoCambialEspecie(id, especie);
    controlador.SalvarArquivoVariacaoCambial(id);

    // Of all the calls above, only the transport save and the final save are recorded, in that
    // order.
    EXPECT_EQ(repositorio->Chamadas(), (std::vector<std::string>{"SalvarTransportes 11144477735", "Salvar 11144477735"}));
    EXPECT_TRUE(controlador.PossuiVariacoesCambiais(id));
    auto doTipo0 = controlador.RecuperarVariacoesCambiaisReais(id);
    EXPECT_EQ(Numeros(*doTipo0), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(dynamic_cast<ApuracaoVC*>(doTipo0->Ultimo())->GetTotalImpostoDevido(), 20);
    EXPECT_EQ(controlador.RecuperarVariacoesCambiaisMEstrangeira(id)->Quantidade(), 0);
    EXPECT_EQ(controlador.RecuperarVariacoesCambiaisMistas(id)->Quantidade(), 0);
    auto especies = controlador.RecuperarVariacoesCambiaisEspecie(id);
    ASSERT_EQ(especies->Quantidade(), 1);
    const auto* lida = dynamic_cast<Especie*>(especies->Primeiro());
    ASSERT_NE(lida, nullptr);
    EXPECT_EQ(lida->GetNomeMoeda(), "Euro");
    EXPECT_EQ(lida->GetColecaoCAE().Primeiro()->GetAlienacao(), 300);
    EXPECT_EQ(controlador.RecuperarTransportesVariacaoCambial(id).GetExclusivoEspecie(), 12.5);
}

TEST_F(CadastroVariacaoCambialTest, CadaRecuperacaoTrazObjetosNovos)
{
    VariacaoCambialMEstrangeira operacao;
    operacao.SetNumeroItem(4);
    operacao.GetColecaoPrazoVCE().Incluir(std::make_unique<PrazoVCEstrangeira>())->SetCotacaoDolar(2.9);
    controlador.IncluirVariacaoCambialMEstrangeira(id, operacao);

    auto uma = controlador.RecuperarVariacoesCambiaisMEstrangeira(id);
    auto outra = controlador.RecuperarVariacoesCambiaisMEstrangeira(id);
    ASSERT_EQ(uma->Quantidade(), 1);
    // Two retrievals give distinct objects for the same stored item, and the nested prazo
    // collection is copied into each of them.
    EXPECT_NE(uma->Primeiro(), outra->Primeiro());
    auto* a = dynamic_cast<VariacaoCambialMEstrangeira*>(uma->Primeiro());
    auto* b = dynamic_cast<VariacaoCambialMEstrangeira*>(outra->Primeiro());
    ASSERT_TRUE(a && b);
    EXPECT_DOUBLE_EQ(a->GetColecaoPrazoVCE().Primeiro()->GetCotacaoDolar(), 2.9);
    EXPECT_DOUBLE_EQ(b->GetColecaoPrazoVCE().Primeiro()->GetCotacaoDolar(), 2.9);

    // Edits to retrieved objects are not written back.
    a->SetNumeroItem(8);
    // Localizar(4) still finds the item by its stored number, because the change to 8 made through
    // a was not written back.
    EXPECT_EQ(controlador.RecuperarVariacoesCambiaisMEstrangeira(id)->Localizar(4)->GetNumeroItem(), 4);
}
