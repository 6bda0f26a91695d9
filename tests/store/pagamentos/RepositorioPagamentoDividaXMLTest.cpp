/*
 * Tests the XML repositories of payments and debts, which are both built over one shared root
 * repository that holds the declaration's document. The Loja fixture opens that root for one
 * declarant. Each test includes items and saves them, then checks the raw file text or the
 * in-memory document, and often reopens with fresh objects to read everything back from disk.
 * Tests that edit the in-memory document by hand call Reiniciar on the root, so the next Recuperar
 * rebuilds its cache from those edits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/comum/Ordem.h"
#include "store/dividas/RepositorioDividaXML.h"
#include "store/pagamentos/RepositorioPagamentoXML.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

// kA is the declarant every Loja opens; kB serves only to switch the root to a second declaration.
const char* const kA = "11144477735";
const char* const kB = "52998224725";

// Every payment built here belongs to kA. The optional fields default to zero or empty, so
// NovoPagamento("", "", 0) gives a payment with every field blank.
std::unique_ptr<Pagamento> NovoPagamento(const std::string& codigo, const std::string& nome, double pago,
                                         double dedutivel = 0, const std::string& ni = "", int chave = 0)
{
    auto pagamento = std::make_unique<Pagamento>(kA);
    pagamento->SetCodigo(codigo);
    pagamento->SetNome(nome);
    pagamento->SetValorPago(pago);
    pagamento->SetValorDedutivel(dedutivel);
    pagamento->SetNIBeneficiario(ni);
    pagamento->SetChaveDependente(chave);
    return pagamento;
}

// A debt carries no declarant of its own; with the defaults, all four fields are empty or zero.
std::unique_ptr<Divida> NovaDivida(const std::string& codigo, const std::string& discriminacao, double anterior = 0,
                                   double atual = 0)
{
    auto divida = std::make_unique<Divida>();
    divida->SetCodigo(codigo);
    divida->SetDiscriminacao(discriminacao);
    divida->SetValorAnoAnterior(anterior);
    divida->SetValorAnoAtual(atual);
    return divida;
}

// Gives one label per item in list order, so a whole ordering can be compared at once. The
// requires expression picks GetNome when the item has it (payments) and GetDiscriminacao otherwise
// (debts).
template <typename Iterador>
std::vector<std::string> Nomes(const Iterador& lista)
{
    std::vector<std::string> nomes;
    for (int i = 0; i < lista.Quantidade(); ++i) {
        if constexpr (requires { lista.Obter(i)->GetNome(); })
            nomes.push_back(lista.Obter(i)->GetNome());
        else
            nomes.push_back(lista.Obter(i)->GetDiscriminacao());
    }
    return nomes;
}

// Reads the attribute straight from the elements named item, bypassing the repository caches, so
// it shows what Salvar actually wrote and in which order.
std::vector<std::string> NoDocumento(const pugi::xml_node& container, const char* item, const char* atributo)
{
    std::vector<std::string> valores;
    for (const auto& no : NoXML::Filhos(container, item)) valores.push_back(NoXML::Atributo(no, atributo));
    return valores;
}

// Members are built in declaration order: the data folder, then the shared root, then both
// repositories bound to that root, then the key. The constructor then opens kA's declaration on
// the root.
struct Loja {
    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz = std::make_shared<RepositorioKIRUXML>();
    std::unique_ptr<RepositorioPagamentoXML> pagamentos = std::make_unique<RepositorioPagamentoXML>(raiz);
    std::unique_ptr<RepositorioDividaXML> dividas = std::make_unique<RepositorioDividaXML>(raiz);
    IdDeclaracaoPtr a = Chave(kA);

    Loja() { raiz->Recuperar(a); }

    // Both repositories are dropped before the root is replaced. The new root has read nothing, so
    // the next Recuperar has to load what Salvar left on disk.
    void Reabrir()
    {
        pagamentos.reset();
        dividas.reset();
        raiz = std::make_shared<RepositorioKIRUXML>();
        pagamentos = std::make_unique<RepositorioPagamentoXML>(raiz);
        dividas = std::make_unique<RepositorioDividaXML>(raiz);
    }

    // These nodes belong to the in-memory document, not the file; edits made through them reach
    // the disk only through a save.
    pugi::xml_node Raiz() { return raiz->GetDocumentoDeclaracao().Raiz(); }
    pugi::xml_node Pagamentos() { return NoXML::Filho(Raiz(), "Pagamentos"); }
    pugi::xml_node Dividas() { return NoXML::Filho(Raiz(), "Dividas"); }
};

}  // namespace

TEST(RepositorioPagamentoXML, PagamentosVoltamIguaisDoDisco)
{
    Loja loja;
    // The name holds a quote and an ampersand, and the NI carries punctuation. The search below
    // expects &#34; and &#38;, the NI reduced to digits, and decimals written with a comma.
    loja.pagamentos->Incluir(loja.a, NovoPagamento("10", "DR. \"SAÚDE\" & CIA", 1500.5, 0.01, "111.444.777-35"));
    loja.pagamentos->Incluir(loja.a, NovoPagamento("03", "ESCOLA", 123456789012.34, 0, "11222333000181", 2));
    // A payment with only a name is still written, with an empty code and NI and zero values.
    loja.pagamentos->Incluir(loja.a, NovoPagamento("", "SÓ O NOME", 0));
    loja.pagamentos->Salvar(loja.a);

    const std::string dec = loja.pasta.Ler(Arquivo("DEC", kA));
    EXPECT_NE(dec.find("<Pagamento Nome=\"DR. &#34;SAÚDE&#34; &#38; CIA\" ChaveDependente=\"0\" Codigo=\"10\" "
                       "NIBeneficiario=\"11144477735\" ValorPago=\"1500,5\" ValorDedutivel=\"0,01\"/>"),
              std::string::npos);
    EXPECT_NE(dec.find("<Pagamento Nome=\"SÓ O NOME\" ChaveDependente=\"0\" Codigo=\"\" NIBeneficiario=\"\" "
                       "ValorPago=\"0\" ValorDedutivel=\"0\"/>"),
              std::string::npos);

    loja.Reabrir();
    // A fresh identifier with the same key reaches the reopened root.
    const IdDeclaracaoPtr a = Chave(kA);
    const auto lista = loja.pagamentos->Recuperar(a, Ordem::Documento);
    ASSERT_EQ(lista->Quantidade(), 3);
    const Pagamento& primeiro = *lista->Obter(0);
    EXPECT_EQ(primeiro.GetCPFDeclarante(), kA);
    EXPECT_EQ(primeiro.GetNome(), "DR. \"SAÚDE\" & CIA");
    EXPECT_EQ(primeiro.GetNIBeneficiario(), "11144477735");
    EXPECT_EQ(primeiro.GetValorPago(), 1500.5);
    EXPECT_EQ(primeiro.GetValorDedutivel(), 0.01);
    const Pagamento& segundo = *lista->Obter(1);
    EXPECT_EQ(segundo.GetCodigo(), "03");
    EXPECT_EQ(segundo.GetChaveDependente(), 2);
    EXPECT_EQ(segundo.GetNIBeneficiario(), "11222333000181");
    // Exact equality: the written text must carry enough digits for this value to come back
    // unchanged.
    EXPECT_EQ(segundo.GetValorPago(), 123456789012.34);
    EXPECT_EQ(lista->Obter(2)->GetNome(), "SÓ O NOME");
}

TEST(RepositorioPagamentoXML, PagamentoEmBrancoFicaNoCacheMasNaoNoDocumento)
{
    Loja loja;
    // This payment has an empty code, an empty name and a zero value. It stays in the cache (count
    // 2 below) but is left out of the document, so after reopening only MEDICO remains.
    loja.pagamentos->Incluir(loja.a, NovoPagamento("", "", 0));
    loja.pagamentos->Incluir(loja.a, NovoPagamento("10", "MEDICO", 100));
    loja.pagamentos->Salvar(loja.a);
    EXPECT_EQ(NoDocumento(loja.Pagamentos(), "Pagamento", "Nome"), (std::vector<std::string>{"MEDICO"}));
    EXPECT_EQ(loja.pagamentos->Recuperar(loja.a, Ordem::Documento)->Quantidade(), 2);
    loja.Reabrir();
    EXPECT_EQ(Nomes(*loja.pagamentos->Recuperar(loja.a, Ordem::Documento)), (std::vector<std::string>{"MEDICO"}));
}

TEST(RepositorioPagamentoXML, ContainerAusenteEhCriadoAposAlimentandos)
{
    for (bool comAlimentandos : {true, false}) {
        Loja loja;
        pugi::xml_node raiz = loja.Raiz();
        // The container is removed, and in the first pass Alimentandos is placed after
        // Dependentes. Reiniciar makes the next Recuperar read this edited document.
        raiz.remove_child(loja.Pagamentos());
        if (comAlimentandos) NoXML::CriarApos(raiz, "Alimentandos", "Dependentes");
        loja.raiz->Reiniciar();
        // A load with no container yields an empty list and recreates the container: right after
        // Alimentandos when that exists, otherwise as the root's last child.
        EXPECT_EQ(loja.pagamentos->Recuperar(loja.a, Ordem::Documento)->Quantidade(), 0);
        const auto nomes = Nomes(loja.Raiz());
        if (comAlimentandos) {
            const auto anterior = std::find(nomes.begin(), nomes.end(), "Alimentandos");
            ASSERT_NE(anterior, nomes.end());
            EXPECT_EQ(*(anterior + 1), "Pagamentos");
        } else {
            EXPECT_EQ(nomes.back(), "Pagamentos");
        }
    }
}

TEST(RepositorioPagamentoXML, ValoresRuinsFicamEmZeroEChaveRuimImpedeACarga)
{
    Loja loja;
    // The Outro element added below is not a Pagamento and must be skipped, so the count stays 1.
    pugi::xml_node item = loja.Pagamentos().append_child("Pagamento");
    NoXML::DefinirAtributo(item, "Nome", "CLINICA");
    NoXML::DefinirAtributo(item, "ChaveDependente", "3");
    NoXML::DefinirAtributo(item, "Codigo", "10");
    NoXML::DefinirAtributo(item, "NIBeneficiario", "11.222.333/0001-81");
    NoXML::DefinirAtributo(item, "ValorDedutivel", "abc");  // ValorPago is missing
    loja.Pagamentos().append_child("Outro");
    loja.raiz->Reiniciar();
    auto lista = loja.pagamentos->Recuperar(loja.a, Ordem::Documento);
    ASSERT_EQ(lista->Quantidade(), 1);
    EXPECT_EQ(lista->Obter(0)->GetNome(), "CLINICA");
    EXPECT_EQ(lista->Obter(0)->GetChaveDependente(), 3);
    // Punctuation is stripped on load too, and unreadable or absent values fall to 0 instead of
    // failing the load.
    EXPECT_EQ(lista->Obter(0)->GetNIBeneficiario(), "11222333000181");
    EXPECT_EQ(lista->Obter(0)->GetValorPago(), 0);
    EXPECT_EQ(lista->Obter(0)->GetValorDedutivel(), 0);

    // A ChaveDependente that is not a number, or is empty, fails the whole load instead of
    // defaulting.
    for (const char* chave : {"abc", ""}) {
        NoXML::DefinirAtributo(NoXML::Filho(loja.Pagamentos(), "Pagamento"), "ChaveDependente", chave);
        loja.raiz->Reiniciar();
        EXPECT_EQ(Mensagem([&] { loja.pagamentos->Recuperar(loja.a, Ordem::Documento); }),
                  "Repositório XML - Erro carregando cache local de Pagamentos");
        // The failed load empties the list returned earlier, and Salvar then refuses because
        // nothing is loaded.
        EXPECT_EQ(lista->Quantidade(), 0);
        EXPECT_EQ(Mensagem([&] { loja.pagamentos->Salvar(loja.a); }),
                  "Repositório XML - Salvar Pagamentos antes de Recuperar Pagamentos");
    }
    NoXML::DefinirAtributo(NoXML::Filho(loja.Pagamentos(), "Pagamento"), "ChaveDependente", "0");
    EXPECT_EQ(loja.pagamentos->Recuperar(loja.a, Ordem::Documento)->Quantidade(), 1);  // the next call reads again
}

TEST(RepositorioPagamentoXML, OrdemPorCodigoEstavelAntesEDepoisDeReabrir)
{
    Loja loja;
    const struct {
        const char* codigo;
        const char* nome;
    } casos[] = {{"26", "A"}, {"10", "B"}, {"x", "C"}, {"10", "D"}, {"0", "E"}, {"26", "F"}, {"10", "G"}};
    for (const auto& caso : casos) loja.pagamentos->Incluir(loja.a, NovoPagamento(caso.codigo, caso.nome, 1));
    // Sorted by code, x comes first, then 0, then 10, then 26. Equal codes keep insertion order:
    // B, D, G and A, F.
    const std::vector<std::string> ordenados{"C", "E", "B", "D", "G", "A", "F"};
    EXPECT_EQ(Nomes(*loja.pagamentos->Recuperar(loja.a, Ordem::Codigo)), ordenados);
    // Saving writes insertion order A to G, not the sorted view, so the same tie order comes back
    // after reopening.
    loja.pagamentos->Salvar(loja.a);
    EXPECT_EQ(NoDocumento(loja.Pagamentos(), "Pagamento", "Nome"),
              (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G"}));

    loja.Reabrir();
    EXPECT_EQ(Nomes(*loja.pagamentos->Recuperar(loja.a, Ordem::Codigo)), ordenados);
}

TEST(RepositorioPagamentoXML, AtualizarNaoReordenaPagamentosMasReordenaDividas)
{
    Loja loja;
    for (const char* codigo : {"10", "20", "30"}) {
        loja.pagamentos->Incluir(loja.a, NovoPagamento(codigo, codigo, 1));
        loja.dividas->Incluir(loja.a, NovaDivida(codigo, codigo, 1));
    }
    const auto pagamentos = loja.pagamentos->Recuperar(loja.a, Ordem::Codigo);
    const auto dividas = loja.dividas->Recuperar(loja.a, Ordem::Codigo);
    // Both lists are sorted by code, so item 0 is the one with code 10; its code becomes 40.
    pagamentos->Obter(0)->SetCodigo("40");
    loja.pagamentos->Atualizar(loja.a, pagamentos->Obter(0));
    dividas->Obter(0)->SetCodigo("40");
    loja.dividas->Atualizar(loja.a, dividas->Obter(0));
    // The labels are the original codes. After Atualizar, the payment list keeps its positions,
    // while the debt list moves the changed item to its new place by code, after 20 and 30.
    EXPECT_EQ(Nomes(*pagamentos), (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(Nomes(*dividas), (std::vector<std::string>{"20", "30", "10"}));
    // Ordenar re-sorts the same list object held above, so the payment now coded 40 also moves
    // last.
    loja.pagamentos->Ordenar(loja.a, Ordem::Codigo);
    EXPECT_EQ(Nomes(*pagamentos), (std::vector<std::string>{"20", "30", "10"}));
}

TEST(RepositorioDividaXML, DividasVoltamIguaisEEmBrancoSaem)
{
    Loja loja;
    loja.dividas->Incluir(loja.a, NovaDivida("11", "FINANCIAMENTO <CASA>", 1000.25, -0.01));
    // This debt is blank and is not written. The next one has an empty discriminação but a nonzero
    // current value, so it is kept.
    loja.dividas->Incluir(loja.a, NovaDivida("", "", 0, 0));
    loja.dividas->Incluir(loja.a, NovaDivida("12", "", 0, 0.00001));
    loja.dividas->Salvar(loja.a);
    EXPECT_NE(loja.pasta.Ler(Arquivo("DEC", kA))
                  .find("<Divida Discriminacao=\"FINANCIAMENTO &#60;CASA&#62;\" Codigo=\"11\" ValorAnoAnterior=\"1000,25\" "
                        "ValorAnoAtual=\"-0,01\"/>"),
              std::string::npos);
    // The Dividas container sits right after Bens in the root.
    const auto nomes = Nomes(loja.Raiz());
    const auto bens = std::find(nomes.begin(), nomes.end(), "Bens");
    ASSERT_NE(bens, nomes.end());
    EXPECT_EQ(*(bens + 1), "Dividas");

    // This hand-made debt has no Codigo, an unreadable previous value and a valid current value.
    pugi::xml_node ruim = loja.Dividas().append_child("Divida");
    NoXML::DefinirAtributo(ruim, "Discriminacao", "RUIM");
    NoXML::DefinirAtributo(ruim, "ValorAnoAnterior", "1,5x");
    NoXML::DefinirAtributo(ruim, "ValorAnoAtual", "7");
    loja.raiz->SalvarDocumentoDeclaracao();  // the document as edited here

    loja.Reabrir();
    const auto lista = loja.dividas->Recuperar(loja.a, Ordem::Documento);
    // Three debts remain: the two saved ones and the hand-made one, whose bad value reads as 0.
    ASSERT_EQ(lista->Quantidade(), 3);
    EXPECT_EQ(lista->Obter(0)->GetDiscriminacao(), "FINANCIAMENTO <CASA>");
    EXPECT_EQ(lista->Obter(0)->GetValorAnoAnterior(), 1000.25);
    EXPECT_EQ(lista->Obter(0)->GetValorAnoAtual(), -0.01);
    EXPECT_EQ(lista->Obter(1)->GetCodigo(), "12");
    EXPECT_EQ(lista->Obter(1)->GetValorAnoAtual(), 0.00001);
    EXPECT_EQ(lista->Obter(2)->GetCodigo(), "");
    EXPECT_EQ(lista->Obter(2)->GetValorAnoAnterior(), 0);
    EXPECT_EQ(lista->Obter(2)->GetValorAnoAtual(), 7);
}

TEST(RepositorioDividaXML, MensagensSemODonoDoCache)
{
    Loja loja;
    loja.pagamentos->Incluir(loja.a, NovoPagamento("10", "MEDICO", 1));
    loja.dividas->Incluir(loja.a, NovaDivida("11", "CASA", 1));
    Pagamento* pagamento = loja.pagamentos->Recuperar(loja.a, Ordem::Documento)->Obter(0);
    Divida* divida = loja.dividas->Recuperar(loja.a, Ordem::Documento)->Obter(0);
    const IdDeclaracaoPtr b = Chave(kB);
    // Opening another declaration on the shared root makes every later call on kA's loaded caches
    // fail as if nothing had been recovered. Each message names the repository, not the
    // declaration.
    loja.raiz->Recuperar(b);
    const std::pair<std::string, std::string> casos[] = {
        {Mensagem([&] { loja.pagamentos->Excluir(loja.a, pagamento); }),
         "Repositório XML - Excluir Pagamentos antes de Recuperar Pagamentos"},
        {Mensagem([&] { loja.pagamentos->Atualizar(loja.a, pagamento); }),
         "Repositório XML - Atualizar Pagamentos antes de Recuperar Pagamentos"},
        {Mensagem([&] { loja.pagamentos->Salvar(loja.a); }), "Repositório XML - Salvar Pagamentos antes de Recuperar Pagamentos"},
        {Mensagem([&] { loja.dividas->Excluir(loja.a, divida); }), "Repositório XML - Excluir Dividas antes de Recuperar Dividas"},
        {Mensagem([&] { loja.dividas->Atualizar(loja.a, divida); }),
         "Repositório XML - Atualizar Dividas antes de Recuperar Dividas"},
        {Mensagem([&] { loja.dividas->Salvar(loja.a); }), "Repositório XML - Salvar Dividas antes de Recuperar Dividas"},
    };
    for (const auto& [obtida, esperada] : casos) EXPECT_EQ(obtida, esperada);
}
