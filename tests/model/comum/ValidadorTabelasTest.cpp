/*
 * Exercises the Validador checks that look codes up in tables held by CadastroTabelas. Before each
 * test, the fixture fills an in-memory repository with fixed-width rows for postcode ranges,
 * states, occupations, consulates, rural conditions and activities. It then registers the
 * repository with CadastroTabelas::Create, and TearDown releases it. The ValidadorSemTabelas tests
 * run with no registry and expect that failure. The last test instead uses TabelasBaseTeste and
 * finds São Paulo's code by its description.
 */
#include "model/comum/Validador.h"
#include "model/erros/Excecoes.h"
#include "model/tabelas/CadastroTabelas.h"
#include "model/tabelas/ElementoTabela.h"
#include "tests/apoio/ArquivoTabela.h"
#include "tests/apoio/TabelasBaseTeste.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using T = TDefRepositorios;

// One postcode-range row: a 4-character municipality code, then the first and last postcodes in 8
// characters each, laid out by Campos.
std::string Faixa(const std::string& municipio, const std::string& inicial, const std::string& final)
{
    return Campos({{municipio, 4}, {inicial, 8}, {final, 8}});
}

class ValidadorTabelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto repositorio = std::make_shared<RepositorioEmMemoria>();
        // Municipality 001 owns two ranges, one of them written with a leading blank in its code.
        // 0002's range starts with text that is not a number, and 0003 has a single range.
        repositorio->arquivos[T::Ceps] = ArquivoTabela({
            Faixa(" 001", "01000000", "05999999"),
            Faixa("0002", "0100000X", "99999999"),
            Faixa("001", "08000000", "08499999"),
            Faixa("0003", "20000000", "23799999"),
        });
        repositorio->arquivos[T::UFs] = ArquivoTabela({Campos({{"SP", 2}, {"S\xe3o Paulo", 20}})});
        repositorio->arquivos[T::NaturezaOcupacao] = ArquivoTabela({Campos({{"11", 2}, {"Empregado", 117}})});
        repositorio->arquivos[T::OcupPrincipal1] = ArquivoTabela({Campos({{"01", 2}, {"Grupo", 100}})});
        repositorio->arquivos[T::OcupPrincipal2] = ArquivoTabela({Campos({{"01", 2}, {"101", 3}, {"Ocupa\xe7\xe3o", 140}})});
        repositorio->arquivos[T::Representacoes] =
            ArquivoTabela({Campos({{"501", 3}, {"Lisboa", 25}, {"Portugal", 25}, {"Consulado", 40}})});
        repositorio->arquivos[T::CondicoesExploracao] = ArquivoTabela({Campos({{"1", 1}, {"Propriet\xe1rio", 60}})});
        repositorio->arquivos[T::TipoAtividadesRurais] = ArquivoTabela({Campos({{"10", 2}, {"Agricultura", 140}})});
        CadastroTabelas::Create(repositorio);
    }
    // Releasing after each test keeps one fixture's tables from reaching the next test, including
    // the tests below that expect no registry at all.
    void TearDown() override { CadastroTabelas::Liberar(); }

    // Only ECepInvalido becomes a message. Any other exception escapes and fails the test, so a
    // wrong exception type is never taken for a refusal.
    static std::optional<std::string> FalhaCep(const std::string& cep, const std::string& municipio)
    {
        try {
            Validador::ValidarCEPMunicipio(cep, municipio);
        } catch (const ECepInvalido& e) {
            return std::string(e.what());
        }
        return std::nullopt;
    }
};

