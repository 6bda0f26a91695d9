/*
 * Covers debts: the static validators of Divida, VerificarPendencias on a single debt, the sweep
 * CadastroDividas runs over a declaration, the totals and ordering served by ControladorDividas,
 * and the lookups on its iterator. The fixture shares one in-memory repository between the
 * controller, which owns its own CadastroDividas, and a second CadastroDividas. Debts included
 * through the controller are therefore seen by the sweep. The TipoDivida table holds codes 11, 12
 * and 16, and every debt is filed under the fixed key in id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dividas/ColecaoDividas.h"
#include "model/dividas/ControladorDividas.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/RepositorioListaMemoria.h"
#include "tests/apoio/TabelasMemoria.h"

namespace {

using RepositorioDividas = RepositorioListaMemoria<IRepositorioDivida, ColecaoDividas>;

const std::string Ficha = "Dívidas e Ônus Reais";
const std::string CampoCodigo = "Código do Dívida";
const std::string CampoDescricao = "Descrição da dívida";
const std::string CampoAnterior = "Valor da Dívida no ano anterior";
const std::string CampoAtual = "Valor da Dívida no ano atual";

// Builds a debt through its setters alone, so a pending-item case needs no repository.
Divida NovaDivida(const std::string& codigo, const std::string& discriminacao, double anterior, double atual)
{
    Divida divida;
    divida.SetCodigo(codigo);
    divida.SetDiscriminacao(discriminacao);
    divida.SetValorAnoAnterior(anterior);
    divida.SetValorAnoAtual(atual);
    return divida;
}

class DividasTest : public ::testing::Test {
protected:
    // While this fixture lives, only codes 11, 12 and 16 pass the code check.
    DividasTest() { tabelas.Linhas(TDefRepositorios::TipoDivida, {{"11", "Bancos"}, {"12", "Pessoas"}, {"16", "Outras"}}); }

    TabelasMemoria tabelas;
    // Shared by the controller and by cadastro, so each sees what the other writes.
    std::shared_ptr<RepositorioDividas> repositorio = std::make_shared<RepositorioDividas>("Dividas");
    ControladorDividas controlador{std::make_unique<CadastroDividas>(repositorio)};
    CadastroDividas cadastro{repositorio};
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");

    // Includes a copy of the debt under id, and the controller takes ownership of the unique_ptr.
    void Incluir(const Divida& divida) { controlador.IncluirDivida(id, std::make_unique<Divida>(divida)); }
};

}  // namespace

TEST_F(DividasTest, ValidacoesDosCampos)
{
    EXPECT_NO_THROW(Divida::ValidarCodigo("11"));
    // A trailing space and a one-digit prefix are rejected as well, so the code is compared whole,
    // without trimming.
    for (const char* codigo : {"", "13", "11 ", "1"}) {
        try {
            Divida::ValidarCodigo(codigo);
            ADD_FAILURE() << '"' << codigo << "\" accepted";
        } catch (const EErroKiru& e) {
            EXPECT_STREQ(e.what(), "Código de dívida/obrigação em branco ou inválido");
        }
    }

    EXPECT_NO_THROW(Divida::ValidarDiscriminacao("Banco X, financiamento"));
    // A description made only of spaces counts as blank.
    for (const char* discriminacao : {"", "   "}) {
        try {
            Divida::ValidarDiscriminacao(discriminacao);
            ADD_FAILURE() << '"' << discriminacao << "\" accepted";
        } catch (const EErroKiru& e) {
            EXPECT_STREQ(e.what(), "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida");
        }
    }
}

TEST_F(DividasTest, PendenciasDeUmaDivida)
{
    struct Caso {
        const char* nome;
        Divida divida;
        ListaPendencias esperadas;
    };
    // A zero past-year value with a positive current value passes. When both are zero, only an
    // Aviso on the past-year field is raised, and its expected text ends in a space. Negative
    // values give one error per field, and more than two decimal places gives the fractional-part
    // error.
    const std::vector<Caso> casos = {
        {"completa", NovaDivida("11", "Banco", 10, 20), {}},
        {"so o valor atual", NovaDivida("11", "Banco", 0, 20), {}},
        {"valores zerados", NovaDivida("11", "Banco", 0, 0), {Aviso(Ficha, CampoAnterior, "Valor da dívida não informado ", 3)}},
        {"codigo fora da tabela", NovaDivida("99", "Banco", 1, 1),
         {Erro(Ficha, CampoCodigo, "Código de dívida/obrigação em branco ou inválido", 3)}},
        // The sweep uses its own shorter text for the description.
        {"descricao em branco", NovaDivida("12", "   ", 1, 1),
         {Erro(Ficha, CampoDescricao, "Discriminação da dívida não pode ser omitida", 3)}},
        {"valores negativos", NovaDivida("16", "Banco", -1, -2),
         {Erro(Ficha, CampoAnterior, "Valor negativo", 3), Erro(Ficha, CampoAtual, "Valor negativo", 3)}},
        {"centavos demais", NovaDivida("16", "Banco", 1.234, 5),
         {Erro(Ficha, CampoAnterior, "Parte fracionária com mais de dois dígitos", 3)}},
        {"vazia", Divida(),
         {Erro(Ficha, CampoCodigo, "Código de dívida/obrigação em branco ou inválido", 3),
          Erro(Ficha, CampoDescricao, "Discriminação da dívida não pode ser omitida", 3),
          Aviso(Ficha, CampoAnterior, "Valor da dívida não informado ", 3)}},
    };
    for (const Caso& caso : casos) {
        ListaPendencias lista;
        // 3 is the position stamped on every item of a single-debt check.
        caso.divida.VerificarPendencias(lista, 3);
        EXPECT_EQ(lista, caso.esperadas) << caso.nome;
    }
}

TEST_F(DividasTest, VarreduraNumeraNaOrdemDoDocumento)
{
    // A declaration with no debts yields no items.
    ListaPendencias lista;
    cadastro.VerificarPendencias(id, lista);
    EXPECT_TRUE(lista.empty());

    Incluir(NovaDivida("16", "Banco", 1, 1));
    Incluir(NovaDivida("99", "Banco", 1, 1));
    Incluir(NovaDivida("11", "Banco", 0, 0));
    // Reordering by code does not change the numbering. The sweep counts debts in the order they
    // were included, so 99, added second, is item 2, and the zeroed 11, added third, is item 3.
    controlador.OrdenarDividas(id, Ordem::Codigo);
    cadastro.VerificarPendencias(id, lista);
    EXPECT_EQ(lista, (ListaPendencias{Erro(Ficha, CampoCodigo, "Código de dívida/obrigação em branco ou inválido", 2),
                                      Aviso(Ficha, CampoAnterior, "Valor da dívida não informado ", 3)}));
}

TEST_F(DividasTest, TotaisEOrdem)
{
    EXPECT_EQ(controlador.CalcularTotalDividasAnoAnterior(id), 0);
    EXPECT_EQ(controlador.CalcularTotalDividasAnoAtual(id), 0);

    Incluir(NovaDivida("16", "A", 100.10, 50.005));
    Incluir(NovaDivida("2", "B", 0.20, 0.001));
    // Inclusion through the controller runs no code check, so codes outside the table are stored.
    // Under Ordem::Codigo the expected order is x, 2, 16.
    Incluir(NovaDivida("x", "C", 1000, 0));
    // 100.10 + 0.20 + 1000 = 1100.30.
    EXPECT_DOUBLE_EQ(controlador.CalcularTotalDividasAnoAnterior(id), 1100.30);
    EXPECT_DOUBLE_EQ(controlador.CalcularTotalDividasAnoAtual(id), 50.006);  // not cut to cents

    auto iterador = controlador.RecuperarDividas(id, Ordem::Codigo);
    std::vector<std::string> codigos;
    // Percorrer is static and hands each debt to the lambda in the iterator's order.
    CadastroDividas::Percorrer(*iterador, [&](Divida* d) { codigos.push_back(d->GetCodigo()); });
    EXPECT_EQ(codigos, (std::vector<std::string>{"x", "2", "16"}));
}

TEST_F(DividasTest, LocalizarEPosicoes)
{
    // The iterator is taken before any debt exists and still finds the two included later.
    auto iterador = controlador.RecuperarDividas(id, Ordem::Documento);
    EXPECT_EQ(iterador->Localizar("11"), nullptr);  // empty list: none, no exception
    // Primeiro, Ultimo and Obter throw EIndiceInvalido on an empty list.
    EXPECT_THROW(iterador->Primeiro(), EIndiceInvalido);
    EXPECT_THROW(iterador->Ultimo(), EIndiceInvalido);
    EXPECT_THROW(iterador->Obter(0), EIndiceInvalido);

    Incluir(NovaDivida("11", "A", 1, 1));
    Incluir(NovaDivida("12", "B", 1, 1));
    EXPECT_EQ(iterador->Localizar("12")->GetDiscriminacao(), "B");
    // With two debts the valid positions are 0 and 1, so both 2 and -1 are out of range.
    EXPECT_THROW(iterador->Obter(2), EIndiceInvalido);
    EXPECT_THROW(iterador->Obter(-1), EIndiceInvalido);
    // Once the list has debts, a code that is not there throws Ekiru instead of returning null.
    // The code is copied into the message as text, so the directives in it come through unchanged.
    try {
        iterador->Localizar("%s%n");
        FAIL() << "no debt has the code";
    } catch (const Ekiru& e) {
        EXPECT_STREQ(e.what(), "Divida com código %s%n não encontrada.");
    }
}

// This is a plain TEST, so no TabelasMemoria is set up, and the ECadastroTabelas thrown must pass
// through VerificarPendencias unchanged.
TEST(Divida, FalhaDeOutraFamiliaEncerraAVarredura)
{
    // Without the reference tables the code check fails outside the model's family: no item, the caller sees it.
    ListaPendencias lista;
    EXPECT_THROW(NovaDivida("11", "Banco", 1, 1).VerificarPendencias(lista, 1), ECadastroTabelas);
    EXPECT_TRUE(lista.empty());
}
