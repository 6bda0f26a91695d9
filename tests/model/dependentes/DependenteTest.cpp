/*
 * Checks the dependent record: its default values, the static field validators that throw
 * EErroKiru with a fixed message, and VerificarPendencias, which reports each failing field to a
 * caller's list. The fixture loads a dependency table holding only codes 11 and 21 into
 * TabelasMemoria, so the code checks accept just those two codes while a test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dependentes/Dependente.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/TabelasMemoria.h"

namespace {

const std::string Ficha = "Dependentes";
const std::string CampoCodigo = "Código do Dependente";
const std::string CampoNome = "Nome do Dependente";
const std::string CampoData = "Data de Nascimento";
const std::string CampoCPF = "CPF do Dependente";
const std::string MsgCodigo = "Código de dependente em branco ou inválido";

// Builds the double the model stores for a date through the out-parameter of Datas::Codificar, so
// cases can be written as plain year, month and day.
double Data(int ano, int mes, int dia)
{
    double data = 0;
    Datas::Codificar(ano, mes, dia, data);
    return data;
}

Dependente Novo(const std::string& codigo, const std::string& nome, double nascimento, const std::string& cpf)
{
    Dependente d;
    d.SetCodigo(codigo);
    d.SetNome(nome);
    d.SetDataNascimento(nascimento);
    d.SetCPF(cpf);
    return d;
}

class DependenteTest : public ::testing::Test {
protected:
    // Code 12 is not in this table, which is why the validator below rejects "12" with the same
    // message as a blank code.
    DependenteTest() { tabelas.Linhas(TDefRepositorios::Dependencias, {{"11", "Filho"}, {"21", "Pai"}}); }
    TabelasMemoria tabelas;
};

}  // namespace

TEST_F(DependenteTest, ValoresIniciais)
{
    Dependente d;
    EXPECT_EQ(d.GetChaveBeneficiario(), 0);
    EXPECT_EQ(d.GetDataNascimento(), DataVazia);
    EXPECT_TRUE(d.GetCodigo().empty() && d.GetCPF().empty() && d.GetNome().empty());
}

TEST_F(DependenteTest, ValidacoesLevantamErroComAMensagemDoValidador)
{
    struct Caso {
        const char* campo;
        void (*verificar)(const std::string&);
        std::string valor;
        const char* mensagem;  // null: passes
    };
    // Each row reaches its validator through a plain function pointer, so ValidarCodigo,
    // ValidarNome, ValidarDataNascimento and ValidarCPF must stay static and take a const
    // std::string&. Both 31/02 and a 2005 birth date fail as dates, and the CPF that differs from
    // the accepted one only in its last digit fails.
    const std::vector<Caso> casos = {
        {"codigo", &Dependente::ValidarCodigo, "11", nullptr},
        {"codigo", &Dependente::ValidarCodigo, "", MsgCodigo.c_str()},
        {"codigo", &Dependente::ValidarCodigo, "12", MsgCodigo.c_str()},
        {"nome", &Dependente::ValidarNome, "Maria Silva", nullptr},
        {"nome", &Dependente::ValidarNome, "Maria 2", "Nome não pode ter números"},
        {"data", &Dependente::ValidarDataNascimento, "10/05/1990", nullptr},
        {"data", &Dependente::ValidarDataNascimento, "10/05/2005", "Data inválida"},
        {"data", &Dependente::ValidarDataNascimento, "31/02/1990", "Data inválida"},
        {"cpf", &Dependente::ValidarCPF, "52998224725", nullptr},
        {"cpf", &Dependente::ValidarCPF, "52998224724", "Número de inscrição no CPF inválido"},
    };
    // A validator that returns counts as acceptance. One that throws must have an expected
    // message, and ASSERT_NE ends the test on an unexpected throw, so EXPECT_STREQ never runs
    // against a null expectation.
    for (const Caso& caso : casos) {
        try {
            caso.verificar(caso.valor);
            EXPECT_EQ(caso.mensagem, nullptr) << caso.campo << " " << caso.valor << " passed";
        } catch (const EErroKiru& e) {
            ASSERT_NE(caso.mensagem, nullptr) << caso.campo << " " << caso.valor << ": " << e.what();
            EXPECT_STREQ(e.what(), caso.mensagem) << caso.campo << " " << caso.valor;
        }
    }
}

TEST_F(DependenteTest, PendenciasDeUmDependente)
{
    struct Caso {
        const char* nome;
        Dependente dependente;
        ListaPendencias esperadas;
    };
    // n is the item position passed to VerificarPendencias, and it must come back unchanged in
    // each expected Erro.
    const int n = 2;
    // Whole vectors are compared, so both the items and their order (code, name, date, CPF) are
    // checked. A blank CPF raises nothing. The empty record reports code and name but not its
    // blank date, unlike the rows that carry a code or a name. The tudo errado row shows that all
    // four fields are reported together.
    const std::vector<Caso> casos = {
        {"completo", Novo("11", "Maria Silva", Data(1990, 5, 10), "52998224725"), {}},
        {"sem CPF", Novo("21", "Maria Silva", Data(1950, 1, 1), ""), {}},
        {"so o nome", Novo("", "Maria Silva", DataVazia, ""),
         {Erro(Ficha, CampoCodigo, MsgCodigo, n), Erro(Ficha, CampoData, "Data deve ser informada", n)}},
        {"vazio", Dependente(),
         {Erro(Ficha, CampoCodigo, MsgCodigo, n), Erro(Ficha, CampoNome, "Falta nome do dependente", n)}},
        {"so o codigo", Novo("11", "", DataVazia, ""),
         {Erro(Ficha, CampoNome, "Falta nome do dependente", n), Erro(Ficha, CampoData, "Data deve ser informada", n)}},
        {"nome de brancos", Novo("11", "   ", Data(1990, 5, 10), ""), {Erro(Ficha, CampoNome, "Nome em branco", n)}},
        {"nascido depois do ano-base", Novo("11", "Maria Silva", Data(2005, 1, 1), ""), {Erro(Ficha, CampoData, "Data inválida", n)}},
        {"nascido antes de 1875", Novo("11", "Maria Silva", Data(1800, 1, 1), ""), {Erro(Ficha, CampoData, "Data inválida.", n)}},
        {"CPF invalido", Novo("11", "Maria Silva", Data(1990, 5, 10), "123"),
         {Erro(Ficha, CampoCPF, "Número de inscrição no CPF inválido", n)}},
        {"tudo errado", Novo("99", "J 1", Data(2010, 1, 1), "00000000000"),
         {Erro(Ficha, CampoCodigo, MsgCodigo, n), Erro(Ficha, CampoNome, "Nome não pode ter números", n),
          Erro(Ficha, CampoData, "Data inválida", n), Erro(Ficha, CampoCPF, "Número de inscrição no CPF inválido", n)}},
    };
    for (const Caso& caso : casos) {
        ListaPendencias lista;
        // A fresh list for each case keeps one row's items out of the next.
        caso.dependente.VerificarPendencias(lista, n);
        EXPECT_EQ(lista, caso.esperadas) << caso.nome;
    }
}
