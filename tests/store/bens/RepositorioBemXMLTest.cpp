/*
 * Tests for the store that keeps the assets (Bem) of a declaration in XML. Each test builds a
 * Loja: a temporary data folder, a root store with declaration kA opened, and a RepositorioBemXML
 * over that root. Assets go in through Incluir, are written with Salvar, and are read back after
 * Reabrir, which builds a new root and store over the same folder. Other tests edit the
 * declaration's XML in memory and call Reiniciar on the root so the asset cache reads the document
 * again. The checks cover the written text, skipped blank assets, bad attributes, the order of
 * lists and when pending changes reach the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "store/bens/FabricaColecaoBens.h"
#include "store/bens/RepositorioBemXML.h"
#include "store/comum/TipoCache.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/LimiteGravacao.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

// Keys of the two declarations used. Every Loja opens kA; kB is opened only by the tests that
// switch declarations.
const char* const kA = "11144477735";
const char* const kB = "52998224725";

// Builds a filled asset; location and country default to 0.
std::unique_ptr<Bem> NovoBem(const std::string& codigo, const std::string& discriminacao, double anterior, double atual,
                             int localizacao = 0, int pais = 0)
{
    auto bem = std::make_unique<Bem>();
    bem->SetCodigo(codigo);
    bem->SetDiscriminacao(discriminacao);
    bem->SetValorAnoAnterior(anterior);
    bem->SetValorAnoAtual(atual);
    bem->SetLocalizacao(localizacao);
    bem->SetCodigoPais(pais);
    return bem;
}

// Reads the codes by index in the list's current order. Called twice on the same list, it shows
// later changes to that list.
std::vector<std::string> Codigos(const IIteratorBem& bens)
{
    std::vector<std::string> codigos;
    for (int i = 0; i < bens.Quantidade(); ++i) codigos.push_back(bens.Obter(i)->GetCodigo());
    return codigos;
}

// A data folder with one declaration, and the store over it.
struct Loja {
    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz = std::make_shared<RepositorioKIRUXML>();
    // Members are built in declaration order, so bens is made from the root already created on the
    // line above.
    std::unique_ptr<RepositorioBemXML> bens = std::make_unique<RepositorioBemXML>(raiz);
    IdDeclaracaoPtr a = Chave(kA);

    // Opens declaration a in the root so the asset store has a document to read.
    Loja() { raiz->Recuperar(a); }

    // The store as the next start of the program sees the data folder.
    void Reabrir()
    {
        // The old store is destroyed while its root still exists. Changes it writes on destruction
        // therefore reach the folder before the new root reads it.
        bens.reset();
        raiz = std::make_shared<RepositorioKIRUXML>();
        bens = std::make_unique<RepositorioBemXML>(raiz);
    }

    // The Bens element of the open declaration's document, which tests change directly.
    pugi::xml_node ElementoBens() { return NoXML::Filho(raiz->GetDocumentoDeclaracao().Raiz(), "Bens"); }
};

}  // namespace

TEST(RepositorioBemXML, BensVoltamIguaisDoDisco)
{
    Loja loja;
    // Holds quotes, an ampersand, angle brackets, a tab, CR LF, an apostrophe and accented
    // letters, to check escaping in attributes.
    const std::string texto = "Casa \"térrea\" & <quintal>\tnº 5\r\nÁGUA'S";
    const struct {
        const char* codigo;
        std::string discriminacao;
        double anterior;
        double atual;
        int localizacao;
        int pais;
    } casos[] = {
        {"11", "APARTAMENTO", 1500, 1500.5, 0, 0},
        {"12", texto, -0.01, 0.00001, 1, 249},
        {"21", "AÇÕES", 123456789012.34, 0.000001, 0, 0},
        {"", "", 0, 0.01, 1, 0},
    };
    // The last case has an empty code and text but a current value of 0.01, so it still counts as
    // a real asset and is saved.
    for (const auto& caso : casos)
        loja.bens->Incluir(loja.a, NovoBem(caso.codigo, caso.discriminacao, caso.anterior, caso.atual, caso.localizacao, caso.pais));
    loja.bens->Salvar(loja.a);
    // A successful Salvar clears the modified mark.
    EXPECT_FALSE(loja.bens->Modificado());

    loja.Reabrir();
    const auto bens = loja.bens->Recuperar(Chave(kA), Ordem::Documento);
    ASSERT_EQ(bens->Quantidade(), 4);
    for (int i = 0; i < 4; ++i) {
        const Bem& bem = *bens->Obter(i);
        EXPECT_EQ(bem.GetCodigo(), casos[i].codigo);
        EXPECT_EQ(bem.GetDiscriminacao(), casos[i].discriminacao);
        EXPECT_EQ(bem.GetValorAnoAnterior(), casos[i].anterior);
        EXPECT_EQ(bem.GetValorAnoAtual(), casos[i].atual);
        EXPECT_EQ(bem.GetLocalizacao(), casos[i].localizacao);
        EXPECT_EQ(bem.GetCodigoPais(), casos[i].pais);
    }
    const std::string dec = loja.pasta.Ler(Arquivo("DEC", kA));
    // Values are written with a decimal comma, e.g. 1500.5 becomes "1500,5". Attributes come in a
    // fixed order.
    EXPECT_NE(dec.find("<Bem Discriminacao=\"APARTAMENTO\" Codigo=\"11\" Localizacao=\"0\" CodigoPais=\"0\" "
                       "ValorAnoAnterior=\"1500\" ValorAnoAtual=\"1500,5\"/>"),
              std::string::npos);
    // Each special character is written as a numeric character reference: '"' as &#34;, '&' as
    // &#38;, tab as &#9;, CR LF as &#13;&#10;.
    EXPECT_NE(dec.find("Discriminacao=\"Casa &#34;térrea&#34; &#38; &#60;quintal&#62;&#9;nº 5&#13;&#10;ÁGUA&#39;S\""),
              std::string::npos);
    EXPECT_NE(dec.find("ValorAnoAnterior=\"-0,01\" ValorAnoAtual=\"0,00001\""), std::string::npos);
    // 0.000001 is written in exponent form as "1E-6", while 0.00001 stays "0,00001".
    EXPECT_NE(dec.find("ValorAnoAtual=\"1E-6\""), std::string::npos);
}

TEST(RepositorioBemXML, BemEmBrancoNaoEhGravado)
{
    Loja loja;
    loja.bens->Incluir(loja.a, NovoBem("", "", 0, 0, 1, 0));  // the location does not count
    loja.bens->Incluir(loja.a, NovoBem("", "", 0, 0.01));
    loja.bens->Salvar(loja.a);
    // Only the second asset is written. The first has an empty code and text and both values zero,
    // so it is dropped.
    EXPECT_EQ(NoXML::Filhos(loja.ElementoBens(), "Bem").size(), 1u);
    loja.Reabrir();
    EXPECT_EQ(loja.bens->Recuperar(loja.a, Ordem::Documento)->Quantidade(), 1);
}

TEST(RepositorioBemXML, AtributoRuimFicaNoPadraoEORestoEhLido)
{
    Loja loja;
    // A raw element with bad values, added behind the store's back.
    pugi::xml_node bem = loja.ElementoBens().append_child("Bem");
    NoXML::DefinirAtributo(bem, "Discriminacao", "CARRO");
    NoXML::DefinirAtributo(bem, "Codigo", "21");
    NoXML::DefinirAtributo(bem, "Localizacao", "x");
    NoXML::DefinirAtributo(bem, "CodigoPais", "99999999999");
    NoXML::DefinirAtributo(bem, "ValorAnoAnterior", "1500.25");  // a point is read too
    NoXML::DefinirAtributo(bem, "ValorAnoAtual", "abc");
    loja.ElementoBens().append_child("Outro");
    loja.raiz->Reiniciar();  // the cache reads the document again

    const auto bens = loja.bens->Recuperar(loja.a, Ordem::Documento);
    ASSERT_EQ(bens->Quantidade(), 1);
    EXPECT_EQ(bens->Obter(0)->GetDiscriminacao(), "CARRO");
    EXPECT_EQ(bens->Obter(0)->GetCodigo(), "21");
    // "x" for the location, a country code too large for an int, and "abc" for a value all read as
    // 0. The sibling element Outro is skipped.
    EXPECT_EQ(bens->Obter(0)->GetLocalizacao(), 0);
    EXPECT_EQ(bens->Obter(0)->GetCodigoPais(), 0);
    EXPECT_EQ(bens->Obter(0)->GetValorAnoAnterior(), 1500.25);
    EXPECT_EQ(bens->Obter(0)->GetValorAnoAtual(), 0);
}

TEST(RepositorioBemXML, ContainerAusenteEhCriadoNoLugar)
{
    // Runs once with the Pagamentos element present and once without it.
    for (bool comPagamentos : {true, false}) {
        Loja loja;
        pugi::xml_node raiz = loja.raiz->GetDocumentoDeclaracao().Raiz();
        raiz.remove_child(loja.ElementoBens());
        if (!comPagamentos) raiz.remove_child(NoXML::Filho(raiz, "Pagamentos"));
        loja.raiz->Reiniciar();
        loja.bens->Recuperar(loja.a, Ordem::Documento);  // reads the documents again
        const std::vector<std::string> nomes = Nomes(loja.raiz->GetDocumentoDeclaracao().Raiz());
        if (comPagamentos) {
            const auto pagamentos = std::find(nomes.begin(), nomes.end(), "Pagamentos");
            ASSERT_NE(pagamentos, nomes.end());
            // When Pagamentos exists, the new Bens element is placed right after it; otherwise it
            // is added as the last child of the root.
            EXPECT_EQ(*(pagamentos + 1), "Bens");
        } else {
            EXPECT_EQ(nomes.back(), "Bens");
        }
    }
}

TEST(RepositorioBemXML, OrdemPorCodigoENaoNoDocumento)
{
    Loja loja;
    for (const char* codigo : {"21", "3", "x"}) loja.bens->Incluir(loja.a, NovoBem(codigo, "BEM", 1, 1));
    const auto bens = loja.bens->Recuperar(loja.a, Ordem::Codigo);
    // The sort by code puts "x" before "3" and "3" before "21", so it is neither text order nor
    // document order.
    EXPECT_EQ(Codigos(*bens), (std::vector<std::string>{"x", "3", "21"}));
    loja.bens->Incluir(loja.a, NovoBem("10", "BEM", 1, 1));  // a list sorted by code stays sorted
    EXPECT_EQ(Codigos(*bens), (std::vector<std::string>{"x", "3", "10", "21"}));
    loja.bens->Salvar(loja.a);
    std::vector<std::string> noDocumento;
    for (const auto& bem : NoXML::Filhos(loja.ElementoBens(), "Bem")) noDocumento.push_back(NoXML::Atributo(bem, "Codigo"));
    // Salvar writes in the order of inclusion, not the list's sort, so "10" comes last.
    EXPECT_EQ(noDocumento, (std::vector<std::string>{"21", "3", "x", "10"}));
    // Ordenar sorts the same list object again, now in document order.
    loja.bens->Ordenar(loja.a, Ordem::Documento);
    EXPECT_EQ(Codigos(*bens), noDocumento);
}

TEST(RepositorioBemXML, CacheEhLidoUmaVezPorDeclaracao)
{
    Loja loja;
    loja.bens->Incluir(loja.a, NovoBem("11", "CASA", 1, 2));
    const auto primeiro = loja.bens->Recuperar(Chave(kA), Ordem::Documento);
    loja.ElementoBens().remove_child(NoXML::Filho(loja.ElementoBens(), "Bem"));
    const auto segundo = loja.bens->Recuperar(Chave(kA), Ordem::Documento);
    // The second Recuperar for the same declaration returns the same list without reading the
    // document, so the removed element is still counted.
    EXPECT_EQ(primeiro, segundo);
    EXPECT_EQ(segundo->Quantidade(), 1);
}

TEST(RepositorioBemXML, OperacoesSemODonoDoCache)
{
    Loja loja;
    const IdDeclaracaoPtr b = Chave(kB);
    // b is opened in the root, but the asset cache still belongs to a.
    loja.raiz->Recuperar(b);
    loja.bens->Incluir(loja.a, NovoBem("11", "CASA", 1, 2));
    Bem* casa = loja.bens->Recuperar(loja.a, Ordem::Documento)->Obter(0);
    // Each operation given a declaration other than the cache's owner throws its own message and
    // leaves a's list as it was.
    EXPECT_EQ(Mensagem([&] { loja.bens->Excluir(b, casa); }), "Repositório XML - Excluir Bens antes de Recuperar Bens");
    EXPECT_EQ(Mensagem([&] { loja.bens->Atualizar(b, casa); }), "Repositório XML - Atualizar Bens antes de Recuperar Bens");
    EXPECT_EQ(Mensagem([&] { loja.bens->Salvar(b); }), "Repositório XML - Salvar Bens antes de Recuperar Bens");
    EXPECT_EQ(casa->GetDiscriminacao(), "CASA");  // nothing was freed
    EXPECT_EQ(loja.bens->Recuperar(loja.a, Ordem::Atual)->Quantidade(), 1);
}

TEST(RepositorioBemXML, AlteracoesSaoGravadasAntesDeAbrirOutraDeclaracao)
{
    Loja loja;
    loja.bens->Incluir(loja.a, NovoBem("11", "CASA", 1, 2));
    loja.bens->Salvar(loja.a);
    Bem* casa = loja.bens->Recuperar(loja.a, Ordem::Documento)->Obter(0);
    casa->SetDiscriminacao("CASA REFORMADA");
    loja.bens->Atualizar(loja.a, casa);
    loja.bens->Incluir(loja.a, NovoBem("12", "TERRENO", 3, 4));

    // Another declaration is opened, here through another sheet.
    loja.raiz->Recuperar(Chave(kB));
    EXPECT_FALSE(loja.bens->Modificado());

    RepositorioKIRUXML proxima;
    DocumentoXML dec;
    Ler(loja.pasta, Arquivo("DEC", kA), dec);
    const auto bens = NoXML::Filhos(NoXML::Filho(dec.Raiz(), "Bens"), "Bem");
    ASSERT_EQ(bens.size(), 2u);
    EXPECT_EQ(NoXML::Atributo(bens[0], "Discriminacao"), "CASA REFORMADA");
    EXPECT_EQ(NoXML::Atributo(bens[1], "Discriminacao"), "TERRENO");

    // The cache now reads the other declaration; its modified mark starts clear.
    EXPECT_EQ(loja.bens->Recuperar(Chave(kB), Ordem::Documento)->Quantidade(), 0);
    EXPECT_FALSE(loja.bens->Modificado());
}

TEST(RepositorioBemXML, RecarregarLimpaAMarcaDeAlteracao)
{
    Loja loja;
    loja.bens->Incluir(loja.a, NovoBem("11", "CASA", 1, 2));
    EXPECT_TRUE(loja.bens->Modificado());
    // After Reiniciar the cache reads again and still finds the asset, and the mark is cleared.
    // After Reabrir the asset is still found.
    loja.raiz->Reiniciar();
    EXPECT_EQ(loja.bens->Recuperar(loja.a, Ordem::Documento)->Quantidade(), 1);
    EXPECT_FALSE(loja.bens->Modificado());
    loja.Reabrir();
    EXPECT_EQ(loja.bens->Recuperar(loja.a, Ordem::Documento)->Quantidade(), 1);
}

TEST(RepositorioBemXML, DestruicaoGravaParaAPropriaDeclaracao)
{
    Loja loja;
    loja.bens->Incluir(loja.a, NovoBem("11", "CASA", 1, 2));
    loja.raiz->ExisteDeclaracao(loja.a);  // no declaration open any more
    Bem* casa = loja.bens->Recuperar(loja.a, Ordem::Documento)->Obter(0);
    casa->SetValorAnoAtual(99);
    loja.bens->Atualizar(loja.a, casa);
    // Reabrir destroys the store, which writes the value 99 to a's own file even though no
    // declaration is open in the root.
    loja.raiz->Reiniciar();
    loja.Reabrir();
    const auto bens = loja.bens->Recuperar(loja.a, Ordem::Documento);
    ASSERT_EQ(bens->Quantidade(), 1);
    EXPECT_EQ(bens->Obter(0)->GetValorAnoAtual(), 99);
}

TEST(RepositorioBemXML, DestruicaoDepoisDeExcluirNaoRecriaNemLanca)
{
    Loja loja;
    loja.bens->Incluir(loja.a, NovoBem("11", "CASA", 1, 2));
    // The root deletes declaration a. Destroying the store afterwards, with an include still
    // pending, must neither throw nor create a's file again.
    loja.raiz->Excluir(loja.a);
    EXPECT_NO_THROW(loja.bens.reset());
    EXPECT_FALSE(loja.pasta.Existe(kA));
}

TEST(RepositorioBemXML, GravacaoQueFalhaMantemOArquivoEAMarca)
{
    Loja loja;
    loja.bens->Incluir(loja.a, NovoBem("11", "CASA", 1, 2));
    loja.bens->Salvar(loja.a);
    const std::string antes = loja.pasta.Ler(Arquivo("DEC", kA));
    loja.bens->Incluir(loja.a, NovoBem("12", std::string(200, 'X'), 3, 4));
    {
        // Caps the writing at the size of the earlier file. The new file, with 200 X's, is longer,
        // so Salvar fails.
        LimiteGravacao limite(antes.size());
        EXPECT_EQ(Mensagem([&] { loja.bens->Salvar(loja.a); }), "Repositório XML - Erro salvando o arquivo de Declaração!");
    }
    EXPECT_TRUE(loja.bens->Modificado());
    // After the failure the file keeps its old content and the mark stays set. Once the limit goes
    // out of scope, Salvar writes both assets.
    EXPECT_EQ(loja.pasta.Ler(Arquivo("DEC", kA)), antes);
    loja.bens->Salvar(loja.a);
    loja.Reabrir();
    EXPECT_EQ(loja.bens->Recuperar(loja.a, Ordem::Documento)->Quantidade(), 2);
}

TEST(RepositorioBemXML, DeclaracaoInexistente)
{
    Loja loja;
    // A key with no declaration in the folder.
    const IdDeclaracaoPtr c = Chave("39053344705");
    EXPECT_EQ(Mensagem([&] { loja.bens->Recuperar(c, Ordem::Documento); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    // Selecionar returns false for the missing declaration and true for a. After the failed
    // Recuperar, no declaration owns the Bens cache.
    EXPECT_FALSE(loja.bens->Selecionar(c));
    EXPECT_TRUE(loja.bens->Selecionar(loja.a));
    EXPECT_EQ(loja.raiz->GetIdDeclaracaoCache(TipoCache::Bens), nullptr);
    EXPECT_EQ(Mensagem([&] { loja.bens->Incluir(c, NovoBem("11", "CASA", 1, 2)); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
}

TEST(FabricaColecaoBens, ListaEElementos)
{
    DocumentoXML documento;
    // Only elements named exactly "Bem" are read; "bem" and Outro are skipped, so the second item
    // has code "3".
    documento.CarregarTexto("<Bens><Bem Codigo='1'/><bem Codigo='2'/><Outro/><Bem Codigo='3'/></Bens>");
    const auto lista = FabricaColecaoBens::Ler(documento.Raiz());
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1]->GetCodigo(), "3");
    // A null node gives an empty list and an asset with zero value. Gravar with no asset writes no
    // attribute.
    EXPECT_TRUE(FabricaColecaoBens::Ler(pugi::xml_node()).empty());
    EXPECT_EQ(FabricaBem::Ler(pugi::xml_node())->GetValorAnoAtual(), 0);
    pugi::xml_node vazio = documento.Raiz().append_child("Bem");
    FabricaBem::Gravar(nullptr, vazio);
    EXPECT_FALSE(vazio.first_attribute());
}
