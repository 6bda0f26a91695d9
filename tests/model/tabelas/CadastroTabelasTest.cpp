/*
 * Tests the table registry singleton built over an in-memory repository of fixed-width table
 * files, and the checks that look a code up in its tables. NovoRepositorio fills four tables; the
 * fixture creates the registry in SetUp and releases it in TearDown, so each fixture test starts
 * from a fresh holder. The tests show that Create stacks holders on one instance and turns off the
 * repository's ignore-errors flag. They also show that element checks compare the code exactly,
 * start from the iterator's current position, and search only the occupations under the groups.
 */
#include "model/erros/Excecoes.h"
#include "model/tabelas/CadastroTabelas.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/Representacao.h"
#include "tests/apoio/ArquivoTabela.h"
#include "tests/apoio/EsperarExcecao.h"

#include <gtest/gtest.h>

namespace {

using T = TDefRepositorios;

// Each row is built from fields padded to the widths given; the second occupation row reuses a
// group code as its occupation code, so the group search can be told apart from the occupation
// search.
std::shared_ptr<RepositorioEmMemoria> NovoRepositorio()
{
    auto r = std::make_shared<RepositorioEmMemoria>();
    r->arquivos[T::UFs] = ArquivoTabela({Campos({{"AC", 2}, {"Acre", 20}}), Campos({{"SP", 2}, {"S\xe3o Paulo", 20}})});
    r->arquivos[T::OcupPrincipal1] = ArquivoTabela({Campos({{"01", 2}, {"Grupo", 100}}), Campos({{"02", 2}, {"Outro", 100}})});
    r->arquivos[T::OcupPrincipal2] = ArquivoTabela({Campos({{"01", 2}, {"101", 3}, {"Ocupa\xe7\xe3o", 140}}),
                                                    Campos({{"02", 2}, {"01", 3}, {"Mesmo c\xf3" "digo de um grupo", 140}})});
    r->arquivos[T::Representacoes] = ArquivoTabela({Campos({{"501", 3}, {"Cidade", 25}, {"Pa\xeds", 25}, {"Embaixada", 40}})});
    return r;
}

class CadastroTabelasTest : public ::testing::Test {
protected:
    // Ignore-errors is switched on before Create so a test can see whether Create changes it.
    void SetUp() override
    {
        repositorio = NovoRepositorio();
        repositorio->SetIgnorarErros(true);
        cadastro = &CadastroTabelas::Create(repositorio);
    }
    void TearDown() override { CadastroTabelas::Liberar(); }

    std::shared_ptr<RepositorioEmMemoria> repositorio;
    CadastroTabelas* cadastro = nullptr;
};

// With no Create yet, ObterInstancia throws ECadastroTabelas with this message.
TEST(CadastroTabelas, ObterInstanciaAntesDeCriarFalha)
{
    try {
        CadastroTabelas::ObterInstancia();
        FAIL() << "no instance exists";
    } catch (const ECadastroTabelas& e) {
        EXPECT_STREQ(e.what(), "Singleton do Cadastro de Tabelas não configurado.");
    }
}

// Two Creates return one instance, and two Liberar calls are needed to drop it; afterwards the
// first repository is held only by this test, so the registry keeps no reference to it.
TEST(CadastroTabelas, CadaCreateAcrescentaUmTitular)
{
    auto repositorio = NovoRepositorio();
    CadastroTabelas& primeiro = CadastroTabelas::Create(repositorio);
    CadastroTabelas& segundo = CadastroTabelas::Create(NovoRepositorio());
    EXPECT_EQ(&primeiro, &segundo);
    EXPECT_EQ(&CadastroTabelas::ObterInstancia(), &primeiro);
    CadastroTabelas::Liberar();
    EXPECT_EQ(&CadastroTabelas::ObterInstancia(), &primeiro);
    CadastroTabelas::Liberar();
    EXPECT_THROW(CadastroTabelas::ObterInstancia(), ECadastroTabelas);
    EXPECT_EQ(repositorio.use_count(), 1);
}

TEST_F(CadastroTabelasTest, CreateDesligaOIgnorarErrosDoRepositorio)
{
    EXPECT_FALSE(repositorio->GetIgnorarErros());
    // With errors no longer ignored, reading the Bancos table, which the repository lacks, throws
    // EInOutBasesError.
    EXPECT_THROW(cadastro->RecuperarBancos(), EInOutBasesError);
}

TEST_F(CadastroTabelasTest, VerificarElementoComparaOCodigoExato)
{
    EXPECT_NO_THROW(cadastro->VerificarElemento(ElementoTabela("SP", ""), *cadastro->RecuperarUFs()));
    // Leading or trailing blanks, another case, an empty code and a prefix are all rejected.
    for (const char* codigo : {"SP ", " SP", "sp", "", "S"})
        EXPECT_THROW(cadastro->VerificarElemento(ElementoTabela(codigo, ""), *cadastro->RecuperarUFs()),
                     ElementoTabelaInvalidoException)
            << '"' << codigo << '"';
}

TEST_F(CadastroTabelasTest, VerificarElementoAndaAPartirDaPosicaoDoIterador)
{
    auto ufs = cadastro->RecuperarUFs();
    // Moving past the first row makes the search start at the second, so AC is no longer found.
    ufs->Proximo();
    EXPECT_THROW(cadastro->VerificarElemento(ElementoTabela("AC", ""), *ufs), ElementoTabelaInvalidoException);
    EsperarExcecao<ElementoTabelaInvalidoException>(
        [&] { cadastro->VerificarElemento(ElementoTabela("XX", ""), *cadastro->RecuperarUFs()); },
        "Elemento não encontrado na tabela");
}

TEST_F(CadastroTabelasTest, OcupacaoPrincipalProcuraSoAsOcupacoesDosGrupos)
{
    EXPECT_NO_THROW(cadastro->VerificarOcupacaoPrincipal(ElementoTabela("101", "")));
    // "01" is a group and also an occupation of group 02; "02" is only a group.
    EXPECT_NO_THROW(cadastro->VerificarOcupacaoPrincipal(ElementoTabela("01", "")));
    // A code that exists only as a group, with no occupation of that code, fails.
    EXPECT_THROW(cadastro->VerificarOcupacaoPrincipal(ElementoTabela("02", "")), ElementoTabelaInvalidoException);
    // A walk that left the child cursors at their end does not hide the next check's match.
    EXPECT_NO_THROW(cadastro->VerificarOcupacaoPrincipal(ElementoTabela("101", "")));
}

TEST_F(CadastroTabelasTest, VerificarRepresentacaoPeloCodigo)
{
    Representacao r;
    r.SetCodigo("501");
    EXPECT_NO_THROW(cadastro->VerificarRepresentacao(r, *cadastro->RecuperarRepresentacoes()));
    // A prefix of a stored code does not match.
    r.SetCodigo("50");
    EXPECT_THROW(cadastro->VerificarRepresentacao(r, *cadastro->RecuperarRepresentacoes()),
                 ElementoTabelaInvalidoException);
}

} // namespace
