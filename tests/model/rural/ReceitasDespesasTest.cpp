/*
 * Tests rural revenue and expense records: the twelve Brazil month rows, the per-country foreign
 * rows, their value checks, their totals and the pending items they raise. The fixture helper
 * fills all months through the month controller, and Pais builds one foreign row. Mensagem turns a
 * thrown EErroKiru into its text, so each check can be compared with an expected message, where an
 * empty string means nothing was thrown. Tests read and write through the controllers and
 * cadastros of the AtividadeRural fixture. The last test shows that deleting a foreign row needs a
 * prior recover of that list.
 */
#include <gtest/gtest.h>

#include "model/comum/PercursoLista.h"
#include "tests/model/rural/AtividadeRural.h"

namespace {

// Adds a helper that gives every month of declaration id the same revenue and expense.
class ReceitasDespesas : public AtividadeRural {
protected:
    void PreencherMeses(double receita, double despesa)
    {
        // PercorrerLista walks the list the controller recovers for id and calls the lambda once
        // per month, which writes both values into that month's record.
        PercorrerLista(*controladorMeses.RecuperarReceitasDespesasAR(id), [&](ReceitaDespesaAR* mes) {
            mes->SetReceitaBrutaMensal(receita);
            mes->SetDespesaCusteioInvestimento(despesa);
        });
    }
};

// Builds one foreign row for a country code with its revenue, expense and dollar result, and hands
// ownership to the caller so it can be moved into the controller.
std::unique_ptr<ReceitaDespesaExteriorAR> Pais(int32_t codigo, double receita, double despesa, double dolar)
{
    auto linha = std::make_unique<ReceitaDespesaExteriorAR>();
    linha->SetCodigoPais(codigo);
    linha->SetReceitaBrutaTotal(receita);
    linha->SetDespesaCusteioInvestimento(despesa);
    linha->SetResultadoDolar(dolar);
    return linha;
}

// Runs a check and returns the text of the EErroKiru it throws, or an empty string when it returns
// normally; exceptions of other types pass through to the test.
template <typename Verificacao>
std::string Mensagem(Verificacao&& verificacao)
{
    try {
        verificacao();
    } catch (const EErroKiru& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST_F(ReceitasDespesas, ChecagensDeMesEValor)
{
    // Months 1 and 12 are the bounds that pass; 0 and 13 just outside them fail.
    EXPECT_EQ(Mensagem([] { ReceitaDespesaAR::ValidarMes(0); }), "Mês inválido");
    EXPECT_EQ(Mensagem([] { ReceitaDespesaAR::ValidarMes(13); }), "Mês inválido");
    EXPECT_EQ(Mensagem([] { ReceitaDespesaAR::ValidarMes(1); }), "");
    EXPECT_EQ(Mensagem([] { ReceitaDespesaAR::ValidarMes(12); }), "");

    // Each row pairs a value with the message all three record types must give, where empty means
    // the check passes. Values are cut to cents before the test, so -0.004 becomes 0 and passes,
    // while -0.01 stays negative and fails.
    const struct {
        double valor;
        const char* mensagem;
    } valores[] = {
        {0, ""}, {1234.56, ""}, {-0.01, "Valor negativo"},
        {-0.004, ""},        // cut to cents it is 0
        {10.009, ""},        // cut to cents first: more decimals never fail
        {1e11, "Valor informado excede o tamanho do campo"},
    };
    // The same table runs through the Brazil, foreign and result validators, so all three must
    // agree; the streamed value names the failing case.
    for (const auto& caso : valores) {
        EXPECT_EQ(Mensagem([&] { ReceitaDespesaAR::ValidarValor(caso.valor); }), caso.mensagem) << caso.valor;
        EXPECT_EQ(Mensagem([&] { ReceitaDespesaExteriorAR::ValidarValor(caso.valor); }), caso.mensagem) << caso.valor;
        EXPECT_EQ(Mensagem([&] { ResultadoAR::ValidarValor(caso.valor); }), caso.mensagem) << caso.valor;
    }
}

TEST_F(ReceitasDespesas, DozeMesesSomam)
{
    // Twelve months of 1000 revenue and 250 expense give 12 × 1000 = 12000 and 12 × 250 = 3000.
    PreencherMeses(1000, 250);
    EXPECT_EQ(controladorMeses.RecuperarReceitasDespesasAR(id)->Quantidade(), 12);
    EXPECT_DOUBLE_EQ(controladorMeses.CalcularTotalReceitaBrutaMensalAR(id), 12000.00);
    EXPECT_DOUBLE_EQ(controladorMeses.CalcularTotalDespesaCusteioInvestimentoAR(id), 3000.00);

    // A document edited by hand may lack a month: it counts as 0.
    std::vector<ReceitaDespesaAR> onze;
    // Builds eleven months that skip July and saves them for a second declaration straight through
    // DefinirSalvo.
    for (int32_t mes = 1; mes <= 12; ++mes) {
        if (mes == 7) continue;
        ReceitaDespesaAR linha;
        linha.SetMes(mes);
        linha.SetReceitaBrutaMensal(1000);
        onze.push_back(linha);
    }
    IdDeclaracaoPtr outra = std::make_shared<IdDeclaracao>("52998224725");
    meses->DefinirSalvo(outra->IDDeclaracao(), onze);
    // The skipped month is not created on lookup, and the total counts only the eleven present: 11
    // × 1000 = 11000.
    EXPECT_EQ(cadastroMeses->ObterMes(outra, 7), nullptr);
    EXPECT_DOUBLE_EQ(cadastroMeses->CalcularTotalReceitaBrutaMensal(outra), 11000.00);
}

TEST_F(ReceitasDespesas, MesNegativoViraPendenciaNaPosicaoDoMes)
{
    // Two negative values, in months 3 and 5, must each give one pending item in month order,
    // naming the Brazil sheet, the column and the month as the position.
    cadastroMeses->ObterMes(id, 3)->SetReceitaBrutaMensal(-0.01);
    cadastroMeses->ObterMes(id, 5)->SetDespesaCusteioInvestimento(-2);
    ListaPendencias lista;
    cadastroMeses->VerificarPendencias(id, lista);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0], Pendencia::CreateComMensagem(true, "Receitas e Despesas - Brasil", "Receitas", "Valor negativo", 3));
    EXPECT_EQ(lista[1], Pendencia::CreateComMensagem(true, "Receitas e Despesas - Brasil", "Despesas", "Valor negativo", 5));
}

TEST_F(ReceitasDespesas, PossuiValores)
{
    // The same iterator is kept across the changes, so PossuiValores reads the current values of
    // the month records.
    auto iterador = controladorMeses.RecuperarReceitasDespesasAR(id);
    EXPECT_FALSE(iterador->PossuiValores());
    // Negative revenue with zero expense still counts as having no values; a single positive cent
    // in December is enough.
    PreencherMeses(-5, 0);
    EXPECT_FALSE(iterador->PossuiValores());
    iterador->Localizar(12)->SetReceitaBrutaMensal(0.01);
    EXPECT_TRUE(iterador->PossuiValores());
}

TEST_F(ReceitasDespesas, PaisesDoExterior)
{
    // With no country included yet, all three foreign totals are zero.
    EXPECT_DOUBLE_EQ(controladorExterior.CalcularTotalReceitaBrutaExteriorAR(id), 0);
    EXPECT_DOUBLE_EQ(controladorExterior.CalcularTotalDespesaCusteioInvestimentoExteriorAR(id), 0);
    EXPECT_DOUBLE_EQ(controladorExterior.CalcularTotalResultadoDolarExteriorAR(id), 0);

    // Two countries add field by field: revenue 10000 + 300 = 10300, expense 12500 + 50 = 12550,
    // dollar result 600 − 100 = 500.
    controladorExterior.IncluirReceitaDespesaExteriorAR(id, Pais(249, 10000, 12500, 600));
    controladorExterior.IncluirReceitaDespesaExteriorAR(id, Pais(5, 300, 50, -100));
    EXPECT_DOUBLE_EQ(controladorExterior.CalcularTotalReceitaBrutaExteriorAR(id), 10300);
    EXPECT_DOUBLE_EQ(controladorExterior.CalcularTotalDespesaCusteioInvestimentoExteriorAR(id), 12550);
    EXPECT_DOUBLE_EQ(controladorExterior.CalcularTotalResultadoDolarExteriorAR(id), 500.00);

    auto iterador = controladorExterior.RecuperarReceitasDespesasExteriorAR(id);
    // The original-currency result of code 249 is its revenue minus its expense, 10000 − 12500 =
    // −2500; a code never included gives null.
    EXPECT_DOUBLE_EQ(iterador->Localizar(249)->CalcularResultadoOriginal(), -2500.00);
    EXPECT_EQ(iterador->Localizar(7), nullptr);
}

TEST_F(ReceitasDespesas, PendenciasDeUmPais)
{
    const char* const ficha = "Receitas e Despesas - Exterior";
    // Each case owns its foreign row and lists the expected flag, field and message of every item;
    // rows are checked with 2 as the position argument. A loss of exactly -9,999,999,999.99 fits
    // and raises nothing, while one cent more raises an item on the revenue field and one on
    // Resultado I.
    const struct {
        const char* nome;
        std::unique_ptr<ReceitaDespesaExteriorAR> linha;
        std::vector<Esperado> esperado;
    } casos[] = {
        {"código 5 procurado como 005", Pais(5, 1, 1, -50), {}},
        {"código fora da tabela", Pais(7, 1, 1, 0), {{true, "Pais", "Código inválido de país"}}},
        {"código de quatro algarismos", Pais(1058, 1, 1, 0), {{true, "Pais", "Código inválido de país"}}},
        {"valores negativos", Pais(105, -1, -2, 0),
         {{true, "Receita bruta anual - moeda estrangeira", "Valor negativo"},
          {true, "Despesas custeio/investimento - moeda estrangeira", "Valor negativo"}}},
        {"resultado em dólar grande demais", Pais(105, 0, 0, -2e11),
         {{true, "Resultado I - US$", "Valor informado excede o tamanho do campo"}}},
        // The file holds a minus sign and 10 digits: -9.999.999.999,99 at least.
        {"perda que o arquivo não comporta", Pais(105, 0, 10000000000.00, -10000000000.00),
         {{true, "Receita bruta anual - moeda estrangeira",
           "O resultado na moeda estrangeira (-10.000.000.000,00) passa do menor valor que a declaração aceita "
           "(-9.999.999.999,99)."},
          {true, "Resultado I - US$",
           "O resultado I em dólares (-10.000.000.000,00) passa do menor valor que a declaração aceita "
           "(-9.999.999.999,99)."}}},
        {"perda que o arquivo comporta", Pais(105, 0, 9999999999.99, -9999999999.99), {}},
    };
    // Every item a foreign row raises must name the foreign sheet, whatever the field.
    for (const auto& caso : casos) {
        ListaPendencias lista;
        caso.linha->VerificarPendencias(lista, 2);
        EXPECT_EQ(Resumo(lista), caso.esperado) << caso.nome;
        for (const Pendencia& p : lista) EXPECT_EQ(p.Ficha, ficha);
    }
}

// Deleting a row before the foreign list was ever recovered must throw ERepositorioXMLError naming
// both operations; ADD_FAILURE marks the case where nothing is thrown.
TEST_F(ReceitasDespesas, ExcluirPaisAntesDeRecuperarFalha)
{
    ReceitaDespesaExteriorAR linha;
    try {
        controladorExterior.ExcluirReceitaDespesaExteriorAR(id, &linha);
        ADD_FAILURE();
    } catch (const ERepositorioXMLError& e) {
        EXPECT_STREQ(e.what(),
                     "Repositório XML - Excluir Receitas e Despesas Rurais Exterior antes de Recuperar Receitas e Despesas "
                     "Rurais Exterior");
    }
}
