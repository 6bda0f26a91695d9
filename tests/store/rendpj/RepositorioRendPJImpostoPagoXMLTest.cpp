/*
 * Tests the XML repositories for PJ income and for income and tax paid. They keep data in memory
 * until Salvar writes it to the DEC file, and they read it back after a fresh start. They rebuild
 * missing elements, read bad attribute text as zero, and throw set messages once another
 * declaration is active. Loja shares one root repository between both repositories. Reabrir
 * rebuilds them so reads come from disk. Tests that edit the in-memory document call Reiniciar on
 * the root before recovering, so the edited tree is what gets read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "store/raiz/RepositorioKIRUXML.h"
#include "store/rendimpostopago/RepositorioRendImpostoPagoXML.h"
#include "store/rendpj/RepositorioRendPJXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

// kA is the declaration every Loja opens; kB is opened only to make kA inactive.
const char* const kA = "11144477735";
const char* const kB = "52998224725";
// Selects which of the two lists Incluir, Salvar, Recuperar and Excluir work on.
constexpr int kTitular = IRepositorioRendPJ::Titular;
constexpr int kDependentes = IRepositorioRendPJ::Dependentes;

std::unique_ptr<RendPJ> NovoRend(const std::string& numero, const std::string& nome, double rendimento,
                                 const std::string& beneficiario = "")
{
    auto rend = std::make_unique<RendPJ>();
    rend->SetCGCCPF(numero);
    rend->SetNomeFontePagadora(nome);
    rend->SetRendimentoPJ(rendimento);
    rend->SetImpostoRetidoFonte(rendimento / 10);
    rend->SetDecimoTerceiro(rendimento / 12);
    rend->SetPrevidenciaOficial(rendimento / 100);
    if (!beneficiario.empty()) {
        rend->SetEhDependente(true);
        rend->SetCpfBeneficiario(beneficiario);
    }
    return rend;
}

// Keeps list order, so comparing these vectors also checks that order is preserved.
std::vector<std::string> Fontes(const IIteratorRendPJ& lista)
{
    std::vector<std::string> nomes;
    for (int i = 0; i < lista.Quantidade(); ++i) nomes.push_back(lista.Obter(i)->GetNomeFontePagadora());
    return nomes;
}

// Members are built in declaration order, so the data folder exists before the root repository and
// both repositories take the same root. The constructor makes kA the active declaration.
struct Loja {
    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz = std::make_shared<RepositorioKIRUXML>();
    std::unique_ptr<RepositorioRendPJXML> rendPJ = std::make_unique<RepositorioRendPJXML>(raiz);
    std::unique_ptr<RepositorioRendImpostoPagoXML> impostoPago = std::make_unique<RepositorioRendImpostoPagoXML>(raiz);
    IdDeclaracaoPtr a = Chave(kA);

    Loja() { raiz->Recuperar(a); }

    // The repositories are dropped before the root is replaced, so the next Recuperar loads from
    // the file rather than from objects held in memory.
    void Reabrir()
    {
        rendPJ.reset();
        impostoPago.reset();
        raiz = std::make_shared<RepositorioKIRUXML>();
        rendPJ = std::make_unique<RepositorioRendPJXML>(raiz);
        impostoPago = std::make_unique<RepositorioRendImpostoPagoXML>(raiz);
    }

    pugi::xml_node Raiz() { return raiz->GetDocumentoDeclaracao().Raiz(); }
    pugi::xml_node RendsPJ() { return NoXML::Filho(Raiz(), "RendsPJ"); }
};

}  // namespace

TEST(RepositorioRendPJXML, ListasVoltamIguaisDoDisco)
{
    Loja loja;
    loja.rendPJ->Incluir(loja.a, NovoRend("11.222.333/0001-81", "EMPRESA \"A\" & FILHOS", 1500.5), kTitular);
    loja.rendPJ->Incluir(loja.a, NovoRend("11144477735", "PATRÃO", 123456789.12), kTitular);
    loja.rendPJ->Incluir(loja.a, NovoRend("11222333000181", "ESCOLA", 1200, "529.982.247-25"), kDependentes);
    loja.rendPJ->Salvar(loja.a, kTitular);
    loja.rendPJ->Salvar(loja.a, kDependentes);

    const std::string dec = loja.pasta.Ler(Arquivo("DEC", kA));
    // The CGCCPF is stored without punctuation, quote and ampersand become numeric entities,
    // decimals use a comma, and the rendimento attribute is spelled RedimentoPJ.
    EXPECT_NE(dec.find("<RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"EMPRESA &#34;A&#34; &#38; FILHOS\" "
                       "RedimentoPJ=\"1500,5\" ImpostoRetidoFonte=\"150,05\" DecimoTerceiro=\"125,041666666667\" "
                       "PrevidenciaOficial=\"15,005\"/>"),
              std::string::npos);
    // A dependent's entry goes under Dependente, with EhDependente and an unformatted
    // CpfBeneficiario.
    EXPECT_NE(dec.find("<Dependente>\n      <RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"ESCOLA\" RedimentoPJ=\"1200\" "
                       "ImpostoRetidoFonte=\"120\" DecimoTerceiro=\"100\" PrevidenciaOficial=\"12\" EhDependente=\"true\" "
                       "CpfBeneficiario=\"52998224725\"/>\n    </Dependente>"),
              std::string::npos);

    loja.Reabrir();
    const auto titular = loja.rendPJ->Recuperar(Chave(kA), kTitular);
    const auto dependentes = loja.rendPJ->Recuperar(Chave(kA), kDependentes);
    EXPECT_EQ(Fontes(*titular), (std::vector<std::string>{"EMPRESA \"A\" & FILHOS", "PATRÃO"}));
    const RendPJ& segundo = *titular->Obter(1);
    EXPECT_EQ(segundo.GetCGCCPF(), "11144477735");
    // Exact equality after the reread shows the doubles round-trip through their decimal text
    // without loss.
    EXPECT_EQ(segundo.GetRendimentoPJ(), 123456789.12);
    EXPECT_EQ(segundo.GetImpostoRetidoFonte(), 123456789.12 / 10);
    EXPECT_EQ(segundo.GetDecimoTerceiro(), 123456789.12 / 12);
    EXPECT_EQ(segundo.GetPrevidenciaOficial(), 123456789.12 / 100);
    EXPECT_FALSE(segundo.GetEhDependente());
    ASSERT_EQ(dependentes->Quantidade(), 1);
    EXPECT_TRUE(dependentes->Obter(0)->GetEhDependente());
    EXPECT_EQ(dependentes->Obter(0)->GetCpfBeneficiario(), "52998224725");
}

TEST(RepositorioRendPJXML, SoOTextoExatoTrueFazUmaEntradaDeDependente)
{
    Loja loja;
    pugi::xml_node dependente = NoXML::Filho(loja.RendsPJ(), "Dependente");
    // Three entries: exact "true", "True", and an empty text that leaves EhDependente absent.
    for (const char* texto : {"true", "True", ""}) {
        pugi::xml_node item = dependente.append_child("RendPJ");
        NoXML::DefinirAtributo(item, "NomeFontePagadora", texto);
        NoXML::DefinirAtributo(item, "RedimentoPJ", "abc");
        NoXML::DefinirAtributo(item, "ImpostoRetidoFonte", "7,5");
        // An empty text writes no EhDependente attribute at all.
        if (*texto) NoXML::DefinirAtributo(item, "EhDependente", texto);
        NoXML::DefinirAtributo(item, "CpfBeneficiario", "11144477735");
    }
    loja.raiz->Reiniciar();
    const auto lista = loja.rendPJ->Recuperar(loja.a, kDependentes);
    ASSERT_EQ(lista->Quantidade(), 3);
    for (int i = 0; i < 3; ++i) {
        // Only the first entry is a dependent. CpfBeneficiario is read as empty for the others
        // even though each has one in the XML. Unparsable "abc" reads as 0, and "7,5" reads as
        // 7.5.
        EXPECT_EQ(lista->Obter(i)->GetEhDependente(), i == 0);
        EXPECT_EQ(lista->Obter(i)->GetCpfBeneficiario(), i == 0 ? "11144477735" : "");
        EXPECT_EQ(lista->Obter(i)->GetRendimentoPJ(), 0);
        EXPECT_EQ(lista->Obter(i)->GetImpostoRetidoFonte(), 7.5);
    }
}

TEST(RepositorioRendPJXML, RendsPJAusenteEhCriadoAposContribuinte)
{
    Loja loja;
    // With RendsPJ gone, recovering either list returns empty. It also recreates the element right
    // after Contribuinte, with Titular and Dependente children.
    loja.Raiz().remove_child(loja.RendsPJ());
    loja.raiz->Reiniciar();
    EXPECT_EQ(loja.rendPJ->Recuperar(loja.a, kDependentes)->Quantidade(), 0);
    EXPECT_EQ(loja.rendPJ->Recuperar(loja.a, kTitular)->Quantidade(), 0);
    const auto nomes = Nomes(loja.Raiz());
    const auto contribuinte = std::find(nomes.begin(), nomes.end(), "Contribuinte");
    ASSERT_NE(contribuinte, nomes.end());
    EXPECT_EQ(*(contribuinte + 1), "RendsPJ");
    EXPECT_EQ(Nomes(loja.RendsPJ()), (std::vector<std::string>{"Titular", "Dependente"}));
}

TEST(RepositorioRendPJXML, MudancasSoChegamAoArquivoPeloSalvar)
{
    Loja loja;
    loja.rendPJ->Incluir(loja.a, NovoRend("11222333000181", "FICA", 10), kTitular);
    loja.rendPJ->Incluir(loja.a, NovoRend("11144477735", "SAI", 20), kTitular);
    // The blank entry has an empty number and a blank name.
    loja.rendPJ->Incluir(loja.a, NovoRend("", " ", 0), kTitular);  // blank: kept in the cache, not written
    loja.rendPJ->Salvar(loja.a, kTitular);
    // Salvar wrote two elements, but the recovered list still holds all three entries.
    EXPECT_EQ(NoXML::Filhos(NoXML::Filho(loja.RendsPJ(), "Titular"), "RendPJ").size(), 2u);
    EXPECT_EQ(loja.rendPJ->Recuperar(loja.a, kTitular)->Quantidade(), 3);

    // Deleted but not saved: neither opening another declaration nor the end writes the deletion.
    const auto titular = loja.rendPJ->Recuperar(loja.a, kTitular);
    loja.rendPJ->Excluir(loja.a, titular->Obter(1), kTitular);
    // Opening kB and then reopening must not write the deletion that was never saved.
    loja.raiz->Recuperar(Chave(kB));
    loja.Reabrir();
    EXPECT_EQ(Fontes(*loja.rendPJ->Recuperar(loja.a, kTitular)), (std::vector<std::string>{"FICA", "SAI"}));

    const auto relido = loja.rendPJ->Recuperar(loja.a, kTitular);
    // The same deletion followed by Salvar does reach the file.
    loja.rendPJ->Excluir(loja.a, relido->Obter(1), kTitular);
    loja.rendPJ->Salvar(loja.a, kTitular);
    loja.Reabrir();
    EXPECT_EQ(Fontes(*loja.rendPJ->Recuperar(loja.a, kTitular)), (std::vector<std::string>{"FICA"}));
}

TEST(RepositorioRendPJXML, MensagensComADeclaracaoInativa)
{
    Loja loja;
    loja.rendPJ->Incluir(loja.a, NovoRend("11222333000181", "FONTE", 10), kTitular);
    RendPJ* rend = loja.rendPJ->Recuperar(loja.a, kTitular)->Obter(0);
    // Opening kB leaves kA inactive, so every call below for kA throws.
    loja.raiz->Recuperar(Chave(kB));
    for (int tipo : {kTitular, kDependentes}) {
        EXPECT_EQ(Mensagem([&] { loja.rendPJ->Excluir(loja.a, rend, tipo); }),
                  "Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa");
        EXPECT_EQ(Mensagem([&] { loja.rendPJ->Salvar(loja.a, tipo); }),
                  "Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa");
    }
    // A list type other than the two known ones throws EIndiceInvalido.
    EXPECT_THROW(loja.rendPJ->Recuperar(loja.a, 2), EIndiceInvalido);
}

TEST(RepositorioRendImpostoPagoXML, DezValoresVoltamIguaisComIsentosDependente)
{
    Loja loja;
    RendImpostoPago* rend = loja.impostoPago->Recuperar(loja.a);
    rend->SetRendTribPFImpPago(1);
    rend->SetImpComplementarPFImpPago(2.5);
    rend->SetRendTribIsenNTribPFImpPago(3);
    rend->SetRendTribExclPFImpPago(4);
    rend->SetRendTribExcl13Titular(5);
    rend->SetRendTribExcl13Dependentes(6);
    rend->SetRendTribExclDependentes(7);
    rend->SetRendTribIsenNTribDependentes(8);
    rend->SetRendTribPFImpPagoDependentes(9);
    // A negative value is written as "-0,01".
    rend->SetImpComplementarPFImpPagoDependentes(-0.01);
    loja.impostoPago->Salvar(loja.a);
    loja.impostoPago->Salvar(loja.a);  // saving twice still leaves one child
    // The element always carries an empty IsentosDependente child.
    EXPECT_NE(loja.pasta.Ler(Arquivo("DEC", kA))
                  .find("<RendImpostoPago RendTribPFImpPago=\"1\" ImpComplementarPFImpPago=\"2,5\" "
                        "RendTribIsenNTribPFImpPago=\"3\" RendTribExclPFImpPago=\"4\" RendTribExcl13Titular=\"5\" "
                        "RendTribExcl13Dependentes=\"6\" RendTribExclDependentes=\"7\" RendTribIsenNTribDependentes=\"8\" "
                        "RendTribPFImpPagoDependentes=\"9\" ImpComplementarPFImpPagoDependentes=\"-0,01\">\n"
                        "    <IsentosDependente/>\n  </RendImpostoPago>"),
              std::string::npos);

    loja.Reabrir();
    const RendImpostoPago* lido = loja.impostoPago->Recuperar(Chave(kA));
    EXPECT_EQ(lido->GetRendTribPFImpPago(), 1);
    EXPECT_EQ(lido->GetImpComplementarPFImpPago(), 2.5);
    EXPECT_EQ(lido->GetRendTribIsenNTribPFImpPago(), 3);
    EXPECT_EQ(lido->GetRendTribExclPFImpPago(), 4);
    EXPECT_EQ(lido->GetRendTribExcl13Titular(), 5);
    EXPECT_EQ(lido->GetRendTribExcl13Dependentes(), 6);
    EXPECT_EQ(lido->GetRendTribExclDependentes(), 7);
    EXPECT_EQ(lido->GetRendTribIsenNTribDependentes(), 8);
    EXPECT_EQ(lido->GetRendTribPFImpPagoDependentes(), 9);
    EXPECT_EQ(lido->GetImpComplementarPFImpPagoDependentes(), -0.01);
}

TEST(RepositorioRendImpostoPagoXML, ElementoAusenteAtributoRuimEMensagens)
{
    Loja loja;
    pugi::xml_node raiz = loja.Raiz();
    // With RendImpostoPago removed, recovering yields zero values and recreates the element right
    // after Procurador.
    raiz.remove_child(NoXML::Filho(raiz, "RendImpostoPago"));
    loja.raiz->Reiniciar();
    EXPECT_EQ(loja.impostoPago->Recuperar(loja.a)->GetRendTribPFImpPago(), 0);
    const auto nomes = Nomes(loja.Raiz());
    const auto procurador = std::find(nomes.begin(), nomes.end(), "Procurador");
    ASSERT_NE(procurador, nomes.end());
    EXPECT_EQ(*(procurador + 1), "RendImpostoPago");

    pugi::xml_node elemento = NoXML::Filho(loja.Raiz(), "RendImpostoPago");
    // An unparsable value reads as 0 while the other attributes are still read; an absent
    // attribute also reads as 0.
    NoXML::DefinirAtributo(elemento, "RendTribPFImpPago", "x");
    NoXML::DefinirAtributo(elemento, "RendTribExcl13Titular", "13");
    loja.raiz->Reiniciar();
    const RendImpostoPago* lido = loja.impostoPago->Recuperar(loja.a);
    EXPECT_EQ(lido->GetRendTribPFImpPago(), 0);
    EXPECT_EQ(lido->GetRendTribExcl13Titular(), 13);
    EXPECT_EQ(lido->GetRendTribExclPFImpPago(), 0);

    // Once kB is active, saving kA fails with the recover-first message.
    loja.raiz->Recuperar(Chave(kB));
    EXPECT_EQ(Mensagem([&] { loja.impostoPago->Salvar(loja.a); }),
              "Repositório XML - Salvar Rendimentos e Imposto Pago antes de Recuperar Rendimentos e Imposto Pago");
    // Selecionar is true for a declaration with files on disk and false for one with none.
    EXPECT_TRUE(loja.impostoPago->Selecionar(loja.a));
    EXPECT_FALSE(loja.impostoPago->Selecionar(Chave("12345678909")));
}
