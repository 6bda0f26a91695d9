/*
 * Tests the rural-activity factories. It covers where the Brazil and abroad sections go in the
 * declaration and what a new section holds. It checks the attribute order and number text each
 * entity's element gets, and how bad or absent attributes read. It also checks which blank records
 * the collection writers skip, and how collections with fixed rows (herds, months) are completed
 * on read. Texto writes one object into a scratch document and cuts its element out, so whole
 * elements can be compared as text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/rural/FabricaAtividadeRural.h"
#include "store/rural/FabricaBemAR.h"
#include "store/rural/FabricaDividaAR.h"
#include "store/rural/FabricaIdentificacaoAR.h"
#include "store/rural/FabricaRebanhoAR.h"
#include "store/rural/FabricaReceitaDespesaAR.h"
#include "store/rural/FabricaReceitaDespesaExteriorAR.h"
#include "store/rural/FabricaResultadoAR.h"
#include "store/xml/DocumentoXML.h"
#include "tests/apoio/DeclaracaoDisco.h"

using namespace DeclaracaoDisco;

namespace {

// Child order of a new section, also checked against the file on disk in
// RepositoriosLadoARXMLTest.
const std::vector<std::string> kConteudoSecao{"IdsAR", "RebanhosAR", "BensAR", "DividasAR", "RDsAR", "ResultadoAR"};

// The element as the document writes it.
template <typename Fabrica>
std::string Texto(const typename Fabrica::Entidade& objeto)
{
    // The object is written under a fresh root. The element text is taken from "<Elemento" up to
    // and including the first "/>", so it only works for self-closing elements.
    DocumentoXML documento;
    documento.Novo("Raiz");
    Fabrica::Gravar(&objeto, documento.Raiz().append_child(Fabrica::Elemento));
    const std::string texto = documento.Texto();
    const size_t inicio = texto.find(std::string("<") + Fabrica::Elemento);
    return texto.substr(inicio, texto.find("/>", inicio) + 2 - inicio);
}

// Herd codes in list order, so completed rows and extras can be checked by position.
std::vector<int> Chaves(const std::vector<std::unique_ptr<RebanhoAR>>& rebanhos)
{
    std::vector<int> codigos;
    for (const auto& rebanho : rebanhos) codigos.push_back(rebanho->GetCodigo());
    return codigos;
}

}  // namespace

TEST(FabricaAtividadeRural, SecoesCriadasLogoAposRendImpostoPago)
{
    DocumentoXML documento;
    documento.CarregarTexto("<Declaracao><Procurador/><RendImpostoPago/><Outro/></Declaracao>");
    // Asked first, with no Brazil section present, the abroad section is appended at the end of
    // the root.
    const pugi::xml_node exterior = FabricaAtividadeRural::ObterElemento(documento, true);
    // The Brazil section is placed right after RendImpostoPago.
    const pugi::xml_node brasil = FabricaAtividadeRural::ObterElemento(documento, false);
    // Without the Brazil section the abroad one went to the end; Brazil goes after RendImpostoPago.
    EXPECT_EQ(Nomes(documento.Raiz()),
              (std::vector<std::string>{"Procurador", "RendImpostoPago", "ATIVIDADERURAL_BRASIL", "Outro", "ATIVIDADERURAL_EXTERIOR"}));
    EXPECT_EQ(FabricaAtividadeRural::ObterElemento(documento, false), brasil);  // found, not created again
    EXPECT_EQ(FabricaAtividadeRural::ObterElemento(documento, true), exterior);

    // When Brazil is created first, the abroad section goes right after it, ahead of Outro.
    documento.CarregarTexto("<Declaracao><Procurador/><RendImpostoPago/><Outro/></Declaracao>");
    FabricaAtividadeRural::ObterElemento(documento, false);
    FabricaAtividadeRural::ObterElemento(documento, true);
    EXPECT_EQ(Nomes(documento.Raiz()), (std::vector<std::string>{"Procurador", "RendImpostoPago", "ATIVIDADERURAL_BRASIL",
                                                                 "ATIVIDADERURAL_EXTERIOR", "Outro"}));

    // Without RendImpostoPago, the Brazil section is appended at the end.
    documento.CarregarTexto("<Declaracao><Procurador/></Declaracao>");
    FabricaAtividadeRural::ObterElemento(documento, false);
    EXPECT_EQ(Nomes(documento.Raiz()), (std::vector<std::string>{"Procurador", "ATIVIDADERURAL_BRASIL"}));

    // A document with no root gives a null node.
    EXPECT_FALSE(FabricaAtividadeRural::ObterElemento(DocumentoXML(), false));
}

TEST(FabricaAtividadeRural, ConteudoDeUmaSecaoNova)
{
    DocumentoXML documento;
    documento.CarregarTexto("<Declaracao><RendImpostoPago/></Declaracao>");
    // Both sides get the same six containers and five herd rows coded 1 to 5. Only Brazil gets the
    // twelve month rows coded 1 to 12. The other four containers stay empty, with no children or
    // attributes.
    for (bool exterior : {false, true}) {
        const pugi::xml_node secao = FabricaAtividadeRural::ObterElemento(documento, exterior);
        EXPECT_EQ(Nomes(secao), kConteudoSecao);
        const auto rebanhos = NoXML::Filhos(NoXML::Filho(secao, "RebanhosAR"), "RebanhoAR");
        ASSERT_EQ(rebanhos.size(), 5u);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(NoXML::Atributo(rebanhos[i], "Codigo"), std::to_string(i + 1));
        const auto meses = NoXML::Filhos(NoXML::Filho(secao, "RDsAR"), "RDAR");
        ASSERT_EQ(meses.size(), exterior ? 0u : 12u);
        for (size_t i = 0; i < meses.size(); ++i) EXPECT_EQ(NoXML::Atributo(meses[i], "Mes"), std::to_string(i + 1));
        for (const char* vazio : {"IdsAR", "BensAR", "DividasAR", "ResultadoAR"}) {
            EXPECT_FALSE(NoXML::Filho(secao, vazio).first_child()) << vazio;
            EXPECT_FALSE(NoXML::Filho(secao, vazio).first_attribute()) << vazio;
        }
    }
    const std::string texto = documento.Texto();
    // A new herd row has an empty Pais and every amount 0.
    EXPECT_NE(texto.find("<RebanhoAR Pais=\"\" Codigo=\"1\" EstoqueInicial=\"0\" Aquisicoes=\"0\" Nascidos=\"0\" "
                         "ConsumosPerdas=\"0\" Vendas=\"0\"/>"),
              std::string::npos);
    EXPECT_NE(texto.find("<RDAR Mes=\"12\" ReceitaBrutaMensal=\"0\" DespesaCusteioInvestimento=\"0\"/>"), std::string::npos);
}

// Each factory writes its attributes in a fixed order. Quote and ampersand become numeric
// entities. Decimals use a comma, 0.000001 is written as 1E-6, and 123456789012.34 is written
// without an exponent. The abroad receipts also use the element name RDAR, but with their own
// attributes.
TEST(FabricaAtividadeRural, AtributosNaOrdemDoDocumento)
{
    IdentificacaoAR imovel;
    imovel.SetPais("Brasil");
    imovel.SetCodigo("1");
    imovel.SetNomeImovel("SÍTIO \"BOA VISTA\"");
    imovel.SetLocalizacaoImovel("ESTRADA & KM 5");
    imovel.SetArea(12.5);
    imovel.SetParticipacao(100);
    imovel.SetCondicaoExploracao("2");
    imovel.SetNumeroKLT("12345679");
    EXPECT_EQ(Texto<FabricaIdentificacaoAR>(imovel),
              "<IdAR Pais=\"Brasil\" Codigo=\"1\" NomeImovel=\"SÍTIO &#34;BOA VISTA&#34;\" LocalizacaoImovel=\"ESTRADA &#38; KM 5\" "
              "Area=\"12,5\" Participacao=\"100\" CondicaoExploracao=\"2\" NumeroKLT=\"12345679\"/>");

    RebanhoAR rebanho;
    rebanho.SetPais("Exterior");
    rebanho.SetCodigo(3);
    rebanho.SetEstoqueInicial(10);
    rebanho.SetAquisicoes(2);
    rebanho.SetNascidos(3.5);
    rebanho.SetConsumosPerdas(1);
    rebanho.SetVendas(4);
    EXPECT_EQ(Texto<FabricaRebanhoAR>(rebanho), "<RebanhoAR Pais=\"Exterior\" Codigo=\"3\" EstoqueInicial=\"10\" Aquisicoes=\"2\" "
                                                "Nascidos=\"3,5\" ConsumosPerdas=\"1\" Vendas=\"4\"/>");

    BemAR bem;
    bem.SetPais("Exterior");
    bem.SetPaisBem(249);
    bem.SetDiscriminacao("TRATOR");
    bem.SetCodigo("02");
    bem.SetValorAnoAtual(-0.01);
    EXPECT_EQ(Texto<FabricaBemAR>(bem),
              "<BemAR Pais=\"Exterior\" PaisBem=\"249\" Discriminacao=\"TRATOR\" Codigo=\"02\" ValorAnoAtual=\"-0,01\"/>");

    DividaAR divida;
    divida.SetDiscriminacao("FINANCIAMENTO");
    divida.SetPais("Brasil");
    divida.SetContraidaAnoAnterior(1000);
    divida.SetContraidaAnoAtual(0.5);
    divida.SetPagaAnoAtual(123456789012.34);
    EXPECT_EQ(Texto<FabricaDividaAR>(divida), "<DividaAR Discriminacao=\"FINANCIAMENTO\" Pais=\"Brasil\" ContraidaAnoAnterior=\"1000\" "
                                              "ContraidaAnoAtual=\"0,5\" PagaAnoAtual=\"123456789012,34\"/>");

    ReceitaDespesaAR mes;
    mes.SetMes(7);
    mes.SetReceitaBrutaMensal(1500.25);
    mes.SetDespesaCusteioInvestimento(0.000001);
    EXPECT_EQ(Texto<FabricaReceitaDespesaAR>(mes),
              "<RDAR Mes=\"7\" ReceitaBrutaMensal=\"1500,25\" DespesaCusteioInvestimento=\"1E-6\"/>");

    ReceitaDespesaExteriorAR pais;
    pais.SetCodigoPais(249);
    pais.SetReceitaBrutaTotal(100);
    pais.SetDespesaCusteioInvestimento(150);
    pais.SetResultadoDolar(-50);
    EXPECT_EQ(Texto<FabricaReceitaDespesaExteriorAR>(pais),
              "<RDAR CodigoPais=\"249\" ReceitaBrutaTotal=\"100\" DespesaCusteioInvestimento=\"150\" ResultadoDolar=\"-50\"/>");

    ResultadoAR resultado;
    resultado.SetOpcaoArbitramento(1);
    resultado.SetPrejuizoExercicioAnterior(2);
    resultado.SetValorAdiantamentoAteAnoAnterior(3);
    resultado.SetReceitaRecebidaAnoAtualVendaEntregaFutura(4);
    resultado.SetPais("Exterior");
    EXPECT_EQ(Texto<FabricaResultadoAR>(resultado),
              "<ResultadoAR OpcaoArbitramento=\"1\" PrejuizoExercicioAnterior=\"2\" ValorAdiantamentoAteAnoAnterior=\"3\" "
              "ReceitaRecebidaAnoAtualVendaEntregaFutura=\"4\" Pais=\"Exterior\"/>");
}

// Reading never fails on bad text. "abc", "x", "" and "1e" all give 0, and absent attributes give
// 0 or an empty string. "12,5" reads as 12.5, and valid attributes beside bad ones are still read.
TEST(FabricaAtividadeRural, ValorRuimFicaEmZeroEORestoEhLido)
{
    DocumentoXML documento;
    documento.CarregarTexto(
        "<Secao>"
        "<RDAR Mes='3' ReceitaBrutaMensal='abc' DespesaCusteioInvestimento='12,5'/>"
        "<RebanhoAR Pais='Brasil' Codigo='x' EstoqueInicial='10' Aquisicoes='' Vendas='2'/>"
        "<IdAR Codigo='1' Area='1e' Participacao='50'/>"
        "<ResultadoAR/>"
        "</Secao>");
    const pugi::xml_node secao = documento.Raiz();

    const auto mes = FabricaReceitaDespesaAR::Ler(NoXML::Filho(secao, "RDAR"));
    EXPECT_EQ(mes->GetMes(), 3);
    EXPECT_EQ(mes->GetReceitaBrutaMensal(), 0);
    EXPECT_EQ(mes->GetDespesaCusteioInvestimento(), 12.5);

    const auto rebanho = FabricaRebanhoAR::Ler(NoXML::Filho(secao, "RebanhoAR"));
    EXPECT_EQ(rebanho->GetPais(), "Brasil");
    EXPECT_EQ(rebanho->GetCodigo(), 0);
    EXPECT_EQ(rebanho->GetEstoqueInicial(), 10);
    EXPECT_EQ(rebanho->GetAquisicoes(), 0);
    EXPECT_EQ(rebanho->GetNascidos(), 0);
    EXPECT_EQ(rebanho->GetVendas(), 2);

    const auto imovel = FabricaIdentificacaoAR::Ler(NoXML::Filho(secao, "IdAR"));
    EXPECT_EQ(imovel->GetCodigo(), "1");
    EXPECT_EQ(imovel->GetArea(), 0);
    EXPECT_EQ(imovel->GetParticipacao(), 50);
    EXPECT_EQ(imovel->GetNomeImovel(), "");

    const auto resultado = FabricaResultadoAR::Ler(NoXML::Filho(secao, "ResultadoAR"));
    EXPECT_EQ(resultado->GetOpcaoArbitramento(), 0);
    EXPECT_EQ(resultado->GetPrejuizoExercicioAnterior(), 0);
    EXPECT_EQ(resultado->GetValorAdiantamentoAteAnoAnterior(), 0);
    EXPECT_EQ(resultado->GetReceitaRecebidaAnoAtualVendaEntregaFutura(), 0);
    EXPECT_EQ(resultado->GetPais(), "");
}

TEST(FabricaAtividadeRural, RegistrosEmBrancoNaoSaoGravados)
{
    // Counts the elements a collection writer leaves under a fresh container.
    const auto Contar = [](auto gravar) {
        DocumentoXML documento;
        documento.Novo("Container");
        gravar(documento.Raiz());
        return NoXML::Elementos(documento.Raiz()).size();
    };

    std::vector<std::unique_ptr<BemAR>> bens;
    bens.push_back(std::make_unique<BemAR>());
    bens.back()->SetPais("Exterior");  // the sides do not count
    bens.back()->SetPaisBem(249);
    bens.back()->SetCodigo("  ");
    bens.push_back(std::make_unique<BemAR>());
    bens.back()->SetValorAnoAtual(0.01);
    // Of the two assets only one element is written. Pais, PaisBem and a blank Codigo do not make
    // the first one count.
    EXPECT_EQ(Contar([&](pugi::xml_node c) { FabricaColecaoBensAR::Gravar(bens, c); }), 1u);

    std::vector<std::unique_ptr<ReceitaDespesaExteriorAR>> paises;
    paises.push_back(std::make_unique<ReceitaDespesaExteriorAR>());
    paises.push_back(std::make_unique<ReceitaDespesaExteriorAR>());
    paises.back()->SetResultadoDolar(-50);
    paises.push_back(std::make_unique<ReceitaDespesaExteriorAR>());
    paises.back()->SetCodigoPais(249);
    // Three abroad receipts, one all default, give two elements.
    EXPECT_EQ(Contar([&](pugi::xml_node c) { FabricaColecaoReceitasDespesasExteriorAR::Gravar(paises, c); }), 2u);

    std::vector<std::unique_ptr<IdentificacaoAR>> imoveis;
    imoveis.push_back(std::make_unique<IdentificacaoAR>());
    imoveis.back()->SetPais("Brasil");
    imoveis.back()->SetNomeImovel(" \t");
    // Each of these three records sets only one text field to "1", and each is written.
    for (auto campo : {&IdentificacaoAR::SetNumeroKLT, &IdentificacaoAR::SetCondicaoExploracao, &IdentificacaoAR::SetLocalizacaoImovel}) {
        imoveis.push_back(std::make_unique<IdentificacaoAR>());
        ((*imoveis.back()).*campo)("1");
    }
    imoveis.push_back(std::make_unique<IdentificacaoAR>());
    imoveis.back()->SetParticipacao(0.01);
    // Five properties give four elements; the one with only Pais and a whitespace name is not
    // counted.
    EXPECT_EQ(Contar([&](pugi::xml_node c) { FabricaColecaoIdentificacaoAR::Gravar(imoveis, c); }), 4u);

    std::vector<std::unique_ptr<DividaAR>> dividas;
    dividas.push_back(std::make_unique<DividaAR>());
    dividas.back()->SetDiscriminacao("   ");
    dividas.back()->SetPais("Brasil");
    dividas.push_back(std::make_unique<DividaAR>());
    dividas.back()->SetContraidaAnoAnterior(1);
    // A debt with a whitespace description and only Pais is skipped; the one with an amount is
    // written.
    EXPECT_EQ(Contar([&](pugi::xml_node c) { FabricaColecaoDividasAR::Gravar(dividas, c); }), 1u);

    // Every herd and every month is written, even with all values 0.
    std::vector<std::unique_ptr<RebanhoAR>> rebanhos(5);
    for (auto& rebanho : rebanhos) rebanho = std::make_unique<RebanhoAR>();
    EXPECT_EQ(Contar([&](pugi::xml_node c) { FabricaColecaoRebanhoAR::Gravar(rebanhos, c); }), 5u);
    std::vector<std::unique_ptr<ReceitaDespesaAR>> meses(12);
    for (auto& mes : meses) mes = std::make_unique<ReceitaDespesaAR>();
    EXPECT_EQ(Contar([&](pugi::xml_node c) { FabricaColecaoReceitasDespesasAR::Gravar(meses, c); }), 12u);
}

// Reading herds fills rows coded 1 to 5 in code order, creating any missing ones, and the first
// record with a code fills its row. Codes beyond 5, repeats and unreadable codes (read as 0) are
// appended after, in document order. So the result is 1,2,3,4,5,9,2,0.
TEST(FabricaAtividadeRural, LinhasFixasSaoCompletadas)
{
    DocumentoXML documento;
    // Kind 3 missing, 4 before 2, 2 repeated, a kind out of range and one unreadable.
    documento.CarregarTexto("<RebanhosAR><RebanhoAR Codigo='4' Vendas='4'/><RebanhoAR Codigo='1'/><RebanhoAR Codigo='2' Vendas='2'/>"
                            "<RebanhoAR Codigo='9'/><RebanhoAR Codigo='2' Vendas='22'/><RebanhoAR Codigo='5'/><RebanhoAR Codigo='x'/>"
                            "</RebanhosAR>");
    const auto rebanhos = FabricaColecaoRebanhoAR::Ler(documento.Raiz());
    EXPECT_EQ(Chaves(rebanhos), (std::vector<int>{1, 2, 3, 4, 5, 9, 2, 0}));
    // Row 2 took the first Codigo 2 record (Vendas 2); the repeat keeps Vendas 22 at index 6.
    EXPECT_EQ(rebanhos[1]->GetVendas(), 2);
    EXPECT_EQ(rebanhos[3]->GetVendas(), 4);
    EXPECT_EQ(rebanhos[6]->GetVendas(), 22);

    // A null container still yields the five fixed rows.
    EXPECT_EQ(Chaves(FabricaColecaoRebanhoAR::Ler(pugi::xml_node())), (std::vector<int>{1, 2, 3, 4, 5}));

    documento.CarregarTexto("<RDsAR><RDAR Mes='12' ReceitaBrutaMensal='7'/></RDsAR>");
    const auto meses = FabricaColecaoReceitasDespesasAR::Ler(documento.Raiz());
    // Months are completed the same way: twelve rows by month, with month 12 taking its value 7.
    ASSERT_EQ(meses.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(meses[i]->GetMes(), i + 1);
    EXPECT_EQ(meses[11]->GetReceitaBrutaMensal(), 7);
    EXPECT_EQ(meses[0]->GetReceitaBrutaMensal(), 0);
}
