/*
 * Tests the rural assets and herd sections: the per-item checks of BemAR and RebanhoAR, the
 * registry scans that cover both sides, lookup by code, and how the herd repository caches one
 * side while keeping the edits of both. Ativo and Rebanho build filled items by value.
 * EsvaziarDemais pushes every row of one side below zero so that a scan reports each row. Tests
 * that scan write through the fixture's controllers first, then call its standalone registries,
 * which read the same repositories.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/comum/PercursoLista.h"
#include "tests/model/rural/AtividadeRural.h"

namespace {

class BensRebanhos : public AtividadeRural {
protected:
    // Every row of the side's herd ends the year below zero.
    void EsvaziarDemais(bool lado)
    {
        // Fresh rows hold zeros (see RebanhoPossuiValoresELocalizar), so selling 1 leaves each row
        // at final stock -1 and gives it exactly one pendency.
        PercorrerLista(*controladorRebanhos.RecuperarRebanhosAR(id, lado), [](RebanhoAR* r) { r->SetVendas(1); });
    }
};

// pais is the side text ("Brasil" or "Exterior"), while paisBem is the numeric country looked up
// in the Paises table, and only on the abroad side.
BemAR Ativo(const std::string& pais, const std::string& codigo, int32_t paisBem, const std::string& discriminacao, double valor)
{
    BemAR bem;
    bem.SetPais(pais);
    bem.SetCodigo(codigo);
    bem.SetPaisBem(paisBem);
    bem.SetDiscriminacao(discriminacao);
    bem.SetValorAnoAtual(valor);
    return bem;
}

const char* const kDiscriminacao =
    "Preencha o campo de discriminação com descrição, data e valor de aquisição e de venda, quando for o caso.";
const char* const kRebanho =
    "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais aquisições mais nascimentos";

// Arguments follow the stock formula final = inicial + aquisicoes + nascidos - consumos - vendas.
// For example, Rebanho(10, 5, 3, 2, 16) gives 10 + 5 + 3 - 2 - 16 = 0.
RebanhoAR Rebanho(double inicial, double aquisicoes, double nascidos, double consumos, double vendas)
{
    RebanhoAR rebanho;
    rebanho.SetEstoqueInicial(inicial);
    rebanho.SetAquisicoes(aquisicoes);
    rebanho.SetNascidos(nascidos);
    rebanho.SetConsumosPerdas(consumos);
    rebanho.SetVendas(vendas);
    return rebanho;
}

}  // namespace

TEST_F(BensRebanhos, PendenciasDeUmBem)
{
    const struct {
        const char* nome;
        BemAR bem;
        std::vector<Esperado> esperado;
    } casos[] = {
        {"completo no Brasil", Ativo("Brasil", "05", 0, "Trator", 1000), {}},
        {"país não é examinado no Brasil", Ativo("Brasil", "05", 999, "Trator", 1000), {}},
        {"país 5 procurado como 005", Ativo("Exterior", "05", 5, "Trator", 1000), {}},
        {"país fora da tabela", Ativo("Exterior", "05", 7, "Trator", 1000), {{true, "Pais do Bem", "Código de país inválido"}}},
        // Cut to three characters, 1058 would pass as 105.
        {"país de quatro algarismos", Ativo("Exterior", "05", 1058, "Trator", 1000),
         {{true, "Pais do Bem", "Código de país inválido"}}},
        {"tudo errado", Ativo("Exterior", "77", 0, "", -1),
         {{true, "Tipo do Bem", "Código de bem inválido"},
          {true, "Pais do Bem", "Código de país inválido"},
          {true, "Descricao do Bem", kDiscriminacao},
          {true, "Valor do Bem", "Valor negativo"}}},
    };
    // The country is padded to three digits: 5 becomes "005" and is found, 7 becomes "007" and is
    // absent. 1058 stays four digits and is refused rather than cut down to 105. The last case
    // fixes the order of errors: type, country, description, value.
    for (const auto& caso : casos) EXPECT_EQ(PendenciasDe(caso.bem), caso.esperado) << caso.nome;

    // The text form is refused when longer than three characters, even though "1058" and "1050"
    // both begin with the table key 105.
    EXPECT_THROW(BemAR::ValidarPaisBem("1058"), EErroKiru);
    EXPECT_THROW(BemAR::ValidarPaisBem("1050"), EErroKiru);
    EXPECT_NO_THROW(BemAR::ValidarPaisBem("105"));
}

TEST_F(BensRebanhos, BensDosDoisLadosNaVarreduraELocalizar)
{
    controladorBens.IncluirBemAR(id, std::make_unique<BemAR>(Ativo("", "05", 0, "Trator", 1)), kBrasil);
    controladorBens.IncluirBemAR(id, std::make_unique<BemAR>(Ativo("", "12", 0, "", 1)), kBrasil);
    // Stored with an empty Pais on the abroad side: still checked as an asset abroad.
    bens->DefinirSalvo("52998224725", kExterior, {Ativo("", "01", 0, "Terra", 1)});
    // Only the abroad asset stored directly above belongs to this declaration.
    IdDeclaracaoPtr outra = std::make_shared<IdDeclaracao>("52998224725");
    controladorBens.SalvarBensAR(id, kBrasil);

    ListaPendencias lista;
    cadastroBens.VerificarPendencias(id, lista);
    // The first Brazil asset is complete; the second has an empty description, so its single error
    // carries item 2.
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Ficha, "Bens da Atividade Rural - Brasil");
    EXPECT_EQ(lista[0].Item, 2);

    lista.clear();
    // The stored abroad asset has an empty Pais yet is checked as abroad, and paisBem 0 is not in
    // Paises, so its one error is the country.
    cadastroBens.VerificarPendencias(outra, lista);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Ficha, "Bens da Atividade Rural - Exterior");
    EXPECT_EQ(lista[0].Campo, "Pais do Bem");

    // On a side that has items, an absent code throws EErroKiru naming the code. On the empty
    // abroad side, Localizar returns nullptr instead.
    auto iterador = controladorBens.RecuperarBensAR(id, kBrasil, Ordem::Atual);
    EXPECT_EQ(iterador->Localizar("12"), iterador->Ultimo());
    try {
        iterador->Localizar("09");
        ADD_FAILURE();
    } catch (const EErroKiru& e) {
        EXPECT_STREQ(e.what(), "Não foi informado bem com código 09");
    }
    EXPECT_EQ(controladorBens.RecuperarBensAR(id, kExterior, Ordem::Atual)->Localizar("09"), nullptr);
}

TEST_F(BensRebanhos, CadaChecagemDoRebanhoUsaOValorNovoEOsOutrosGuardados)
{
    // The row is exactly balanced at 0, so it has no pendency on its own.
    const RebanhoAR rebanho = Rebanho(10, 5, 3, 2, 16);
    EXPECT_DOUBLE_EQ(rebanho.CalcularEstoqueFinal(), 0);
    EXPECT_TRUE(PendenciasDe(rebanho).empty());

    // Each ValidarX(v) recomputes the final stock with v in place of the stored field. For
    // example, EstoqueInicial 5 gives 5 + 5 + 3 - 2 - 16 = -5, Nascidos 0 gives -3, and Vendas 17
    // gives -1, each refused; the stored values give 0 and pass.
    const struct {
        const char* campo;
        std::function<void(double)> validar;
        double aceito;
        double recusado;
    } casos[] = {
        {"EstoqueInicial", [&](double v) { rebanho.ValidarEstoqueInicial(v); }, 10, 5},
        {"Aquisicoes", [&](double v) { rebanho.ValidarAquisicoes(v); }, 5, 4},
        {"Nascidos", [&](double v) { rebanho.ValidarNascidos(v); }, 3, 0},
        {"ConsumosPerdas", [&](double v) { rebanho.ValidarConsumosPerdas(v); }, 2, 3},
        {"Vendas", [&](double v) { rebanho.ValidarVendas(v); }, 16, 17},
    };
    for (const auto& caso : casos) {
        // The accepted value equals the stored one, so the recomputed stock is 0 and nothing is
        // thrown.
        EXPECT_NO_THROW(caso.validar(caso.aceito)) << caso.campo;
        try {
            caso.validar(caso.recusado);
            ADD_FAILURE() << caso.campo;
        } catch (const EErroKiru& e) {
            EXPECT_STREQ(e.what(), kRebanho) << caso.campo;
        }
    }
    EXPECT_DOUBLE_EQ(rebanho.GetVendas(), 16);  // the checks never change the row
}

// Every head count is written in a field of 10 positions: 99.999.999,99 at most, typed or
// computed as the final stock.
TEST_F(BensRebanhos, QuantidadeAlemDoQueADeclaracaoAceitaERecusadaEPendente)
{
    const double maximo = 99999999.99;
    const std::string final = "O estoque final (199.999.999,97) passa do maior valor que a declaração aceita (99.999.999,99).";
    const std::string informado =
        "O valor informado (100.000.000,00) passa do maior valor que a declaração aceita (99.999.999,99).";
    // The row starts at the maximum, so any inflow overflows the final stock. For example,
    // Aquisicoes maximo - 0.01 gives 99.999.999,99 + 99.999.999,98 = 199.999.999,97, the figure in
    // final.
    const RebanhoAR rebanho = Rebanho(maximo, 0, 0, 0, 0);
    const struct {
        const char* campo;
        std::function<void(double)> validar;
        double valor;
        std::string mensagem;  // empty: accepted
    } casos[] = {
        {"Aquisicoes", [&](double v) { rebanho.ValidarAquisicoes(v); }, maximo - 0.01, final},
        {"Nascidos", [&](double v) { rebanho.ValidarNascidos(v); }, maximo - 0.01, final},
        {"Nascidos", [&](double v) { rebanho.ValidarNascidos(v); }, 0, ""},
        {"EstoqueInicial", [&](double v) { rebanho.ValidarEstoqueInicial(v); }, 100000000, informado},
        {"Vendas", [&](double v) { Rebanho(maximo, maximo, 0, 0, 0.01).ValidarVendas(v); }, maximo, ""},
        {"Vendas", [&](double v) { Rebanho(maximo, maximo, 0, 0, 0).ValidarVendas(v); }, 100000000, informado},
    };
    // Vendas maximo on a row of maximo + maximo leaves a final stock of exactly maximo and passes.
    // Vendas 100.000.000 is refused for its own size with informado, although the stock it leaves,
    // 99.999.999,98, would fit.
    for (const auto& caso : casos) {
        try {
            caso.validar(caso.valor);
            EXPECT_EQ(caso.mensagem, "") << caso.campo;
        } catch (const EErroKiru& e) {
            EXPECT_EQ(e.what(), caso.mensagem) << caso.campo;
        }
    }

    // A stored row beyond the fields (an older file, a sheet that did not refuse) is an error.
    RebanhoAR guardado = Rebanho(maximo, maximo, 0, 0, 0);
    guardado.SetCodigo(3);
    // The stored row's final stock, maximo + maximo = 199.999.999,98, is reported against the
    // Estoque Inicial field, and the message names the species code.
    EXPECT_EQ(PendenciasDe(guardado),
              (std::vector<Esperado>{{true, "Estoque Inicial",
                                      "O estoque final da espécie de código 3 (199.999.999,98) passa do maior valor que "
                                      "a declaração aceita (99.999.999,99)."}}));
    // Each stored field above the maximum gives its own error, in field order. The final stock,
    // 100.000.000 - 100.000.000 = 0, adds none.
    guardado = Rebanho(100000000, 0, 0, 0, 100000000);
    guardado.SetCodigo(2);
    EXPECT_EQ(PendenciasDe(guardado),
              (std::vector<Esperado>{
                  {true, "Estoque Inicial",
                   "O estoque inicial da espécie de código 2 (100.000.000,00) passa do maior valor que a declaração "
                   "aceita (99.999.999,99)."},
                  {true, "Vendas no Ano",
                   "O total de vendas da espécie de código 2 (100.000.000,00) passa do maior valor que a declaração aceita "
                   "(99.999.999,99)."}}));
    // Consumption can absorb large inflows: maximo + maximo - maximo lands exactly on the limit,
    // which is not an error.
    EXPECT_TRUE(PendenciasDe(Rebanho(maximo, maximo, 0, maximo, 0)).empty());
}

TEST_F(BensRebanhos, PendenciaDoRebanhoNomeiaOLadoOndeEstaGuardado)
{
    RebanhoAR negativo = Rebanho(0, 0, 0, 0, 1);
    const std::vector<Esperado> esperado = {{true, "Estoque Inicial", kRebanho}};
    // 0 - 1 = -1 gives the herd message, attached to the Estoque Inicial field.
    EXPECT_EQ(PendenciasDe(negativo), esperado);

    // Rows the store creates carry an empty Pais; the Brazil side's are still Brazil's.
    controladorRebanhos.RecuperarRebanhosAR(id, kBrasil)->Primeiro()->SetVendas(1);
    ListaPendencias lista;
    // The sheet title comes from the list that holds the row, not from its empty Pais.
    cadastroRebanhos.VerificarPendencias(id, lista);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Ficha, "Movimentação do Rebanho - Brasil");
}

TEST_F(BensRebanhos, VarreduraDosDoisLadosDeixaOLadoQueEstava)
{
    for (bool antes : {kBrasil, kExterior}) {
        EsvaziarDemais(kBrasil);
        EsvaziarDemais(kExterior);
        controladorRebanhos.RecuperarRebanhosAR(id, antes);
        // The cached side follows the last RecuperarRebanhosAR; the value is recorded and compared
        // after the scan.
        const int tipo = rebanhos->GetTipoCache();
        EXPECT_EQ(tipo, antes ? 35 : 12);

        ListaPendencias lista;
        // The scan visits both sides, yet it must leave the cache on the side loaded before it.
        cadastroRebanhos.VerificarPendencias(id, lista);
        std::vector<std::pair<std::string, int32_t>> esperado;
        // Each side has five rows, all below zero, so the scan reports Brazil items 1 to 5 and
        // then abroad items 1 to 5, each side numbered from 1.
        for (int32_t i = 1; i <= 5; ++i) esperado.emplace_back("Movimentação do Rebanho - Brasil", i);
        for (int32_t i = 1; i <= 5; ++i) esperado.emplace_back("Movimentação do Rebanho - Exterior", i);
        EXPECT_EQ(Posicoes(lista), esperado);
        EXPECT_EQ(rebanhos->GetTipoCache(), tipo);
    }
}

// The store holds one side at a time, but moving to the other side never drops typed values.
TEST_F(BensRebanhos, EdicoesDeUmLadoSobrevivemAoOutroLado)
{
    RebanhoAR* bovinos = controladorRebanhos.RecuperarRebanhosAR(id, kBrasil)->Localizar(1);
    bovinos->SetEstoqueInicial(40);
    controladorRebanhos.RecuperarRebanhosAR(id, kExterior)->Localizar(1)->SetEstoqueInicial(7);
    ListaPendencias lista;
    // Scanning both sides moves the cache across sides.
    cadastroRebanhos.VerificarPendencias(id, lista);

    auto brasil = controladorRebanhos.RecuperarRebanhosAR(id, kBrasil);
    // Back on Brazil, the same row object returns with its edit, and the repository has loaded
    // Brazil only once.
    EXPECT_EQ(brasil->Localizar(1), bovinos);
    EXPECT_DOUBLE_EQ(bovinos->GetEstoqueInicial(), 40);
    EXPECT_EQ(rebanhos->Carregamentos(kBrasil), 1);

    // The abroad side is kept too, so it can still be saved.
    controladorRebanhos.SalvarRebanhosAR(id, kExterior);
    EXPECT_DOUBLE_EQ(rebanhos->Salvo(id->IDDeclaracao(), kExterior)[0].GetEstoqueInicial(), 7);
    // 12 is the value read after recovering Brazil in VarreduraDosDoisLadosDeixaOLadoQueEstava, so
    // saving abroad leaves the cache on Brazil.
    EXPECT_EQ(rebanhos->GetTipoCache(), 12);

    // Another declaration drops both sides.
    IdDeclaracaoPtr outra = std::make_shared<IdDeclaracao>("52998224725");
    // Recovering another declaration discards both cached sides, so saving its abroad side without
    // recovering it throws.
    controladorRebanhos.RecuperarRebanhosAR(outra, kBrasil);
    try {
        controladorRebanhos.SalvarRebanhosAR(outra, kExterior);
        ADD_FAILURE();
    } catch (const ERepositorioXMLError& e) {
        EXPECT_STREQ(e.what(), "Repositório XML - Salvar Rebanhos Exterior antes de Recuperar Rebanhos Exterior");
    }
    // Returning to id reloads Brazil from the repository, where the typed 40 was never saved, so
    // the row reads 0.
    EXPECT_DOUBLE_EQ(controladorRebanhos.RecuperarRebanhosAR(id, kBrasil)->Localizar(1)->GetEstoqueInicial(), 0);
}

TEST_F(BensRebanhos, RebanhoPossuiValoresELocalizar)
{
    auto iterador = controladorRebanhos.RecuperarRebanhosAR(id, kExterior);
    // Each side starts with five rows; PossuiValores turns true once one of them holds a value.
    EXPECT_EQ(iterador->Quantidade(), 5);
    EXPECT_FALSE(iterador->PossuiValores());
    iterador->Localizar(5)->SetNascidos(2);
    EXPECT_TRUE(iterador->PossuiValores());
    // On a non-empty list an absent species code returns nullptr, while an empty ColecaoRebanhoAR
    // throws EIndiceInvalido.
    EXPECT_EQ(iterador->Localizar(9), nullptr);

    ColecaoRebanhoAR vazia(std::make_shared<std::vector<RebanhoAR*>>());
    EXPECT_THROW(vazia.Localizar(1), EIndiceInvalido);
    EXPECT_FALSE(vazia.PossuiValores());
}

// With rows the code must be one of them; while the table has no rows, 01 to 99 pass and a
// blank or ill-formed code is still refused.
TEST(CodigoBemAR, ComESemLinhasNaTabela)
{
    const std::pair<const char*, std::pair<bool, bool>> casos[] = {
        // code, {valid with rows, valid without rows}
        {"01", {true, true}},   {"05", {true, true}}, {"02", {false, true}}, {"99", {false, true}},
        {"00", {false, false}}, {"", {false, false}}, {"1", {false, false}}, {"001", {false, false}},
        {"1a", {false, false}}, {" 1", {false, false}},
    };
    // Each pass builds its own TabelasMemoria. ValidarCodigo is static and gets no table argument,
    // so the table alive in the loop body decides the result.
    for (const bool comLinhas : {true, false}) {
        TabelasMemoria tabelas;
        // With rows present, only 01 and 05 pass; 02 and 99 are well formed but absent from the
        // table.
        if (comLinhas) tabelas.Linhas(TDefRepositorios::TipoBensAR, {{"01", "Terra nua"}, {"05", "Trator"}});
        for (const auto& [codigo, validos] : casos) {
            SCOPED_TRACE(std::string("\"") + codigo + "\" " + (comLinhas ? "com linhas" : "sem linhas"));
            std::string erro;
            try {
                BemAR::ValidarCodigo(codigo);
            } catch (const EErroKiru& e) {
                erro = e.what();
            }
            // Without rows, a code must be exactly two digits from 01 to 99. 00, a single digit,
            // three digits, a letter or a leading blank are all refused.
            EXPECT_EQ(erro, (comLinhas ? validos.first : validos.second) ? "" : "Código de bem inválido");
        }
    }
}