TEST_F(ValidadorTabelas, CepDentroDeAlgumaFaixaDoMunicipio)
{
    const std::optional<std::string> passa;
    const std::optional<std::string> fora = "CEP não pertence ao município";
    const struct {
        const char* cep;
        const char* municipio;
        std::optional<std::string> esperado;
    } casos[] = {
        {"01310100", "001", passa},  // the row's code is trimmed
        {"01000000", "001", passa},  // both ends count
        {"05999999", "001", passa},
        {"08000000", "001", passa},  // the municipality's second range
        {"06000000", "001", fora},
        {"01310100", " 001", fora},  // the given code is not trimmed
        {"01310100", "0003", fora},
        {"20000000", "0003", passa},
        {"50000000", "0002", fora},  // a range end that is not a number holds nothing
        {"0131010A", "001", fora},   // a postcode that is not a number
        {"", "001", fora},
        {"01310100", "9999", fora},
    };
    // A postcode passes when it lies, ends included, inside any range of the municipality. The
    // row's code is trimmed before the comparison; the code passed in is not.
    for (const auto& c : casos)
        EXPECT_EQ(FalhaCep(c.cep, c.municipio), c.esperado) << c.cep << " / " << c.municipio;
}

TEST_F(ValidadorTabelas, CodigosDeTabelaComparadosComoTextoExato)
{
    // Each code passes only when it equals a table key character for character. A different case,
    // a trailing blank, an empty string, or a shorter or longer code all fail.
    EXPECT_NO_THROW(Validador::ValidarUF("SP"));
    EXPECT_NO_THROW(Validador::ValidarNaturezaOcupacao("11"));
    // ValidarOcupacaoPrincipal matches the 3-character code of the second occupation table, not
    // the 2-character group key shared with the first.
    EXPECT_NO_THROW(Validador::ValidarOcupacaoPrincipal("101"));
    EXPECT_NO_THROW(Validador::ValidarCodigoExterior("501"));
    EXPECT_NO_THROW(Validador::ValidarCondicaoExploracao("1"));
    EXPECT_NO_THROW(Validador::ValidarTipoAtividadeRural("10"));

    EXPECT_THROW(Validador::ValidarUF("sp"), ElementoTabelaInvalidoException);
    EXPECT_THROW(Validador::ValidarUF("SP "), ElementoTabelaInvalidoException);
    EXPECT_THROW(Validador::ValidarUF(""), ElementoTabelaInvalidoException);
    EXPECT_THROW(Validador::ValidarNaturezaOcupacao("81"), ElementoTabelaInvalidoException);
    EXPECT_THROW(Validador::ValidarOcupacaoPrincipal("01"), ElementoTabelaInvalidoException); // a group
    EXPECT_THROW(Validador::ValidarCodigoExterior("50"), ElementoTabelaInvalidoException);
    EXPECT_THROW(Validador::ValidarCondicaoExploracao("01"), ElementoTabelaInvalidoException);
    EXPECT_THROW(Validador::ValidarTipoAtividadeRural("1"), ElementoTabelaInvalidoException);
}

// With no registry, every table check throws ECadastroTabelas rather than a validation refusal.
TEST(ValidadorSemTabelas, ChecagemDeTabelaSemCadastroFalha)
{
    EXPECT_THROW(Validador::ValidarUF("SP"), ECadastroTabelas);
    EXPECT_THROW(Validador::ValidarCEPMunicipio("01310100", "0001"), ECadastroTabelas);
}

TEST(ValidadorSemTabelas, TabelasDoPrograma)
{
    TabelasBaseTeste tabelas;
    auto municipios = CadastroTabelas::ObterInstancia().RecuperarMunicipios();
    std::string saoPaulo;
    // Walks the municipality list and stops at the first description that matches, or at the end
    // of the list.
    while (municipios->TemProximo() && saoPaulo.empty()) {
        const ElementoTabela* m = municipios->Proximo();
        if (m->GetDescricao() == "São Paulo")
            saoPaulo = m->GetCodigo();
    }
    ASSERT_FALSE(saoPaulo.empty());
    EXPECT_NO_THROW(Validador::ValidarCEPMunicipio("01310100", saoPaulo));
    // A postcode outside São Paulo's ranges must be refused with ECepInvalido.
    EXPECT_THROW(Validador::ValidarCEPMunicipio("20040002", saoPaulo), ECepInvalido);
    EXPECT_NO_THROW(Validador::ValidarUF("DF"));
    EXPECT_NO_THROW(Validador::ValidarCondicaoExploracao("3"));
}

} // namespace
