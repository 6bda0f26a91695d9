/*
 * Exercises four repositories sharing one RepositorioKIRUXML: the holder's and the dependents'
 * twelve monthly RendimentoPFExterior records, the single RendIsentosNaoTributaveis record and the
 * single RendTribExclusiva record. Loja builds all four over a fresh root and opens kA. Reabrir
 * drops the repositories before replacing the root, so a later Recuperar reads from disk. The
 * tests cover several things: round trips through the DEC file, where missing elements are
 * recreated, how bad or missing attributes read, value truncation, and Salvar failing once the
 * root has opened another declaration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "store/raiz/RepositorioKIRUXML.h"
#include "store/rendexclusiva/RepositorioRendTribExclusivaXML.h"
#include "store/rendisentos/RepositorioRendIsentosNaoTributaveisXML.h"
#include "store/rendpf/RepositorioRendPFDependenteXML.h"
#include "store/rendpf/RepositorioRendPFXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

const char* const kA = "11144477735";
const char* const kB = "52998224725";

// Declaration order matters only for construction. Reabrir builds the repositories over raiz after
// the default members exist.
struct Loja {
    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz;
    std::unique_ptr<RepositorioRendPFXML> titular;
    std::unique_ptr<RepositorioRendPFDependenteXML> dependentes;
    std::unique_ptr<RepositorioRendIsentosNaoTributaveisXML> isentos;
    std::unique_ptr<RepositorioRendTribExclusivaXML> exclusiva;
    IdDeclaracaoPtr a = Chave(kA);

    Loja()
    {
        // Reabrir doubles as the first build, then the declaration is opened on the new root.
        Reabrir();
        raiz->Recuperar(a);
    }

    void Reabrir()
    {
        // Each repository is released before raiz is replaced, so none is left holding the old
        // root as its owner alongside the new one.
        titular.reset();
        dependentes.reset();
        isentos.reset();
        exclusiva.reset();
        raiz = std::make_shared<RepositorioKIRUXML>();
        titular = std::make_unique<RepositorioRendPFXML>(raiz);
        dependentes = std::make_unique<RepositorioRendPFDependenteXML>(raiz);
        isentos = std::make_unique<RepositorioRendIsentosNaoTributaveisXML>(raiz);
        exclusiva = std::make_unique<RepositorioRendTribExclusivaXML>(raiz);
    }

    pugi::xml_node Raiz() { return raiz->GetDocumentoDeclaracao().Raiz(); }
    // Removes the first root child with that name.
    void Remover(const char* nome) { Raiz().remove_child(NoXML::Filho(Raiz(), nome)); }
};

// The element right after `anterior` among the root's children.
std::string Seguinte(const pugi::xml_node& raiz, const std::string& anterior)
{
    const auto nomes = Nomes(raiz);
    const auto it = std::find(nomes.begin(), nomes.end(), anterior);
    return (it == nomes.end() || it + 1 == nomes.end()) ? "" : *(it + 1);
}

// Values derive from base, except DeducaoDependentes = 106 × month. Base 1000 in month 1 gives
// RendPF 1000.1, LivroCaixa -1000 and CarneLeao 1000/4 + 0.0625 = 250.0625. Base 84 in month 12
// gives DeducaoDependentes 1272 and CarneLeao 21.0625.
void PreencherMes(RendimentoPFExterior& mes, double base)
{
    mes.SetRendPF(base + 0.1);
    mes.SetRendExterior(base + 0.2);
    mes.SetPrevidenciaOficial(base + 0.3);
    mes.SetDeducaoDependentes(106 * mes.GetMes());
    mes.SetPensaoAlimenticia(base + 0.5);
    mes.SetLivroCaixa(-base);
    mes.SetCarneLeao(base / 4 + 0.0625);
}

}  // namespace

TEST(RepositorioRendPFXML, DozeMesesDosDoisLadosVoltamIguais)
{
    Loja loja;
    const auto titular = loja.titular->Recuperar(loja.a);
    // The dependents' twelve months exist on first load without any prior save.
    const auto dependentes = loja.dependentes->Recuperar(loja.a);  // created on load
    ASSERT_EQ(titular->Quantidade(), 12);
    ASSERT_EQ(dependentes->Quantidade(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(dependentes->Obter(i)->GetMes(), i + 1);
        PreencherMes(*titular->Obter(i), 1000 * (i + 1));
        PreencherMes(*dependentes->Obter(i), 7 * (i + 1));
    }
    // The empty CPF is not written: the file and the reload hold only the two non-empty CPFs, in
    // order.
    dependentes->GetCPFDependentes() = {"52998224725", "", "11144477735"};
    loja.titular->Salvar(loja.a);
    loja.dependentes->Salvar(loja.a);

    const std::string dec = loja.pasta.Ler(Arquivo("DEC", kA));
    EXPECT_NE(dec.find("<RendimentoPFExterior Mes=\"1\" RendPF=\"1000,1\" RendExterior=\"1000,2\" PrevidenciaOficial=\"1000,3\" "
                       "DeducaoDependentes=\"106\" PensaoAlimenticia=\"1000,5\" LivroCaixa=\"-1000\" "
                       "CarneLeao=\"250,0625\"/>"),
              std::string::npos);
    EXPECT_NE(dec.find("<RendimentoPFExterior Mes=\"12\" RendPF=\"84,1\" RendExterior=\"84,2\" PrevidenciaOficial=\"84,3\" "
                       "DeducaoDependentes=\"1272\" PensaoAlimenticia=\"84,5\" LivroCaixa=\"-84\" CarneLeao=\"21,0625\"/>\n"
                       "    <CPFDependente CPF=\"52998224725\"/>\n    <CPFDependente CPF=\"11144477735\"/>\n"
                       "  </RendsPFDependente>"),
              std::string::npos);
    // RendsPFDependente is placed right after RendsPF.
    EXPECT_EQ(Seguinte(loja.Raiz(), "RendsPF"), "RendsPFDependente");

    loja.Reabrir();
    const auto relidoTitular = loja.titular->Recuperar(Chave(kA));
    const auto relidoDependentes = loja.dependentes->Recuperar(Chave(kA));
    ASSERT_EQ(relidoTitular->Quantidade(), 12);
    ASSERT_EQ(relidoDependentes->Quantidade(), 12);
    // Rebuilds each expected month with the same PreencherMes base used before saving and compares
    // every field exactly.
    for (const auto& [lado, base] : {std::pair{relidoTitular, 1000}, std::pair{relidoDependentes, 7}}) {
        for (int i = 0; i < 12; ++i) {
            RendimentoPFExterior esperado;
            esperado.SetMes(i + 1);
            PreencherMes(esperado, base * (i + 1));
            const RendimentoPFExterior& lido = *lado->Obter(i);
            EXPECT_EQ(lido.GetMes(), esperado.GetMes());
            EXPECT_EQ(lido.GetRendPF(), esperado.GetRendPF());
            EXPECT_EQ(lido.GetRendExterior(), esperado.GetRendExterior());
            EXPECT_EQ(lido.GetPrevidenciaOficial(), esperado.GetPrevidenciaOficial());
            EXPECT_EQ(lido.GetDeducaoDependentes(), esperado.GetDeducaoDependentes());
            EXPECT_EQ(lido.GetPensaoAlimenticia(), esperado.GetPensaoAlimenticia());
            EXPECT_EQ(lido.GetLivroCaixa(), esperado.GetLivroCaixa());
            EXPECT_EQ(lido.GetCarneLeao(), esperado.GetCarneLeao());
        }
    }
    EXPECT_EQ(relidoDependentes->GetCPFDependentes(), (std::vector<std::string>{"52998224725", "11144477735"}));
    // CPFs belong only to the dependents' side.
    EXPECT_TRUE(relidoTitular->GetCPFDependentes().empty());
}

TEST(RepositorioRendPFXML, ElementoAusenteViraDozeMesesSoNaMemoria)
{
    Loja loja;
    loja.Remover("RendsPF");
    loja.raiz->SalvarDocumentoDeclaracao();  // the document as edited here
    loja.raiz->Reiniciar();
    // The missing RendsPF comes back as twelve zeroed months, placed after RendsPJ in the tree,
    // but the file is not written until a save.
    const auto titular = loja.titular->Recuperar(loja.a);
    ASSERT_EQ(titular->Quantidade(), 12);
    EXPECT_EQ(titular->Obter(11)->GetMes(), 12);
    EXPECT_EQ(titular->Obter(11)->GetRendPF(), 0);
    EXPECT_EQ(Seguinte(loja.Raiz(), "RendsPJ"), "RendsPF");
    EXPECT_EQ(NoXML::Filhos(NoXML::Filho(loja.Raiz(), "RendsPF"), "RendimentoPFExterior").size(), 12u);
    EXPECT_EQ(loja.pasta.Ler(Arquivo("DEC", kA)).find("<RendsPF"), std::string::npos);  // the file waits for a save
}

TEST(RepositorioRendPFXML, AtributoRuimFicaEmZeroEOsOutrosSaoLidos)
{
    Loja loja;
    pugi::xml_node rendsPF = NoXML::Filho(loja.Raiz(), "RendsPF");
    pugi::xml_node janeiro = NoXML::Filho(rendsPF, "RendimentoPFExterior");
    NoXML::DefinirAtributo(janeiro, "RendPF", "abc");
    NoXML::DefinirAtributo(janeiro, "CarneLeao", "12,5");
    janeiro.remove_attribute("RendExterior");
    // A non-month child of RendsPF does not add to the twelve months.
    rendsPF.append_child("CPFDependente");  // not a month: ignored
    loja.raiz->Reiniciar();
    const auto titular = loja.titular->Recuperar(loja.a);
    ASSERT_EQ(titular->Quantidade(), 12);
    EXPECT_EQ(titular->Obter(0)->GetMes(), 1);
    // A bad RendPF and a missing RendExterior both read as 0, while CarneLeao "12,5" still reads
    // as 12.5.
    EXPECT_EQ(titular->Obter(0)->GetRendPF(), 0);
    EXPECT_EQ(titular->Obter(0)->GetRendExterior(), 0);
    EXPECT_EQ(titular->Obter(0)->GetCarneLeao(), 12.5);
}

TEST(RepositorioRendPFXML, CacheSoSeLeUmaVezEMudancasSoPeloSalvar)
{
    Loja loja;
    const auto titular = loja.titular->Recuperar(loja.a);
    titular->Obter(0)->SetRendPF(10);
    // A fresh key with the same value returns the cached pointer, unsaved edit included.
    EXPECT_EQ(loja.titular->Recuperar(Chave(kA)), titular);
    EXPECT_EQ(titular->Obter(0)->GetRendPF(), 10);

    // Not saved: opening another declaration drops the edit.
    loja.raiz->Recuperar(Chave(kB));
    // Once the root has switched, Salvar for kA fails on both sides with the same message.
    EXPECT_EQ(Mensagem([&] { loja.titular->Salvar(loja.a); }),
              "Repositório XML - Salvar Rendimentos PF antes de Recuperar Rendimentos PF");
    EXPECT_EQ(Mensagem([&] { loja.dependentes->Salvar(loja.a); }),
              "Repositório XML - Salvar Rendimentos PF antes de Recuperar Rendimentos PF");
    // Recovering kA again reloads it, and the unsaved 10 is gone.
    EXPECT_EQ(loja.titular->Recuperar(loja.a)->Obter(0)->GetRendPF(), 0);
}

TEST(RepositorioRendIsentosNaoTributaveisXML, ValoresVoltamCortadosAosCentavos)
{
    Loja loja;
    RendIsentosNaoTributaveis* isentos = loja.isentos->Recuperar(loja.a);
    EXPECT_EQ(isentos->GetIsentoDescricao(), "");  // the skeleton's element has no attributes
    EXPECT_EQ(isentos->GetIsentoLucros(), 0);
    // The record keeps the key it was recovered with.
    EXPECT_EQ(isentos->GetIdDeclaracao(), loja.a);
    isentos->SetIsentoDescricao("HERANÇA \"X\"");
    isentos->SetIsentoLucros(1);
    isentos->SetIsentoIndenizacao(2);
    isentos->SetIsentoPeculio(3);
    isentos->SetIsentoAposentadoria(4);
    isentos->SetIsentoPoupanca(5);
    isentos->SetIsentoPensao(6);
    isentos->SetIsentoPatrimonio(7);
    isentos->SetIsentoOutros(8);
    isentos->SetIsentoSocio(9);
    isentos->SetIsentoBolsa(10);
    isentos->SetAvisoUnico(11);
    isentos->SetAvisoMoeda(12);
    isentos->SetAvisoPequeno(13);
    isentos->SetAvisoOutros(14);
    isentos->SetRendDependentes(15.555);
    loja.isentos->Salvar(loja.a);
    // The description is escaped with &#34;, and values use a decimal comma.
    EXPECT_NE(loja.pasta.Ler(Arquivo("DEC", kA))
                  .find("<RendimentosIsento IsentoDescricao=\"HERANÇA &#34;X&#34;\" IsentoLucros=\"1\" IsentoIndenizacao=\"2\" "
                        "IsentoPeculio=\"3\" IsentoAposentadoria=\"4\" IsentoPoupanca=\"5\" IsentoPensao=\"6\" "
                        "IsentoPatrimonio=\"7\" IsentoOutros=\"8\" IsentoSocio=\"9\" IsentoBolsa=\"10\" AvisoUnico=\"11\" "
                        "AvisoMoeda=\"12\" AvisoPequeno=\"13\" AvisoOutros=\"14\" RendDependentes=\"15,555\"/>"),
              std::string::npos);

    // Edits the tree directly to check how values are read back: a value with three decimals and a
    // non-number.
    NoXML::DefinirAtributo(NoXML::Filho(loja.Raiz(), "RendimentosIsento"), "IsentoLucros", "10,999");
    NoXML::DefinirAtributo(NoXML::Filho(loja.Raiz(), "RendimentosIsento"), "IsentoPeculio", "x");
    loja.raiz->SalvarDocumentoDeclaracao();  // the document as edited here
    loja.Reabrir();
    const RendIsentosNaoTributaveis* lido = loja.isentos->Recuperar(loja.a);
    EXPECT_EQ(lido->GetIsentoDescricao(), "HERANÇA \"X\"");
    // "10,999" reads as 10.99, cut rather than rounded, while "x" reads as 0.
    EXPECT_EQ(lido->GetIsentoLucros(), 10.99);
    EXPECT_EQ(lido->GetIsentoIndenizacao(), 2);
    EXPECT_EQ(lido->GetIsentoPeculio(), 0);
    EXPECT_EQ(lido->GetAvisoOutros(), 14);
    EXPECT_EQ(lido->GetRendDependentes(), 15.555);  // not cut
}

TEST(RepositorioRendTribExclusivaXML, ValoresVoltamEElementosAusentesSaoCriadosNoLugar)
{
    Loja loja;
    loja.Remover("RendimentosIsento");
    loja.Remover("RendTribExclusiva");
    loja.raiz->Reiniciar();
    // Isentos is recovered before exclusiva. The tree then holds RendsPF, RendimentosIsento and
    // RendTribExclusiva in that order.
    loja.isentos->Recuperar(loja.a);
    RendTribExclusiva* exclusiva = loja.exclusiva->Recuperar(loja.a);
    EXPECT_EQ(Seguinte(loja.Raiz(), "RendsPF"), "RendimentosIsento");
    EXPECT_EQ(Seguinte(loja.Raiz(), "RendimentosIsento"), "RendTribExclusiva");
    EXPECT_EQ(exclusiva->GetIdDeclaracao(), loja.a);

    exclusiva->SetRendAplicacoesFinanceiras(1234.56);
    exclusiva->SetOutros(0.01);
    exclusiva->SetDescricaoOutros("PRÊMIO");
    exclusiva->SetRendDependentes(-3);
    loja.exclusiva->Salvar(loja.a);
    EXPECT_NE(loja.pasta.Ler(Arquivo("DEC", kA))
                  .find("<RendTribExclusiva RendAplicacoesFinanceiras=\"1234,56\" Outros=\"0,01\" DescricaoOutros=\"PRÊMIO\" "
                        "RendDependentes=\"-3\"/>"),
              std::string::npos);
    loja.Reabrir();
    const RendTribExclusiva* lido = loja.exclusiva->Recuperar(loja.a);
    EXPECT_EQ(lido->GetRendAplicacoesFinanceiras(), 1234.56);
    EXPECT_EQ(lido->GetOutros(), 0.01);
    EXPECT_EQ(lido->GetDescricaoOutros(), "PRÊMIO");
    EXPECT_EQ(lido->GetRendDependentes(), -3);

    // After the root opens kB, Salvar for kA fails for both single-record repositories.
    loja.raiz->Recuperar(Chave(kB));
    EXPECT_EQ(Mensagem([&] { loja.exclusiva->Salvar(loja.a); }),
              "Repositório XML - Salvar Rendimentos Sujeitos à Tributação Exclusiva antes de Recuperar Rendimentos Sujeitos à "
              "Tributação Exclusiva");
    EXPECT_EQ(Mensagem([&] { loja.isentos->Salvar(loja.a); }),
              "Repositório XML - Salvar Rendimentos Isentos e não Tributáveis antes de Recuperar Rendimentos Isentos e não "
              "Tributáveis");
}
