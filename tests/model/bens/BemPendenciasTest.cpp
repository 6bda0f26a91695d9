/*
 * Tests an asset's pending-issue check, its field validators and the register's sweep over all
 * assets. A fixture fills in-memory tables of asset types and countries, which the checks consult
 * for codes and country codes. The first test is table-driven: each case builds an asset with
 * Ativo and compares the resulting list entry by entry, so both the content and the order of the
 * pending issues are fixed. The sweep test checks that item numbers follow insertion order even
 * when the list was sorted otherwise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/bens/ColecaoBens.h"
#include "model/bens/ControladorBens.h"
#include "tests/apoio/RepositorioListaMemoria.h"
#include "tests/apoio/TabelasMemoria.h"

namespace {

// The tables are filled in the constructor, so they are in place before each test body runs.
class BemPendencias : public ::testing::Test {
protected:
    BemPendencias()
    {
        // Only codes 11, 61 and 62 are known, so the "99" and blank codes in the cases fall
        // outside the table.
        tabelas.Linhas(TDefRepositorios::TipoBens, {{"11", "Casa"}, {"61", "Conta no Brasil"}, {"62", "Conta no exterior"}});
        // Only countries 105 and 1058 exist, so 0 and 7 are absent.
        tabelas.Linhas(TDefRepositorios::Paises, {{"105", "Brasil"}, {"1058", "Quatro dígitos"}});
    }
    TabelasMemoria tabelas;
};

// Returns the asset by value. As their names say, the cases use localizacao 0 for Brazil and 1 for
// abroad.
Bem Ativo(const std::string& codigo, int localizacao, int pais, const std::string& discriminacao, double anterior,
          double atual)
{
    Bem bem;
    bem.SetCodigo(codigo);
    bem.SetLocalizacao(localizacao);
    bem.SetCodigoPais(pais);
    bem.SetDiscriminacao(discriminacao);
    bem.SetValorAnoAnterior(anterior);
    bem.SetValorAnoAtual(atual);
    return bem;
}

// erro is compared with EhErro; the two-zero-values case is the only one expecting false.
struct Esperado {
    bool erro;
    const char* campo;
    const char* mensagem;
};

const char* const kTipo = "Tipo do Bem ou Direito";
const char* const kPais = "Código do país onde se localiza o bem";
const char* const kDescricao = "Descricao do bem ou direito";
const char* const kAnterior = "Valor do Bem ou Direito no ano anterior";
const char* const kAtual = "Valor do Bem ou Direito no ano atual";

}  // namespace

// The "tudo errado" case fixes the order of the checks: type, country, description, previous
// value, current value. Every entry must carry the item number passed in (4) and the same sheet
// name.
TEST_F(BemPendencias, CadaCasoDaSuasPendenciasNaOrdem)
{
    const struct {
        const char* nome;
        Bem bem;
        std::vector<Esperado> esperado;
    } casos[] = {
        {"completo no Brasil", Ativo("11", 0, 0, "Casa", 1, 2), {}},
        {"61 no Brasil", Ativo("61", 0, 0, "Conta", 1, 2), {}},
        {"62 no exterior", Ativo("62", 1, 105, "Conta", 1, 2), {}},
        {"61 no exterior", Ativo("61", 1, 105, "Conta", 1, 2),
         {{true, kTipo, "Código do bem incompatível com a localização"}}},
        {"62 no Brasil", Ativo("62", 0, 0, "Conta", 1, 2),
         {{true, kTipo, "Código do bem incompatível com a localização"}}},
        {"exterior sem país", Ativo("11", 1, 0, "Casa", 1, 2),
         {{true, kPais, "Falta informar o país de localização do bem"}}},
        {"exterior com país fora da tabela", Ativo("11", 1, 7, "Casa", 1, 2), {{true, kPais, "Código de pais inválido"}}},
        {"país no Brasil não é examinado", Ativo("11", 0, 7, "Casa", 1, 2), {}},
        {"código fora da tabela e sem descrição", Ativo("99", 0, 0, "", 1, 2),
         {{true, kTipo, "Código de bem/direito em branco ou inválido"},
          {true, kDescricao, "Discriminação do bem não pode ser omitida"}}},
        {"código em branco", Ativo("", 0, 0, "Casa", 1, 2),
         {{true, kTipo, "Código de bem/direito em branco ou inválido"}}},
        {"dois valores zero", Ativo("11", 0, 0, "Casa", 0, 0), {{false, kAnterior, "Valor do bem  não informado"}}},
        {"valor atual negativo", Ativo("11", 0, 0, "Casa", 1, -5), {{true, kAtual, "Valor negativo"}}},
        {"valor anterior com três casas", Ativo("11", 0, 0, "Casa", 10.004, 1),
         {{true, kAnterior, "Parte fracionária com mais de dois dígitos"}}},
        {"tudo errado", Ativo("", 1, 0, "", -1, -1),
         {{true, kTipo, "Código de bem/direito em branco ou inválido"},
          {true, kPais, "Falta informar o país de localização do bem"},
          {true, kDescricao, "Discriminação do bem não pode ser omitida"},
          {true, kAnterior, "Valor negativo"},
          {true, kAtual, "Valor negativo"}}},
    };
    // Each case gets a fresh list. ASSERT_EQ on the size stops the case before the loop could
    // index past either list.
    for (const auto& caso : casos) {
        ListaPendencias lista;
        caso.bem.VerificarPendencias(lista, 4);
        ASSERT_EQ(lista.size(), caso.esperado.size()) << caso.nome;
        for (size_t i = 0; i < lista.size(); ++i) {
            EXPECT_EQ(lista[i].EhErro, caso.esperado[i].erro) << caso.nome << " #" << i;
            EXPECT_EQ(lista[i].Campo, caso.esperado[i].campo) << caso.nome << " #" << i;
            EXPECT_EQ(lista[i].Mensagem, caso.esperado[i].mensagem) << caso.nome << " #" << i;
            EXPECT_EQ(lista[i].Ficha, "Bens e Direitos");
            EXPECT_EQ(lista[i].Item, 4);
        }
    }
}

// A code with a trailing space is refused. A four-digit country code is accepted as it stands, and
// country 0 is refused. A discriminação made of one space passes, so only the empty text is
// refused.
TEST_F(BemPendencias, ChecagensDeCampo)
{
    EXPECT_NO_THROW(Bem::ValidarCodigo("11"));
    EXPECT_THROW(Bem::ValidarCodigo("11 "), EErroKiru);
    EXPECT_NO_THROW(Bem::ValidarCodigoPais(105));
    EXPECT_NO_THROW(Bem::ValidarCodigoPais(1058));  // "1058": not cut to three digits
    EXPECT_THROW(Bem::ValidarCodigoPais(0), EErroKiru);     // "000"
    EXPECT_THROW(Bem::ValidarDiscriminacao(""), EErroKiru);
    EXPECT_NO_THROW(Bem::ValidarDiscriminacao(" "));
}

// An empty register yields no pending issues. With three assets, items are numbered in insertion
// order, even though the iterator was sorted by code just before the sweep.
TEST_F(BemPendencias, VarreduraNumeraNaOrdemDoDocumento)
{
    auto repositorio = std::make_shared<RepositorioListaMemoria<IRepositorioBem, ColecaoBens>>("Bens");
    CadastroBens cadastro(repositorio);
    auto id = std::make_shared<IdDeclaracao>("11144477735");
    ListaPendencias lista;
    cadastro.VerificarPendencias(id, lista);
    EXPECT_TRUE(lista.empty());

    // Per the case table, "62" in Brazil is incompatible and the third asset lacks a description.
    // That leaves items 1 and 3 pending and item 2 clean.
    cadastro.Incluir(id, std::make_unique<Bem>(Ativo("62", 0, 0, "Conta", 1, 1)));
    cadastro.Incluir(id, std::make_unique<Bem>(Ativo("11", 0, 0, "Casa", 1, 1)));
    cadastro.Incluir(id, std::make_unique<Bem>(Ativo("11", 0, 0, "", 1, 1)));
    // Sorted by code, the "62" asset would no longer come first. The last check shows the sweep
    // left the shared iterator in document order.
    auto iterador = cadastro.Recuperar(id, Ordem::Codigo);
    cadastro.VerificarPendencias(id, lista);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Item, 1);
    EXPECT_EQ(lista[0].Mensagem, "Código do bem incompatível com a localização");
    EXPECT_EQ(lista[1].Item, 3);
    EXPECT_EQ(lista[1].Campo, kDescricao);
    EXPECT_EQ(iterador->Primeiro()->GetCodigo(), "62");  // the sweep put the list back in document order
}
