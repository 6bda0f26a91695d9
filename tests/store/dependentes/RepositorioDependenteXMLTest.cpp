/*
 * Tests the XML repositories for dependants and alimentandos against a data folder of their own.
 * The Loja fixture wires both repositories to one shared root repository for a single declaration.
 * Each test includes items, saves, and then either inspects the written XML nodes or reopens with
 * fresh repositories to read back from the file. The tests check order numbers, blank items being
 * left out, where each container lands among its neighbours, and bad attribute values falling back
 * to defaults without stopping the load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "model/comum/Ordem.h"
#include "model/util/Datas.h"
#include "store/alimentandos/RepositorioAlimentandoXML.h"
#include "store/dependentes/RepositorioDependenteXML.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

// Key of the one declaration each Loja opens; it also names the DEC file whose text the
// alimentandos test reads.
const char* const kA = "11144477735";

// Members are built in declaration order, so the data folder exists before the root repository,
// and both child repositories receive that same root.
struct Loja {
    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz = std::make_shared<RepositorioKIRUXML>();
    std::unique_ptr<RepositorioDependenteXML> dependentes = std::make_unique<RepositorioDependenteXML>(raiz);
    std::unique_ptr<RepositorioAlimentandoXML> alimentandos = std::make_unique<RepositorioAlimentandoXML>(raiz);
    IdDeclaracaoPtr a = Chave(kA);

    // Loads the declaration into the root so that Raiz() and both repositories have a document to
    // work on.
    Loja() { raiz->Recuperar(a); }

    // Drops the child repositories before replacing the root, then builds everything again, so
    // later reads come from what was saved and not from the lists held in memory.
    void Reabrir()
    {
        dependentes.reset();
        alimentandos.reset();
        raiz = std::make_shared<RepositorioKIRUXML>();
        dependentes = std::make_unique<RepositorioDependenteXML>(raiz);
        alimentandos = std::make_unique<RepositorioAlimentandoXML>(raiz);
    }

    pugi::xml_node Raiz() { return raiz->GetDocumentoDeclaracao().Raiz(); }

    // The order number handed out by the current list becomes the dependant's ChaveBeneficiario,
    // so three calls on a fresh Loja give keys 1, 2 and 3. The default DataVazia means no birth
    // date.
    Dependente* Incluir(const std::string& codigo, const std::string& nome, double nascimento = DataVazia)
    {
        auto dependente = std::make_unique<Dependente>();
        dependente->SetChaveBeneficiario(dependentes->Recuperar(a, Ordem::Atual)->RecuperarProximoNumeroOrdem());
        dependente->SetCodigo(codigo);
        dependente->SetNome(nome);
        dependente->SetDataNascimento(nascimento);
        // The pointer is taken before the move, since the unique_ptr is empty afterwards; the
        // repository owns the item from then on.
        Dependente* incluido = dependente.get();
        dependentes->Incluir(a, std::move(dependente));
        return incluido;
    }
};

}  // namespace

TEST(RepositorioDependenteXML, ListaEContadorVoltamDoDisco)
{
    Loja loja;
    double nascimento = 0;
    ASSERT_TRUE(Datas::Codificar(1999, 12, 31, nascimento));
    loja.Incluir("21", "FILHO", nascimento);
    Dependente* segundo = loja.Incluir("11", "CONJUGE");
    // The quotes in the name check that attribute escaping survives the round trip.
    loja.Incluir("3", "PAI \"VELHO\"");
    // Excluding the second item leaves two items, but the counter stays at 3, as the checks on
    // ultimoNroOrdem and the next order number (4) show.
    loja.dependentes->Excluir(loja.a, segundo);
    loja.dependentes->Salvar(loja.a);

    const pugi::xml_node container = NoXML::Filho(loja.Raiz(), "Dependentes");
    EXPECT_EQ(NoXML::Atributo(container, "ultimoNroOrdem"), "3");
    const auto itens = NoXML::Filhos(container, "Dependente");
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(NoXML::Atributo(itens[0], "DataNascimento"), "31/12/1999");
    // The dependant "3" was included with DataVazia, and an empty date writes no attribute at all.
    EXPECT_TRUE(itens[1].attribute("DataNascimento").empty());  // no date, no attribute

    loja.Reabrir();
    // Codigo order puts the code "3" before "21", so Obter(0) is the dependant without a date and
    // Obter(1) is the one born in 1999.
    const auto lista = loja.dependentes->Recuperar(loja.a, Ordem::Codigo);
    EXPECT_EQ(lista->GetUltimoNroOrdem(), 3);
    ASSERT_EQ(lista->Quantidade(), 2);
    EXPECT_EQ(lista->Obter(0)->GetCodigo(), "3");
    EXPECT_EQ(lista->Obter(0)->GetNome(), "PAI \"VELHO\"");
    EXPECT_EQ(lista->Obter(0)->GetChaveBeneficiario(), 3);
    EXPECT_EQ(lista->Obter(0)->GetDataNascimento(), DataVazia);
    EXPECT_EQ(lista->Obter(1)->GetDataNascimento(), nascimento);
    EXPECT_EQ(lista->RecuperarProximoNumeroOrdem(), 4);
}

// Removes the Dependentes container by hand; saving must create it again, placed right after
// RendTribExclusiva.
TEST(RepositorioDependenteXML, ContainerAposRendTribExclusivaEItemEmBranco)
{
    Loja loja;
    pugi::xml_node raiz = loja.Raiz();
    raiz.remove_child(NoXML::Filho(raiz, "Dependentes"));
    // A dependant with an empty code and name is left out of the file, so the recreated container
    // has no Dependente child.
    loja.Incluir("", "");  // a blank dependant is not written
    loja.dependentes->Salvar(loja.a);
    const auto nomes = Nomes(loja.Raiz());
    const auto anterior = std::find(nomes.begin(), nomes.end(), "RendTribExclusiva");
    ASSERT_NE(anterior, nomes.end());
    EXPECT_EQ(*(anterior + 1), "Dependentes");
    EXPECT_TRUE(NoXML::Filhos(NoXML::Filho(loja.Raiz(), "Dependentes"), "Dependente").empty());
}

// Each bad attribute falls back on its own: the key "x" gives 0, the date "99/99/9999" gives
// DataVazia and the counter "abc" gives 0, while the valid name is still read.
TEST(RepositorioDependenteXML, AtributoRuimNaoImpedeOResto)
{
    Loja loja;
    pugi::xml_node item = NoXML::Filho(loja.Raiz(), "Dependentes").append_child("Dependente");
    NoXML::DefinirAtributo(item, "Codigo", "21");
    NoXML::DefinirAtributo(item, "ChaveBeneficiario", "x");
    NoXML::DefinirAtributo(item, "Nome", "FILHO");
    NoXML::DefinirAtributo(item, "DataNascimento", "99/99/9999");
    NoXML::DefinirAtributo(NoXML::Filho(loja.Raiz(), "Dependentes"), "ultimoNroOrdem", "abc");
    // Reset so that the list is built from the hand-edited nodes.
    loja.raiz->Reiniciar();
    const auto lista = loja.dependentes->Recuperar(loja.a, Ordem::Documento);
    ASSERT_EQ(lista->Quantidade(), 1);
    EXPECT_EQ(lista->Obter(0)->GetChaveBeneficiario(), 0);
    EXPECT_EQ(lista->Obter(0)->GetNome(), "FILHO");
    EXPECT_EQ(lista->Obter(0)->GetDataNascimento(), DataVazia);
    EXPECT_EQ(lista->GetUltimoNroOrdem(), 0);
}

TEST(RepositorioAlimentandoXML, ListaVoltaDoDiscoSemOsEmBranco)
{
    Loja loja;
    // Three alimentandos: one with a key and a name, one fully blank (key 0, empty name) and one
    // with a name but key 0. Only the fully blank one is dropped.
    for (const auto& [chave, nome] : std::initializer_list<std::pair<int, const char*>>{{1, "ANA"}, {0, ""}, {0, "SEM CHAVE"}}) {
        auto alimentando = std::make_unique<Alimentando>();
        alimentando->SetChave(chave);
        alimentando->SetNome(nome);
        loja.alimentandos->Incluir(loja.a, std::move(alimentando));
    }
    // The counter set on the current list is written as the ultimoNroOrdem attribute and comes
    // back after the reopen.
    loja.alimentandos->Recuperar(loja.a, Ordem::Atual)->SetUltimoNroOrdem(7);
    loja.alimentandos->Salvar(loja.a);
    const auto nomes = Nomes(loja.Raiz());
    const auto dependentes = std::find(nomes.begin(), nomes.end(), "Dependentes");
    ASSERT_NE(dependentes, nomes.end());
    EXPECT_EQ(*(dependentes + 1), "Alimentandos");
    // Matches the exact written text, two-space indentation included, so a change to the
    // formatting breaks this check.
    EXPECT_NE(loja.pasta.Ler(Arquivo("DEC", kA)).find("<Alimentandos ultimoNroOrdem=\"7\">\n"
                                                      "    <Alimentando Chave=\"1\" Nome=\"ANA\"/>\n"
                                                      "    <Alimentando Chave=\"0\" Nome=\"SEM CHAVE\"/>\n"
                                                      "  </Alimentandos>"),
              std::string::npos);

    loja.Reabrir();
    const auto lista = loja.alimentandos->Recuperar(loja.a, Ordem::Codigo);
    ASSERT_EQ(lista->Quantidade(), 2);
    EXPECT_EQ(lista->Obter(1)->GetNome(), "SEM CHAVE");
    EXPECT_EQ(lista->GetUltimoNroOrdem(), 7);
    // Saving for a declaration whose alimentandos were never recovered throws, with this message.
    EXPECT_EQ(Mensagem([&] { loja.alimentandos->Salvar(Chave("52998224725")); }),
              "Repositório XML - Salvar Alimentandos antes de Recuperar Alimentandos");
}
