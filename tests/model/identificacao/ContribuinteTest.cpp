/*
 * Tests the pending-item check of a taxpayer's identification against in-memory tables loaded by
 * the fixture: occupation natures, occupations grouped under a group code, UFs, countries, CEP
 * ranges by municipality, and foreign representation codes. A complete taxpayer is built, each
 * case changes one thing, and the resulting list is compared in order. The comparison covers error
 * or warning, field, message, item 0 and the ficha. Other tests check static validators that raise
 * exceptions, and the identification and spouse controllers sharing one in-memory registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/conjuge/ControladorConjuge.h"
#include "model/identificacao/ControladorIdentificacao.h"
#include "tests/apoio/RepositorioConjugeMemoria.h"
#include "tests/apoio/RepositorioRegistroMemoria.h"
#include "tests/apoio/TabelasMemoria.h"

namespace {

struct Esperado {
    // true expects an error and false a warning, compared with Pendencia::EhErro.
    bool erro;
    const char* campo;
    const char* mensagem;
};

class ContribuinteTest : public ::testing::Test {
protected:
    ContribuinteTest()
    {
        // The cases below depend on these rows: natures 81 and 13 get their own rules, and only
        // code 501 is a known foreign representation.
        tabelas.Linhas(TDefRepositorios::NaturezaOcupacao, {{"11", "Empregado"}, {"13", "Aposentado"}, {"81", "Espólio"}});
        // Group "01" holds occupations "101" and "102", so "01" is a group code and not an
        // occupation; one case relies on that.
        tabelas.Ocupacoes({{"01", {{"101", "Engenheiro"}, {"102", "Arquiteto"}}}});
        tabelas.Linhas(TDefRepositorios::UFs, {{"DF", "Distrito Federal"}});
        tabelas.Linhas(TDefRepositorios::Paises, {{"105", "Brasil"}, {"249", "Estados Unidos"}});
        // Municipality 9701 has two CEP ranges with a gap between them. Completo's 73100000 falls
        // in the second range, and 72800000 falls in the gap.
        tabelas.Ceps({{"9701", "70000000", "72799999"}, {"9701", "73000000", "73699999"}});
        tabelas.Representacoes({"501"});
    }

    // A taxpayer whose identification has no pending item.
    static Contribuinte Completo()
    {
        Contribuinte c;
        double nascimento = 0;
        // Datas::Codificar writes the coded date into its out parameter, which then goes to
        // SetDataNascimento.
        Datas::Codificar(1960, 5, 17, nascimento);
        c.SetDataNascimento(nascimento);
        c.SetTituloEleitoral("1234567890701");
        c.SetNaturezaOcupacao(ElementoTabela("11", "Empregado"));
        c.SetOcupacaoPrincipal(ElementoTabela("101", "Engenheiro"));
        Endereco& e = c.GetEndereco();
        e.SetTipoLogradouro("RUA");
        e.SetLogradouro("DAS ACACIAS");
        e.SetNumero("1111");
        e.SetBairro("ASA SUL");
        e.SetUF(ElementoTabela("DF", "Distrito Federal"));
        e.SetMunicipio(ElementoTabela("9701", "Brasília"));
        e.SetCEP("73100000");
        return c;
    }

    static void Conferir(const ListaPendencias& lista, const std::vector<Esperado>& esperado, const std::string& nome)
    {
        // If the sizes differ, the ASSERT returns from Conferir only, so the loop never indexes
        // past either list. Each message names the case and the position.
        ASSERT_EQ(lista.size(), esperado.size()) << nome;
        for (size_t i = 0; i < lista.size(); ++i) {
            EXPECT_EQ(lista[i].EhErro, esperado[i].erro) << nome << " #" << i;
            EXPECT_EQ(lista[i].Campo, esperado[i].campo) << nome << " #" << i;
            EXPECT_EQ(lista[i].Mensagem, esperado[i].mensagem) << nome << " #" << i;
            EXPECT_EQ(lista[i].Item, 0);
        }
    }

    TabelasMemoria tabelas;
};

}  // namespace

TEST_F(ContribuinteTest, DeclaracaoNova)
{
    ListaPendencias lista;
    // A default taxpayer yields exactly these nine items in this order, and only the voter title
    // is a warning. Messages are compared exactly, including the leading space in the street-type
    // message.
    Contribuinte().VerificarPendencias(lista);
    Conferir(lista,
             {{true, "Data de Nascimento", "Data de nascimento em branco"},
              {true, "Código de Ocupação Principal", "Código de Ocupação Principal em branco ou inválido"},
              {false, "Título Eleitoral", "Número do título eleitoral em branco. Informe-o, se houver"},
              {true, "Código de Natureza da Ocupação", "Código de Natureza da Ocupação em branco ou inválido"},
              {true, "Tipo do Logradouro", " Tipo do logradouro em branco"},
              {true, "Nome do Logradouro", "Endereço inválido"},
              {true, "UF", "UF em branco ou sigla inválida"},
              {true, "CEP", "CEP inválido. Informe-o com oito dígitos numéricos"},
              {true, "Município", "Endereço inválido. Falta nome do município"}},
             "nova");
    for (const Pendencia& p : lista) EXPECT_EQ(p.Ficha, "Identificação do Contribuinte");
}

TEST_F(ContribuinteTest, CasosDeIdentificacao)
{
    const struct {
        const char* nome;
        void (*alterar)(Contribuinte&);
        std::vector<Esperado> esperado;
    } casos[] = {
        {"completo", [](Contribuinte&) {}, {}},
        {"espólio sem ocupação",
         [](Contribuinte& c) {
             c.SetNaturezaOcupacao(ElementoTabela("81", "Espólio"));
             c.SetOcupacaoPrincipal(ElementoTabela());
         },
         {}},
        {"espólio com ocupação", [](Contribuinte& c) { c.SetNaturezaOcupacao(ElementoTabela("81", "Espólio")); },
         {{true, "Código de Ocupação Principal",
           "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )"}}},
        {"aposentado sem ocupação",
         [](Contribuinte& c) {
             c.SetNaturezaOcupacao(ElementoTabela("13", "Aposentado"));
             c.SetOcupacaoPrincipal(ElementoTabela());
         },
         {}},
        {"código de grupo não é ocupação", [](Contribuinte& c) { c.SetOcupacaoPrincipal(ElementoTabela("01", "")); },
         {{true, "Código de Ocupação Principal", "Código de Ocupação Principal em branco ou inválido"}}},
        {"data fora do intervalo",
         [](Contribuinte& c) {
             double data = 0;
             Datas::Codificar(2005, 1, 1, data);
             c.SetDataNascimento(data);
         },
         {{true, "Data de Nascimento", "Data inválida"}}},
        {"título inválido", [](Contribuinte& c) { c.SetTituloEleitoral("1234567890702"); },
         {{false, "Título Eleitoral", "Número do título eleitoral inválido"}}},
        {"logradouro repetido", [](Contribuinte& c) { c.GetEndereco().SetLogradouro("RUA AAAA"); },
         {{true, "Nome do Logradouro", "Logradouro inválido"}}},
        {"logradouro RUA AAA", [](Contribuinte& c) { c.GetEndereco().SetLogradouro("RUA AAA"); }, {}},
        {"brancos não se repetem", [](Contribuinte& c) { c.GetEndereco().SetBairro("ASA     SUL"); }, {}},
        {"complemento e número repetidos",
         [](Contribuinte& c) {
             c.GetEndereco().SetComplemento("BLOCO BBBB");
             c.GetEndereco().SetNumero("S/NNNN");
         },
         {{true, "Complemento do Logradouro", "Complemento inválido"}, {true, "Número", "Número inválido"}}},
        {"só complemento", [](Contribuinte& c) {
             c.GetEndereco().SetLogradouro("  ");
             c.GetEndereco().SetComplemento("QUADRA 5");
         },
         {}},
        {"CEP fora do município é aviso", [](Contribuinte& c) { c.GetEndereco().SetCEP("72800000"); },
         {{false, "CEP", "CEP não pertence ao município."}}},
        {"CEP com letras", [](Contribuinte& c) { c.GetEndereco().SetCEP("7310000A"); },
         {{false, "CEP", "CEP não pertence ao município."}}},
        {"correio eletrônico", [](Contribuinte& c) { c.GetEndereco().SetEmail("a@@b.com"); },
         {{true, "Correio Eletrônico", "Correio eletrônico inválido"}}},
        {"cônjuge com CPF errado", [](Contribuinte& c) { c.GetConjuge().SetCPF("11144477736"); },
         {{true, "CPF do Cônjuge", "Número de inscrição no CPF inválido"}}},
        {"exterior sem cidade nem país",
         [](Contribuinte& c) {
             c.GetEndereco().SetTipoEndereco(1);
             c.GetEndereco().SetTipoLogradouro("");
             c.GetEndereco().SetUF(ElementoTabela());
             c.GetEndereco().SetMunicipio(ElementoTabela());
         },
         {{true, "Código do País", "Endereço inválido. Código do país em branco ou inválido"},
          {true, "Cod. EX", "Código do exterior em branco/inválido"},
          {true, "Cidade", "Endereço inválido. Falta nome da cidade"}}},
        {"exterior completo",
         [](Contribuinte& c) {
             Endereco& e = c.GetEndereco();
             e.SetTipoEndereco(1);
             e.SetCEP("");
             e.SetCodigoPais("249");
             e.SetCodigoExterior("501");
             e.SetCidade("MIAMI");
         },
         {}},
    };
    for (const auto& caso : casos) {
        Contribuinte contribuinte = Completo();
        caso.alterar(contribuinte);
        ListaPendencias lista;
        contribuinte.VerificarPendencias(lista);
        Conferir(lista, caso.esperado, caso.nome);
        for (const Pendencia& p : lista)
            EXPECT_EQ(p.Ficha, p.Campo == "CPF do Cônjuge" ? "Informações do Cônjuge" : "Identificação do Contribuinte");
    }
}

TEST_F(ContribuinteTest, NaturezaEspolioNaoEhErroKiru)
{
    // Nature 81 raises its own ENaturezaOcupacaoEspolio. "11 " with a trailing space is not
    // trimmed, so it fails as an unknown code.
    EXPECT_THROW(Contribuinte::ValidarNaturezaOcupacao("81"), ENaturezaOcupacaoEspolio);
    EXPECT_NO_THROW(Contribuinte::ValidarNaturezaOcupacao("11"));
    EXPECT_THROW(Contribuinte::ValidarNaturezaOcupacao("11 "), EErroKiru);
    EXPECT_NO_THROW(Contribuinte::ValidarCodigoPaisEndereco("105"));
    EXPECT_THROW(Contribuinte::ValidarCodigoPaisEndereco(" 49"), EErroKiru);  // not trimmed: "0 49"
}

TEST_F(ContribuinteTest, ControladoresSobreRepositoriosEmMemoria)
{
    auto contribuintes = std::make_shared<RepositorioRegistroMemoria<IRepositorioContribuinte>>("Contribuinte");
    // The spouse repository is built over the taxpayer repository, so the spouse is part of the
    // taxpayer record; RecuperarConjuge returns the taxpayer's own member.
    auto cadastroConjuges = std::make_shared<CadastroConjuges>(std::make_shared<RepositorioConjugeMemoria>(contribuintes));
    ControladorIdentificacao identificacao(std::make_unique<CadastroContribuintes>(contribuintes), cadastroConjuges,
                                           CadastroTabelas::Create(nullptr));
    ControladorConjuge conjuge(cadastroConjuges);
    auto id = std::make_shared<IdDeclaracao>("11144477735");

    Contribuinte* contribuinte = identificacao.RecuperarContribuinte(id);
    EXPECT_EQ(contribuinte->GetDataNascimento(), DataVazia);
    EXPECT_EQ(contribuinte->GetEndereco().GetTipoEndereco(), 0);
    EXPECT_EQ(conjuge.RecuperarConjuge(id), &contribuinte->GetConjuge());
    conjuge.RecuperarConjuge(id)->SetBaseCalculo(1000);
    conjuge.RecuperarConjuge(id)->SetImpostoRetidoFonte(100);
    // The spouse result is base minus tax withheld: 1000 - 100 = 900.
    EXPECT_EQ(conjuge.CalcularResultadoConjuge(id), 900);
    contribuinte->SetTituloEleitoral("1234567890701");
    conjuge.SalvarConjuge(id);  // the spouse is saved with the taxpayer
    // The title set on the taxpayer after retrieval appears in the saved record, together with the
    // spouse's base.
    EXPECT_EQ(contribuintes->Salvo("11144477735").GetTituloEleitoral(), "1234567890701");
    EXPECT_EQ(contribuintes->Salvo("11144477735").GetConjuge().GetBaseCalculo(), 1000);

    // Saving a declaration id that was never retrieved raises ERepositorioXMLError.
    EXPECT_THROW(identificacao.SalvarContribuinte(std::make_shared<IdDeclaracao>("52998224725")), ERepositorioXMLError);
    EXPECT_EQ(identificacao.RecuperarTabelaUFs()->Quantidade(), 1);
    // The tables come from the fixture's rows. The occupation table counts one row: the group
    // "01", not its two occupations.
    EXPECT_EQ(identificacao.RecuperarTabelaOcupacaoPrincipal()->Quantidade(), 1);
}
