/*
 * Exercises the XML repository for a declaration's twelve monthly variable-income records. Each
 * test builds a Loja on declaration kA, edits the records or the XML tree under the root, then
 * checks three things: what Recuperar returns, what the tree holds, and what reaches the DEC file.
 * Preencher and ConferirPreenchido share the Valor scheme, so a round trip can be compared field
 * by field. The tests show that a second Recuperar for the same key returns the cached collection,
 * that edits reach the file only through Salvar of their own declaration, and that a failed load
 * leaves no cache behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "store/raiz/RepositorioKIRUXML.h"
#include "store/rendavariavel/FabricaGanhosLiquidosPerdas.h"
#include "store/rendavariavel/RepositorioRendaVariavelXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/LojaXMLTeste.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

// Two declaration keys. The fixture opens kA, and kB only serves where a second or missing
// declaration is needed.
const char* const kA = "11144477735";
const char* const kB = "52998224725";

// Fixture bound to kA through LojaXMLTeste. Raiz is the declaration document's root element and
// Container is its RendaVariaveis child, both taken from the live tree the repository works on.
struct Loja : LojaXMLTeste<RepositorioRendaVariavelXML> {
    Loja() : LojaXMLTeste(kA) {}

    pugi::xml_node Raiz() { return raiz->GetDocumentoDeclaracao().Raiz(); }
    pugi::xml_node Container() { return NoXML::Filho(Raiz(), "RendaVariaveis"); }
};

// A distinct value for every field of every month (negative ones included).
double Valor(int mes, int campo)
{
    // Mes times 1000 plus the field number keeps values apart across months, and every third field
    // is negative. Mes 1, campo 1 gives 1001.25 and campo 3 gives -1003.25. The .25 part is exact
    // in binary, so EXPECT_EQ can compare the doubles after a text round trip.
    return (campo % 3 == 0 ? -1 : 1) * (mes * 1000 + campo + 0.25);
}

void Preencher(RendaVariavel& mes)
{
    const int m = mes.GetMes();
    mes.SetIRFonteDayTradeMes(Valor(m, 1));
    mes.SetIRFonteDayTradeAnteriorJaneiro(Valor(m, 2));
    mes.SetImpostoPago(Valor(m, 3));
    mes.SetResultNegAteMesAnteriorOpComuns(Valor(m, 4));
    mes.SetResultNegAteMesAnteriorOpDayTrade(Valor(m, 5));
    // Group fields start at 10 so they never meet the five month fields 1 to 5. GCComuns takes the
    // first numbers and GCDayTrade continues the count, so the check passes only if Atributos and
    // Linhas walk the fields in the same order.
    int campo = 10;
    for (GanhosLiquidosPerdas* grupo : {&mes.GetGCComuns(), &mes.GetGCDayTrade()})
        for (const auto& atributo : FabricaGanhosLiquidosPerdas::Atributos().Atributos())
            atributo.Ler(*grupo, ValorXML::Numero(Valor(m, campo++)), true);
}

void ConferirPreenchido(const RendaVariavel& mes)
{
    const int m = mes.GetMes();
    // Tags any failure with the month number, since one call checks many fields.
    SCOPED_TRACE(m);
    EXPECT_EQ(mes.GetIRFonteDayTradeMes(), Valor(m, 1));
    EXPECT_EQ(mes.GetIRFonteDayTradeAnteriorJaneiro(), Valor(m, 2));
    EXPECT_EQ(mes.GetImpostoPago(), Valor(m, 3));
    EXPECT_EQ(mes.GetResultNegAteMesAnteriorOpComuns(), Valor(m, 4));
    EXPECT_EQ(mes.GetResultNegAteMesAnteriorOpDayTrade(), Valor(m, 5));
    int campo = 10;
    for (const GanhosLiquidosPerdas* grupo : {&mes.GetGCComuns(), &mes.GetGCDayTrade()})
        for (const auto& linha : GanhosLiquidosPerdas::Linhas()) EXPECT_EQ((grupo->*linha.Valor)(), Valor(m, campo++));
}

}  // namespace

TEST(RepositorioRendaVariavelXML, DozeMesesVoltamIguaisDoDisco)
{
    Loja loja;
    // A new declaration already yields twelve months, so the test fills existing records instead
    // of adding any.
    const auto meses = loja.repositorio->Recuperar(loja.a);
    ASSERT_EQ(meses->Quantidade(), 12);
    for (int i = 0; i < 12; ++i) Preencher(*meses->Obter(i));
    loja.repositorio->Salvar(loja.a);

    loja.Reabrir();
    // A fresh key with kA's value, read through a new root after Reabrir, so the values must come
    // from the saved file.
    const auto lidos = loja.repositorio->Recuperar(Chave(kA));
    ASSERT_EQ(lidos->Quantidade(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(lidos->Obter(i)->GetMes(), i + 1);
        ConferirPreenchido(*lidos->Obter(i));
    }

    // Beyond the objects, the saved tree holds twelve RendaVariavel elements in month order, with
    // GCComuns before GCDayTrade.
    const std::vector<pugi::xml_node> elementos = NoXML::Elementos(loja.Container());
    ASSERT_EQ(elementos.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(std::string(elementos[i].name()), "RendaVariavel");
        EXPECT_EQ(NoXML::Atributo(elementos[i], "Mes"), std::to_string(i + 1));
        EXPECT_EQ(Nomes(elementos[i]), (std::vector<std::string>{"GCComuns", "GCDayTrade"}));
    }
    EXPECT_EQ(NomesAtributos(elementos[0]),
              (std::vector<std::string>{"Mes", "IRFonteDayTradeMes", "IRFonteDayTradeAnteriorJaneiro", "ImpostoPago",
                                        "ResultNegAteMesAnteriorOpComuns", "ResultNegAteMesAnteriorOpDayTrade"}));
    EXPECT_EQ(NomesAtributos(NoXML::Filho(elementos[0], "GCDayTrade")),
              (std::vector<std::string>{"MercVistaAcoes", "MercVistaOuro", "MercVistaOuroFora", "MercOpcoesAcoes",
                                        "MercOpcoesOuro", "MercOpcoesForaBolsa", "MercOpcoesOutros", "MercFuturoDolarEUA",
                                        "MercFuturoIndices", "MercFuturoJuros", "MercFuturoOutros", "MercTermoAcoesOuro",
                                        "MercTermoOutros"}));
    // Valor(1, 1) = 1001.25 is written with a decimal comma, as "1001,25".
    EXPECT_NE(loja.pasta.Ler(Arquivo("DEC", kA)).find("IRFonteDayTradeMes=\"1001,25\""), std::string::npos);
}

TEST(RepositorioRendaVariavelXML, ContainerAusenteGanhaDozeMesesNoLugar)
{
    // Runs once with Inventariante present and once without it, to see where the recreated
    // container is put in each case.
    for (bool comInventariante : {true, false}) {
        SCOPED_TRACE(comInventariante);
        Loja loja;
        std::vector<std::string> nomes = Nomes(loja.Raiz());
        auto inventariante = std::find(nomes.begin(), nomes.end(), "Inventariante");
        ASSERT_NE(inventariante, nomes.end());
        EXPECT_EQ(*(inventariante + 1), "RendaVariaveis");  // a new declaration has it already

        // Drops the container, and in the second pass also Inventariante, then Reiniciar so
        // Recuperar works from the edited document.
        loja.Raiz().remove_child(loja.Container());
        if (!comInventariante) loja.Raiz().remove_child(NoXML::Filho(loja.Raiz(), "Inventariante"));
        loja.raiz->Reiniciar();
        const auto meses = loja.repositorio->Recuperar(loja.a);
        ASSERT_EQ(meses->Quantidade(), 12);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(meses->Obter(i)->GetMes(), i + 1);
            EXPECT_FALSE(meses->Obter(i)->EstaPreenchido());
        }
        nomes = Nomes(loja.Raiz());
        // With Inventariante present the container comes back right after it; without it, the
        // container becomes the root's last child.
        if (comInventariante) {
            inventariante = std::find(nomes.begin(), nomes.end(), "Inventariante");
            EXPECT_EQ(*(inventariante + 1), "RendaVariaveis");
        } else {
            EXPECT_EQ(nomes.back(), "RendaVariaveis");
        }
        EXPECT_EQ(NoXML::Filhos(loja.Container(), "RendaVariavel").size(), 12u);
    }
}

TEST(RepositorioRendaVariavelXML, ElementosRuinsOuIncompletos)
{
    Loja loja;
    pugi::xml_node container = loja.Container();
    std::vector<pugi::xml_node> meses = NoXML::Filhos(container, "RendaVariavel");
    // Months without Mes or with a non-numeric Mes are dropped from the collection, so twelve
    // elements yield 10 records.
    meses[0].remove_attribute("Mes");                                         // skipped
    NoXML::DefinirAtributo(meses[1], "Mes", "x");                             // skipped
    // A bad number reads as 0 without stopping the rest of the month: "12,5" still reads as 12.5
    // and "-7" inside GCComuns as -7.
    NoXML::DefinirAtributo(meses[2], "ImpostoPago", "abc");                   // 0, the rest is read
    NoXML::DefinirAtributo(meses[2], "IRFonteDayTradeMes", "12,5");
    NoXML::DefinirAtributo(NoXML::Filho(meses[2], "GCComuns"), "MercTermoOutros", "-7");
    meses[3].remove_child(NoXML::Filho(meses[3], "GCDayTrade"));              // reads as zero
    loja.raiz->Reiniciar();  // the documents are written and read again

    const auto lidos = loja.repositorio->Recuperar(loja.a);
    // Element index 3 is still April, because skipped months are left in the tree.
    // RecuperarPorMes(3) is the meses[2] that was edited above.
    const pugi::xml_node abril = NoXML::Filhos(loja.Container(), "RendaVariavel")[3];
    ASSERT_EQ(lidos->Quantidade(), 10);
    const RendaVariavel* marco = lidos->RecuperarPorMes(3);
    EXPECT_EQ(marco->GetImpostoPago(), 0);
    EXPECT_EQ(marco->GetIRFonteDayTradeMes(), 12.5);
    EXPECT_EQ(marco->GetGCComuns().GetMercTermoOutros(), -7);
    EXPECT_FALSE(lidos->RecuperarPorMes(4)->GetGCDayTrade().EstaPreenchido());
    // Loading April puts its missing GCDayTrade back as an empty element with no attributes.
    EXPECT_EQ(Nomes(abril), (std::vector<std::string>{"GCComuns", "GCDayTrade"}));  // added, empty
    EXPECT_TRUE(NoXML::Filho(abril, "GCDayTrade").attributes().empty());
}

TEST(RepositorioRendaVariavelXML, MesmaColecaoSemLerDeNovoESalvarSoDoCache)
{
    Loja loja;
    const auto primeira = loja.repositorio->Recuperar(loja.a);
    primeira->Obter(0)->SetImpostoPago(10);
    // Removing January from the tree after the first load changes nothing: the same pointer comes
    // back, with 12 months and the unsaved ImpostoPago of 10.
    loja.Container().remove_child(NoXML::Filho(loja.Container(), "RendaVariavel"));
    const auto segunda = loja.repositorio->Recuperar(Chave(kA));
    EXPECT_EQ(primeira, segunda);
    EXPECT_EQ(segunda->Quantidade(), 12);
    EXPECT_EQ(segunda->Obter(0)->GetImpostoPago(), 10);

    const IdDeclaracaoPtr b = Chave(kB);
    // kB was never recovered, so Salvar for it throws instead of writing.
    EXPECT_EQ(Mensagem([&] { loja.repositorio->Salvar(b); }),
              "Repositório XML - Salvar Renda Variável antes de Recuperar Renda Variável");
}

// Months carry no modified mark: only Salvar of their own declaration writes them.
TEST(RepositorioRendaVariavelXML, MesesSoChegamAoArquivoPeloSalvar)
{
    Loja loja;
    const IdDeclaracaoPtr b = Chave(kB);
    // Opens kB through the root first, so the later switch to kB does not fail as in
    // DeclaracaoInexistenteNaoFicaNoCache.
    loja.raiz->Recuperar(b);
    loja.repositorio->Recuperar(loja.a)->RecuperarPorMes(5)->SetImpostoPago(55.5);
    // Switching to kB drops kA's cached months, so month 5 reads 0 again on both keys.
    loja.repositorio->Recuperar(b);  // opens the other declaration without saving
    EXPECT_EQ(loja.repositorio->Recuperar(b)->RecuperarPorMes(5)->GetImpostoPago(), 0);
    EXPECT_EQ(loja.repositorio->Recuperar(loja.a)->RecuperarPorMes(5)->GetImpostoPago(), 0);

    loja.repositorio->Recuperar(loja.a)->RecuperarPorMes(5)->SetImpostoPago(55.5);
    loja.repositorio->Salvar(loja.a);
    loja.repositorio->Recuperar(b);
    loja.Reabrir();
    EXPECT_EQ(loja.repositorio->Recuperar(loja.a)->RecuperarPorMes(5)->GetImpostoPago(), 55.5);
}

// Recovering a declaration that has no files throws. The RendaVariavel cache id stays null, and kA
// still loads its twelve months afterwards.
TEST(RepositorioRendaVariavelXML, DeclaracaoInexistenteNaoFicaNoCache)
{
    Loja loja;
    const IdDeclaracaoPtr b = Chave(kB);  // no files
    EXPECT_EQ(Mensagem([&] { loja.repositorio->Recuperar(b); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    EXPECT_EQ(loja.raiz->GetIdDeclaracaoCache(TipoCache::RendaVariavel), nullptr);
    EXPECT_EQ(loja.repositorio->Recuperar(loja.a)->Quantidade(), 12);
}
