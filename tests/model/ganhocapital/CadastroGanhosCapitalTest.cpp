/*
 * Tests ControladorGanhosCapital over an in-memory repository that records each call it gets, and
 * ColecaoBemGanhoCapital as a view over a shared vector of asset pointers. The fixture builds the
 * controller on a CadastroGanhosCapital over that repository and keeps the repository, so the
 * tests can read its call log. Tests cover an empty new statement, one share participation being
 * enough to hold assets, and the import sequence that clears a statement and rebuilds it,
 * including which calls reach the repository.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ganhocapital/ColecaoBemGanhoCapital.h"
#include "model/ganhocapital/ControladorGanhosCapital.h"
#include "tests/apoio/RepositorioGanhosCapitalMemoria.h"

namespace {

template <typename Bem>
std::unique_ptr<Bem> Novo(int32_t numeroItem, double impostoDevido = 0)
{
    // Only the item number and the tax due are set; the rest keeps each asset type's defaults.
    auto bem = std::make_unique<Bem>();
    bem->SetNumeroItem(numeroItem);
    bem->SetImpostoDevido(impostoDevido);
    return bem;
}

class CadastroGanhosCapitalTest : public ::testing::Test {
protected:
    std::shared_ptr<RepositorioGanhosCapitalMemoria> repositorio = std::make_shared<RepositorioGanhosCapitalMemoria>();
    ControladorGanhosCapital controlador{std::make_unique<CadastroGanhosCapital>(repositorio)};
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");
};

}  // namespace

TEST(ColecaoBemGanhoCapital, LocalizarPorNumeroDoItem)
{
    BemMovelGanhoCapital a, b, c;
    a.SetNumeroItem(1);
    b.SetNumeroItem(2);
    c.SetNumeroItem(2);
    auto lista = std::make_shared<std::vector<BemGanhoCapital*>>();
    // The collection shares the vector, so the later assignments to *lista change what it sees
    // without rebuilding it.
    ColecaoBemGanhoCapital colecao(lista);
    // On an empty list Localizar throws, while on a filled list a missing number gives nullptr, as
    // Localizar(3) shows below.
    EXPECT_THROW(colecao.Localizar(1), EIndiceInvalido);  // callers test the count first
    EXPECT_THROW(colecao.Primeiro(), EIndiceInvalido);

    *lista = {&a, &b, &c};
    EXPECT_EQ(colecao.Localizar(1), &a);
    // b and c are both numbered 2; the search stops at b, the earlier one.
    EXPECT_EQ(colecao.Localizar(2), &b);  // the first one wins
    EXPECT_EQ(colecao.Localizar(3), nullptr);
    EXPECT_EQ(colecao.Anterior(&a), nullptr);
    EXPECT_EQ(colecao.Proximo(&c), nullptr);
    // IndiceDe is zero-based: c is the third pointer, index 2.
    EXPECT_EQ(colecao.IndiceDe(&c), 2);

    *lista = {&a, &c};
    EXPECT_EQ(colecao.Localizar(2), &c);  // the number of the last asset gives the last asset
}

TEST_F(CadastroGanhosCapitalTest, DemonstrativoNovoEstaVazio)
{
    // A declaration never written has empty lists for all three asset kinds and an exempt total of
    // 0.
    EXPECT_FALSE(controlador.PossuiBensGanhoCapital(id));
    EXPECT_EQ(controlador.RecuperarBensImoveisGanhoCapital(id)->Quantidade(), 0);
    EXPECT_EQ(controlador.RecuperarBensMoveisGanhoCapital(id)->Quantidade(), 0);
    EXPECT_EQ(controlador.RecuperarBensParticipacaoSocietariaGanhoCapital(id)->Quantidade(), 0);
    EXPECT_EQ(controlador.RecuperarTransportesGanhoCapital(id).CalcularTotalIsento(), 0);
}

TEST_F(CadastroGanhosCapitalTest, UmaParticipacaoBastaParaPossuirBens)
{
    controlador.IncluirBemParticipacaoSocietariaGanhoCapital(id, Novo<BemParticipacaoSocietariaGanhoCapital>(1));
    EXPECT_TRUE(controlador.PossuiBensGanhoCapital(id));
    // The other declaration id has nothing, so holding assets is tracked per declaration.
    EXPECT_FALSE(controlador.PossuiBensGanhoCapital(std::make_shared<IdDeclaracao>("52998224725")));
}

TEST_F(CadastroGanhosCapitalTest, ImportacaoSubstituiODemonstrativo)
{
    // This iterator is taken before the deletion and never taken again, so the later checks show
    // it follows the rebuilt list.
    auto imoveis = controlador.RecuperarBensImoveisGanhoCapital(id);
    controlador.IncluirBemImovelGanhoCapital(id, Novo<BemImovelGanhoCapital>(7));

    // The import's order of calls.
    controlador.ExcluirGanhosCapital(id);
    EXPECT_EQ(imoveis->Quantidade(), 0);  // an iterator obtained earlier sees the emptied list
    TransportesGanhoCapital transportes = controlador.RecuperarTransportesGanhoCapital(id);
    transportes.SetTotalPequenoValor(1000);
    transportes.SetTotalImpostoPago(15);
    controlador.SalvarTransportesGanhoCapital(id, transportes);
    controlador.SalvarArquivoGanhosCapital(id);
    controlador.RecuperarBensImoveisGanhoCapital(id);
    controlador.IncluirBemImovelGanhoCapital(id, Novo<BemImovelGanhoCapital>(1));
    controlador.IncluirBemImovelGanhoCapital(id, Novo<BemImovelGanhoCapital>(2, 30));
    controlador.SalvarBensImoveisGanhoCapital(id);
    controlador.RecuperarBensMoveisGanhoCapital(id);
    controlador.IncluirBemMovelGanhoCapital(id, Novo<BemMovelGanhoCapital>(1));
    controlador.SalvarBensMoveisGanhoCapital(id);
    controlador.RecuperarBensParticipacaoSocietariaGanhoCapital(id);
    controlador.SalvarBensParticipacaoSocietariaGanhoCapital(id);

    const std::string d = " 11144477735";
    // Reads never reach the repository: no Recuperar call, including the transport read, appears
    // in the log. Only inclusions, the deletion and saves are logged, each followed by a space and
    // the declaration id. The share-participation save is logged even with an empty list.
    EXPECT_EQ(repositorio->Chamadas(),
              (std::vector<std::string>{"IncluirBemImovel" + d, "ExcluirRepositorio" + d, "SalvarTransportes" + d, "Salvar" + d,
                                        "IncluirBemImovel" + d, "IncluirBemImovel" + d, "SalvarBensImoveis" + d,
                                        "IncluirBemMovel" + d, "SalvarBensMoveis" + d, "SalvarBensParticipacao" + d}));

    ASSERT_EQ(imoveis->Quantidade(), 2);
    // The two assets keep their inclusion order: item 1 first, and item 2 with tax 30 last.
    EXPECT_EQ(imoveis->Ultimo()->GetImpostoDevido(), 30);
    EXPECT_EQ(imoveis->Primeiro()->GetNumeroItem(), 1);
    // The twelve-month collection of an asset created by Novo is already filled, so month 12 is
    // numbered 12.
    EXPECT_EQ(dynamic_cast<BemImovelGanhoCapital*>(imoveis->Primeiro())->GetColecaoCPGC().RecuperarPorMes(12).GetMesRecebimento(), 12);

    // Each retrieval of the totals is a copy of its own.
    TransportesGanhoCapital uma = controlador.RecuperarTransportesGanhoCapital(id);
    // RecuperarTransportesGanhoCapital returns a value. Changing uma leaves outra and the stored
    // totals at 1000 and 15, as saved earlier.
    TransportesGanhoCapital outra = controlador.RecuperarTransportesGanhoCapital(id);
    uma.SetTotalPequenoValor(1);
    EXPECT_EQ(outra.GetTotalPequenoValor(), 1000);
    EXPECT_EQ(controlador.RecuperarTransportesGanhoCapital(id).GetTotalImpostoPago(), 15);
}
