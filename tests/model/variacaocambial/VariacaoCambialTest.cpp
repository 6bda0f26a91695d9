/*
 * Tests the exchange-variation model. Freshly constructed operations and their nested parts start
 * with DataVazia dates, zero totals and empty collections. A copied mixed operation holds its own
 * elements with the same values, and replacing an instalment collection drops the earlier items.
 * The collections report an out-of-range or empty access by throwing EIndiceInvalido, and an
 * element they cannot find by returning nullptr.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/variacaocambial/ColecaoVariacaoCambial.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"

// The nested parts are reached straight through getters on new objects. This shows they exist as
// soon as the operation is constructed, with no setup call needed first.
TEST(VariacaoCambial, NovasOperacoesComDatasVaziasEPartesProntas)
{
    VariacaoCambialReais reais;
    EXPECT_EQ(reais.GetDataUltimaParcela(), DataVazia);
    EXPECT_EQ(reais.GetIdentificacaoVC().GetDataAquisicao(), DataVazia);
    EXPECT_EQ(reais.GetIdentificacaoVC().GetDataAlienacao(), DataVazia);
    EXPECT_EQ(reais.GetColecaoPrazoVCReal().Quantidade(), 0);

    VariacaoCambialMEstrangeira estrangeira;
    EXPECT_EQ(estrangeira.GetColecaoPrazoVCE().Quantidade(), 0);
    EXPECT_EQ(estrangeira.GetIdentificacaoVC().GetDataAlienacao(), DataVazia);

    VariacaoCambialMista mista;
    EXPECT_EQ(mista.GetApuracaoReal().GetDataUltimaParcela(), DataVazia);
    EXPECT_EQ(mista.GetApuracaoReal().GetTotalImpostoDevido(), 0);
    EXPECT_EQ(mista.GetApuracaoEstrangeira().GetColecaoPrazoVCE().Quantidade(), 0);
    EXPECT_EQ(mista.GetColecaoICM().Quantidade(), 0);

    Especie especie;
    EXPECT_EQ(especie.GetColecaoCAE().Quantidade(), 0);

    // Temporaries are checked directly, so each element type starts with DataVazia on its own, not
    // only when it sits inside an operation's collection.
    EXPECT_EQ(PrazoVC().GetDataRecebimentoParcela(), DataVazia);
    EXPECT_EQ(PrazoVCEstrangeira().GetDataRecebimentoParcela(), DataVazia);
    EXPECT_EQ(CustoAlienacaoEspecie().GetDataAlienacao(), DataVazia);
    EXPECT_EQ(ImpostoConsolidadoMistoVC().GetData(), DataVazia);
}

TEST(VariacaoCambial, PartesSaoDaOperacao)
{
    VariacaoCambialMista mista;
    mista.GetApuracaoEstrangeira().GetColecaoPrazoVCE().Incluir(std::make_unique<PrazoVCEstrangeira>());
    // Incluir returns a pointer to the element now stored, so SetImposto1 changes the object
    // inside the collection, not a copy.
    mista.GetColecaoICM().Incluir(std::make_unique<ImpostoConsolidadoMistoVC>())->SetImposto1(3);

    // A copy has its own parts.
    VariacaoCambialMista copia = mista;
    ASSERT_EQ(copia.GetColecaoICM().Quantidade(), 1);
    // If the two pointers were equal, the copy would be sharing the original's element. The next
    // check then shows the value 3 was carried into the copy's own element.
    EXPECT_NE(copia.GetColecaoICM().Primeiro(), mista.GetColecaoICM().Primeiro());
    EXPECT_EQ(copia.GetColecaoICM().Primeiro()->GetImposto1(), 3);

    // Replacing a list frees the old instalments (the sanitizer checks each is freed once).
    std::vector<std::unique_ptr<PrazoVCEstrangeira>> novas;
    novas.push_back(std::make_unique<PrazoVCEstrangeira>());
    novas.push_back(std::make_unique<PrazoVCEstrangeira>());
    // The vector of two instalments is moved into the collection, which replaces the one added at
    // the top of the test. The count is then 2, not 3.
    mista.GetApuracaoEstrangeira().SetColecaoPrazoVCE(ColecaoPrazoVCEstrangeira(std::move(novas)));
    EXPECT_EQ(mista.GetApuracaoEstrangeira().GetColecaoPrazoVCE().Quantidade(), 2);
    // Setting an empty collection drops both instalments and leaves a count of 0.
    mista.GetApuracaoEstrangeira().SetColecaoPrazoVCE(ColecaoPrazoVCEstrangeira());
    EXPECT_EQ(mista.GetApuracaoEstrangeira().GetColecaoPrazoVCE().Quantidade(), 0);
}

// Ultimo throws on an empty collection. Anterior returns nullptr both for the first element and
// for an object that was never included, and TemAnterior is false in both cases.
TEST(ColecaoCustoAlienacaoEspecie, NavegadorDoRegistro)
{
    ColecaoCustoAlienacaoEspecie vendas;
    EXPECT_THROW(vendas.Ultimo(), EIndiceInvalido);
    auto* a = vendas.Incluir(std::make_unique<CustoAlienacaoEspecie>());
    auto* b = vendas.Incluir(std::make_unique<CustoAlienacaoEspecie>());
    // `fora` lives on the stack and is never included. The lookups have to go by address and must
    // not take membership for granted.
    CustoAlienacaoEspecie fora;
    EXPECT_EQ(vendas.Ultimo(), b);
    EXPECT_EQ(vendas.Anterior(b), a);
    EXPECT_EQ(vendas.Anterior(a), nullptr);
    EXPECT_EQ(vendas.Anterior(&fora), nullptr);
    EXPECT_TRUE(vendas.TemAnterior(b));
    EXPECT_FALSE(vendas.TemAnterior(a));
    EXPECT_FALSE(vendas.TemAnterior(&fora));
}

TEST(ColecaoVariacaoCambial, LocalizarPorNumeroDoItem)
{
    ColecaoVariacaoCambial vazia;
    EXPECT_THROW(vazia.Localizar(1), EIndiceInvalido);
    EXPECT_THROW(vazia.Primeiro(), EIndiceInvalido);

    ColecaoVariacaoCambial operacoes;
    // Each Especie gets a number item and is stored through its base type. The lambda returns the
    // VariacaoCambial* that Incluir yields, for the later comparisons by address.
    auto incluir = [&](int32_t numero) {
        auto especie = std::make_unique<Especie>();
        especie->SetNumeroItem(numero);
        return operacoes.Incluir(std::move(especie));
    };
    VariacaoCambial* primeira = incluir(1);
    VariacaoCambial* segunda = incluir(2);
    // A second item numbered 2 is accepted, since the collection does not reject duplicates. That
    // is why Quantidade is 3 and Localizar(2) has two candidates.
    incluir(2);
    EXPECT_EQ(operacoes.Localizar(1), primeira);
    EXPECT_EQ(operacoes.Localizar(2), segunda);  // the first one wins
    EXPECT_EQ(operacoes.Localizar(9), nullptr);
    // IndiceDe counts from zero, so the second inclusion is at index 1.
    EXPECT_EQ(operacoes.IndiceDe(segunda), 1);
    EXPECT_EQ(operacoes.Quantidade(), 3);
}
