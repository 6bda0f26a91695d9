/*
 * Tests the XML repository of capital-gains statements through a test store, Loja, that opens
 * declaration kA. The tests cover writing and reading back each asset kind and the totals, the
 * names and order of elements and attributes, reading of hand-edited files, errors for calls made
 * out of order, and how unsaved, failed or undone changes reach the file. Assets are built by
 * helpers that fill attributes from one seed counter passed by reference through every item a test
 * builds. Loja.Reabrir and raiz->Reiniciar are how the tests make the repository read from disk or
 * from the document again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "store/ganhocapital/FabricaBemImovelGanhoCapital.h"
#include "store/ganhocapital/FabricaBemMovelGanhoCapital.h"
#include "store/ganhocapital/FabricaBemParticipacaoSocietariaGanhoCapital.h"
#include "store/ganhocapital/FabricaCalculoPrazoGanhoCapital.h"
#include "store/ganhocapital/FabricaCustoAquisicaoParticipacaoSocietaria.h"
#include "store/ganhocapital/FabricaPlanilhaApuracaoCusto.h"
#include "store/ganhocapital/FabricaReducaoImovelGanhoCapital.h"
#include "store/ganhocapital/FabricaTransportesGanhoCapital.h"
#include "store/ganhocapital/RepositorioGanhosCapitalXML.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "store/comum/TipoCache.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/LojaXMLTeste.h"
#include "tests/apoio/LimiteGravacao.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PreencherXML.h"

using namespace DeclaracaoDisco;

namespace {

// kA is the declaration Loja opens. kB is only opened to move the root repository to another
// declaration.
const char* const kA = "11144477735";
const char* const kB = "52998224725";

// Raiz returns the root of the capital-gains document currently held by raiz, and Container
// returns one named child of that root.
struct Loja : LojaXMLTeste<RepositorioGanhosCapitalXML> {
    Loja() : LojaXMLTeste(kA) {}

    pugi::xml_node Raiz() { return raiz->GetDocumentoGanhosCapital().Raiz(); }
    pugi::xml_node Container(const char* nome) { return NoXML::Filho(Raiz(), nome); }
};

// Adds exactly two filled items to a sub-list. Tests that take the first child with NoXML::Filho
// rely on that list not being empty.
template <typename Colecao, typename Item, typename Mapa>
void IncluirItens(Colecao& colecao, const Mapa& mapa, int& semente)
{
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_unique<Item>();
        PreencherAtributos(mapa, *item, semente);
        colecao.Incluir(std::move(item));
    }
}

// Every month filled; the month numbers stay 1 to 12.
void PreencherMeses(BemGanhoCapital& bem, int& semente)
{
    // Fills every attribute of each month, then sets MesRecebimento last, overwriting whatever the
    // fill put there with the month's own number.
    for (int mes = 1; mes <= 12; ++mes) {
        CalculoPrazoGanhoCapital& calculo = bem.GetColecaoCPGC().RecuperarPorMes(mes);
        PreencherAtributos(FabricaCalculoPrazoGanhoCapital::Atributos(), calculo, semente);
        calculo.SetMesRecebimento(mes);
    }
}

// A real-estate asset gets its attributes, two reduction lines and all 12 months.
std::unique_ptr<BemImovelGanhoCapital> Imovel(int& semente)
{
    auto bem = std::make_unique<BemImovelGanhoCapital>();
    PreencherAtributos(FabricaBemImovelGanhoCapital::Atributos(), *bem, semente);
    IncluirItens<ColecaoReducaoImovelGanhoCapital, ReducaoImovelGanhoCapital>(
        bem->GetColecaoReducao(), FabricaReducaoImovelGanhoCapital::Atributos(), semente);
    PreencherMeses(*bem, semente);
    return bem;
}

// A movable asset has no sub-list besides the months.
std::unique_ptr<BemMovelGanhoCapital> Movel(int& semente)
{
    auto bem = std::make_unique<BemMovelGanhoCapital>();
    PreencherAtributos(FabricaBemMovelGanhoCapital::Atributos(), *bem, semente);
    PreencherMeses(*bem, semente);
    return bem;
}

// A share-holding asset gets two cost sheets (PAC), two acquisition costs (CAPS) and all 12
// months.
std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> Participacao(int& semente)
{
    auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    PreencherAtributos(FabricaBemParticipacaoSocietariaGanhoCapital::Atributos(), *bem, semente);
    IncluirItens<ColecaoPlanilhaApuracaoCustoGanhoCapital, PlanilhaApuracaoCusto>(
        bem->GetColecaoPACGC(), FabricaPlanilhaApuracaoCusto::Atributos(), semente);
    IncluirItens<ColecaoCustoAquisicaoGanhoCapital, CustoAquisicaoParticipacaoSocietaria>(
        bem->GetColecaoCAGC(), FabricaCustoAquisicaoParticipacaoSocietaria::Atributos(), semente);
    PreencherMeses(*bem, semente);
    return bem;
}

// Serializes one asset with its factory's Gravar. The dynamic_cast to a reference throws
// std::bad_cast when the asset is not of that factory's entity type.
template <typename Fabrica>
std::string Texto(const BemGanhoCapital& bem)
{
    return TextoElemento<typename Fabrica::Entidade>(&Fabrica::Gravar, dynamic_cast<const typename Fabrica::Entidade&>(bem));
}

// Keeps the order in which the iterator yields the assets, so comparing vectors also compares
// order.
template <typename Fabrica>
std::vector<std::string> Textos(const IIteratorGanhoCapital& bens)
{
    std::vector<std::string> textos;
    for (const BemGanhoCapital* bem : ItensDe(bens)) textos.push_back(Texto<Fabrica>(*bem));
    return textos;
}

// Attribute names shared by all three asset kinds. In the document they follow each kind's own
// attributes, which is why Mais appends them after.
std::vector<std::string> Comum()
{
    return {"CGCCPFAdquirente", "NomeAdquirente", "IndFichaIdentif",   "IndFichaCalculo",      "IndFichaPrazo",
            "IndFichaApuracao", "IndConjuntoBensBaixoVlr", "IndAlienacaoPrazo", "IndBemIsentoPeqValor", "DataAlienacao",
            "Alienacao",        "Custo",          "Resultado1",        "GanhoCapital",         "ImpostoDevido",
            "Isento",           "Exclusivo",      "ImpostoPago",       "TotalRecebidoPrazo",   "DescricaoBem",
            "NumeroItem",       "Resultado2"};
}

// Returns antes with depois appended. antes is taken by value, so the caller's list is untouched.
std::vector<std::string> Mais(std::vector<std::string> antes, const std::vector<std::string>& depois)
{
    antes.insert(antes.end(), depois.begin(), depois.end());
    return antes;
}

}  // namespace

// Writes totals and every asset kind in the order an import uses, reopens, and expects each list
// to serialize to the same texts in the same order. It then checks every element and attribute
// name, in document order.
TEST(RepositorioGanhosCapitalXML, DemonstrativoVoltaIgualDoDisco)
{
    Loja loja;
    int semente = 0;
    // The import's sequence: reset, totals, then each list retrieved, filled and saved.
    loja.repositorio->ExcluirRepositorio(loja.a);
    TransportesGanhoCapital transportes = loja.repositorio->RecuperarTransportes(loja.a);
    PreencherAtributos(FabricaTransportesGanhoCapital::Atributos(), transportes, semente);
    loja.repositorio->SalvarTransportes(loja.a, transportes);

    std::vector<std::string> imoveis, moveis, participacoes;
    loja.repositorio->RecuperarBensImoveis(loja.a);
    for (int i = 0; i < 3; ++i) {
        auto bem = Imovel(semente);
        // All three real-estate assets get item number 4. The texts are compared in order, so the
        // read-back must keep insertion order among equal numbers.
        bem->SetNumeroItem(4);  // equal numbers keep their order
        imoveis.push_back(Texto<FabricaBemImovelGanhoCapital>(*bem));
        loja.repositorio->IncluirBemImovel(loja.a, std::move(bem));
    }
    loja.repositorio->SalvarBensImoveis(loja.a);
    loja.repositorio->RecuperarBensMoveis(loja.a);
    for (int i = 0; i < 2; ++i) {
        auto bem = Movel(semente);
        moveis.push_back(Texto<FabricaBemMovelGanhoCapital>(*bem));
        loja.repositorio->IncluirBemMovel(loja.a, std::move(bem));
    }
    // Nothing is filled on this asset. It is still read back, and it is written with all 12
    // months.
    auto vazio = std::make_unique<BemMovelGanhoCapital>();  // an empty asset is kept too
    moveis.push_back(Texto<FabricaBemMovelGanhoCapital>(*vazio));
    loja.repositorio->IncluirBemMovel(loja.a, std::move(vazio));
    loja.repositorio->SalvarBensMoveis(loja.a);
    loja.repositorio->RecuperarBensParticipacao(loja.a);
    for (int i = 0; i < 2; ++i) {
        auto bem = Participacao(semente);
        participacoes.push_back(Texto<FabricaBemParticipacaoSocietariaGanhoCapital>(*bem));
        loja.repositorio->IncluirBemParticipacao(loja.a, std::move(bem));
    }
    loja.repositorio->SalvarBensParticipacao(loja.a);

    loja.Reabrir();
    EXPECT_EQ(Textos<FabricaBemImovelGanhoCapital>(*loja.repositorio->RecuperarBensImoveis(Chave(kA))), imoveis);
    EXPECT_EQ(Textos<FabricaBemMovelGanhoCapital>(*loja.repositorio->RecuperarBensMoveis(Chave(kA))), moveis);
    EXPECT_EQ(Textos<FabricaBemParticipacaoSocietariaGanhoCapital>(*loja.repositorio->RecuperarBensParticipacao(Chave(kA))),
              participacoes);
    EXPECT_EQ(TextoElemento<TransportesGanhoCapital>(&FabricaTransportesGanhoCapital::Gravar,
                                                     loja.repositorio->RecuperarTransportes(loja.a)),
              TextoElemento<TransportesGanhoCapital>(&FabricaTransportesGanhoCapital::Gravar, transportes));

    // The totals come first, then the three asset lists in the order they were saved.
    EXPECT_EQ(Nomes(loja.Raiz()), (std::vector<std::string>{"TransportesVolo", "BensImoveis", "BensMoveis", "BensParticipacao"}));
    EXPECT_EQ(NomesAtributos(loja.Container("TransportesVolo")),
              (std::vector<std::string>{"TotalExclusivo", "TotalPequenoValor", "TotalUnicoImovel", "TotalReducao",
                                        "TotalImpostoPago"}));

    const pugi::xml_node imovel = NoXML::Filho(loja.Container("BensImoveis"), "Bem");
    EXPECT_EQ(Nomes(imovel), (std::vector<std::string>{"ColecaoReducao", "ColecaoCPGC"}));
    EXPECT_EQ(NomesAtributos(imovel),
              Mais({"CustoPermuta", "TotalReducaoDiferida", "EnderecoLogradouro", "EnderecoNumero", "EnderecoComplemento",
                    "EnderecoBairro", "EnderecoCEP", "EnderecoMunicipio", "EnderecoUF", "IndRedAmpliacaoReforma",
                    "IndRedAquisParcelada", "IndPropriedadeOutroImov", "IndOutraAlienacao", "IndUnicoImovel",
                    "IndFichaReducao", "IndReducaoUnica", "Resultado3", "DataAquisicao", "DescricaoOperacao"},
                   Comum()));
    EXPECT_EQ(NomesAtributos(NoXML::Filho(NoXML::Filho(imovel, "ColecaoReducao"), "Reducao")),
              (std::vector<std::string>{"PercentualReducao", "Reducao", "Ano", "Parcela", "CoeficienteCusto", "PassivelReducao"}));
    // Exactly 12 months, each named CPGC, numbered 1 to 12 in document order.
    const std::vector<pugi::xml_node> meses = NoXML::Elementos(NoXML::Filho(imovel, "ColecaoCPGC"));
    ASSERT_EQ(meses.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(std::string(meses[i].name()), "CPGC");
        EXPECT_EQ(NoXML::Atributo(meses[i], "MesRecebimento"), std::to_string(i + 1));
    }
    EXPECT_EQ(NomesAtributos(meses[0]), (std::vector<std::string>{"MesRecebimento", "Recebido", "PercentDiferimento",
                                                                  "GanhoCapital", "ImpostoDevido", "ImpostoPago"}));

    const pugi::xml_node movel = NoXML::Filho(loja.Container("BensMoveis"), "Bem");
    EXPECT_EQ(Nomes(movel), std::vector<std::string>{"ColecaoCPGC"});
    EXPECT_EQ(NomesAtributos(movel), Mais({"DataAquisicao", "DescricaoOperacao"}, Comum()));
    // Index 2 is the third movable asset, the empty one included last.
    const pugi::xml_node vazio_ = NoXML::Filhos(loja.Container("BensMoveis"), "Bem")[2];
    EXPECT_EQ(NoXML::Filhos(NoXML::Filho(vazio_, "ColecaoCPGC"), "CPGC").size(), 12u);

    // A share-holding asset is written as PS, not Bem.
    const pugi::xml_node ps = NoXML::Filho(loja.Container("BensParticipacao"), "PS");
    EXPECT_EQ(Nomes(ps), (std::vector<std::string>{"ColecaoPACGC", "ColecaoCAGC", "ColecaoCPGC"}));
    EXPECT_EQ(NomesAtributos(ps),
              Mais({"CNPJSociedade", "NomeSociedade", "CidadeSociedade", "SiglaUF", "IndFichaCusto"}, Comum()));
    EXPECT_EQ(NomesAtributos(NoXML::Filho(NoXML::Filho(ps, "ColecaoPACGC"), "PAC")),
              (std::vector<std::string>{"NumeroItem", "CodigoEspecie", "DataAquisicao", "CodigoHistorico",
                                        "QuantidadeEntrada", "CustoEntrada", "CoeficienteCusto", "CustoAtualizado",
                                        "QuantidadeSaida", "CustoSaida", "QuantidadeSaldo", "Saldo",
                                        "SaldoCustoMedioPonderado"}));
    EXPECT_EQ(NomesAtributos(NoXML::Filho(NoXML::Filho(ps, "ColecaoCAGC"), "CAPS")),
              (std::vector<std::string>{"CodigoEspecie", "DescricaoEspecie", "QuantidadeAlienada", "ValorPonderado",
                                        "ValorCusto"}));
}

// Writes a few assets, edits the file by hand and reads it again. Unset dates and empty sub-lists
// are written as shown. When read back, bad or odd values give defaults, and malformed month lists
// fall back to 12 empty months.
TEST(RepositorioGanhosCapitalXML, RegrasDeLeitura)
{
    Loja loja;
    // Written: an empty sale date and no reduction lines.
    auto casa = std::make_unique<BemImovelGanhoCapital>();
    casa->SetDescricaoBem("CASA");
    loja.repositorio->IncluirBemImovel(loja.a, std::move(casa));
    auto acoes = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    auto caps = std::make_unique<CustoAquisicaoParticipacaoSocietaria>();
    caps->SetQuantidadeAlienada(1500);
    acoes->GetColecaoCAGC().Incluir(std::move(caps));
    loja.repositorio->IncluirBemParticipacao(loja.a, std::move(acoes));
    // Nothing was included among movable assets, so their list is retrieved here. Saving a list
    // that was neither included into nor retrieved throws, as the next test shows.
    loja.repositorio->RecuperarBensMoveis(loja.a);
    // Member-function pointers let one loop save all three lists.
    for (auto salvar : {&RepositorioGanhosCapitalXML::SalvarBensImoveis, &RepositorioGanhosCapitalXML::SalvarBensMoveis,
                        &RepositorioGanhosCapitalXML::SalvarBensParticipacao})
        ((*loja.repositorio).*salvar)(loja.a);  // saved lists: the hand edits below are what the file holds

    pugi::xml_node imovel = NoXML::Filho(loja.Container("BensImoveis"), "Bem");
    // An unset date is written as no attribute at all.
    EXPECT_TRUE(imovel.attribute("DataAlienacao").empty());
    EXPECT_TRUE(imovel.attribute("DataAquisicao").empty());
    // The reduction collection is written even with no lines.
    EXPECT_TRUE(NoXML::Filho(imovel, "ColecaoReducao"));
    const pugi::xml_node ps = NoXML::Filho(loja.Container("BensParticipacao"), "PS");
    EXPECT_EQ(NoXML::Atributo(NoXML::Filho(NoXML::Filho(ps, "ColecaoCAGC"), "CAPS"), "QuantidadeAlienada"), "1500");

    // Edited by hand: a flag "1", an amount "abc", 13 months, months 0 and missing, no months.
    NoXML::DefinirAtributo(imovel, "IndUnicoImovel", "1");
    NoXML::DefinirAtributo(imovel, "IndFichaReducao", "true");
    NoXML::DefinirAtributo(imovel, "Custo", "abc");
    NoXML::DefinirAtributo(imovel, "Alienacao", "250000,5");
    pugi::xml_node meses = NoXML::Filho(imovel, "ColecaoCPGC");
    // Each of the 12 months gets Recebido 9, but the extra month added next makes all of them be
    // dropped, so every month reads 0.
    for (const pugi::xml_node& mes : NoXML::Filhos(meses, "CPGC")) NoXML::DefinirAtributo(mes, "Recebido", "9");
    meses.append_child("CPGC");  // thirteen: all dropped
    pugi::xml_node movel = loja.Container("BensMoveis").append_child("Bem");
    pugi::xml_node mesesMovel = movel.append_child("ColecaoCPGC");
    // Three months: one numbered "0", one with no MesRecebimento attribute, and one numbered "3".
    // Only month 3 keeps its value of 7.
    for (const char* numero : {"0", "", "3"}) {
        pugi::xml_node mes = mesesMovel.append_child("CPGC");
        if (*numero) NoXML::DefinirAtributo(mes, "MesRecebimento", numero);
        NoXML::DefinirAtributo(mes, "Recebido", "7");
    }
    // This asset has no month collection. It still reads back with 12 months numbered 1 to 12.
    loja.Container("BensMoveis").append_child("Bem");                 // no ColecaoCPGC at all
    loja.Container("BensParticipacao").append_child("Bem");           // not a share-holding
    // Makes the repository read the hand-edited document instead of the lists it already holds.
    loja.raiz->Reiniciar();

    const auto imoveis = ItensDe(*loja.repositorio->RecuperarBensImoveis(loja.a));
    ASSERT_EQ(imoveis.size(), 1u);
    const auto& lida = dynamic_cast<const BemImovelGanhoCapital&>(*imoveis[0]);
    EXPECT_EQ(lida.GetDescricaoBem(), "CASA");
    // A flag of "1" reads as false, and "true" reads as true.
    EXPECT_FALSE(lida.GetIndUnicoImovel());
    EXPECT_TRUE(lida.GetIndFichaReducao());
    // The unparsable amount "abc" reads as 0, and "250000,5", with a comma as decimal separator,
    // reads as 250000.5.
    EXPECT_EQ(lida.GetCusto(), 0);
    EXPECT_EQ(lida.GetAlienacao(), 250000.5);
    EXPECT_EQ(lida.GetDataAlienacao(), DataVazia);
    EXPECT_EQ(lida.GetDataAquisicao(), DataVazia);
    EXPECT_EQ(lida.GetColecaoReducao().Quantidade(), 0);
    for (int mes = 1; mes <= 12; ++mes) EXPECT_EQ(lida.GetColecaoCPGC().RecuperarPorMes(mes).GetRecebido(), 0);

    const auto moveis = ItensDe(*loja.repositorio->RecuperarBensMoveis(loja.a));
    // Only the two movable assets added by hand are read back, since the saved movable list was
    // empty. moveis[0] holds the three months, and moveis[1] is the asset with no month
    // collection.
    ASSERT_EQ(moveis.size(), 2u);
    for (int mes = 1; mes <= 12; ++mes) {
        EXPECT_EQ(moveis[0]->GetColecaoCPGC().RecuperarPorMes(mes).GetRecebido(), mes == 3 ? 7 : 0);
        EXPECT_EQ(moveis[0]->GetColecaoCPGC().RecuperarPorMes(mes).GetMesRecebimento(), mes);
        EXPECT_EQ(moveis[1]->GetColecaoCPGC().RecuperarPorMes(mes).GetMesRecebimento(), mes);
    }

    const auto participacoes = ItensDe(*loja.repositorio->RecuperarBensParticipacao(loja.a));
    // The plain Bem added under BensParticipacao is skipped; only the PS is read.
    ASSERT_EQ(participacoes.size(), 1u);
    const auto& lidas = dynamic_cast<const BemParticipacaoSocietariaGanhoCapital&>(*participacoes[0]);
    EXPECT_EQ(lidas.GetColecaoCAGC().Primeiro()->GetQuantidadeAlienada(), 1500);
}

// A new declaration's document starts with only its root. Saving a list before it is retrieved
// throws a message naming the list. Retrieving a list adds its container at a set place, and the
// containers are kept when saving and when the repository is emptied.
TEST(RepositorioGanhosCapitalXML, ContainersNoLugarEGravacaoDeListaVazia)
{
    Loja loja;
    EXPECT_EQ(Nomes(loja.Raiz()), std::vector<std::string>{});  // a new declaration's document is the root alone
    EXPECT_EQ(Mensagem([&] { loja.repositorio->SalvarBensImoveis(loja.a); }),
              "Repositório XML - Salvar Bens Imóveis antes de Recuperar Bens Imóveis");
    EXPECT_EQ(Mensagem([&] { loja.repositorio->SalvarBensMoveis(loja.a); }),
              "Repositório XML - Salvar Bens Móveis antes de Recuperar Bens Móveis");
    EXPECT_EQ(Mensagem([&] { loja.repositorio->SalvarBensParticipacao(loja.a); }),
              "Repositório XML - Salvar Bens Participações Societária antes de Recuperar Bens Participações Societária");

    loja.repositorio->RecuperarBensParticipacao(loja.a);
    EXPECT_EQ(Nomes(loja.Raiz()), std::vector<std::string>{"BensParticipacao"});
    loja.repositorio->RecuperarBensMoveis(loja.a);  // after BensImoveis, last when there is none
    loja.repositorio->RecuperarBensImoveis(loja.a);
    // Trace: participations alone, then movable goes last because there is no BensImoveis yet,
    // then real estate goes first. The result is BensImoveis, BensParticipacao, BensMoveis.
    EXPECT_EQ(Nomes(loja.Raiz()), (std::vector<std::string>{"BensImoveis", "BensParticipacao", "BensMoveis"}));
    loja.repositorio->SalvarBensImoveis(loja.a);
    // Saving one list writes the whole document, so the other empty containers reach the file too.
    EXPECT_NE(loja.pasta.Ler(Arquivo("GC", kA)).find("<BensParticipacao/>"), std::string::npos);
    EXPECT_NE(loja.pasta.Ler(Arquivo("GC", kA)).find("<BensImoveis/>"), std::string::npos);

    // Totals retrieved from a document without them: all 0, and an empty element to be saved.
    const TransportesGanhoCapital zero = loja.repositorio->RecuperarTransportes(loja.a);
    EXPECT_EQ(zero.CalcularTotalIsento() + zero.GetTotalExclusivo() + zero.GetTotalImpostoPago(), 0);
    EXPECT_EQ(Nomes(loja.Raiz()).front(), "TransportesVolo");
    loja.repositorio->Salvar(loja.a);
    EXPECT_NE(loja.pasta.Ler(Arquivo("GC", kA)).find("<TransportesVolo/>"), std::string::npos);

    // Emptying drops the totals but leaves the three asset containers, in the order BensImoveis,
    // BensMoveis, BensParticipacao.
    loja.repositorio->ExcluirRepositorio(loja.a);
    loja.repositorio->Salvar(loja.a);
    DocumentoXML disco;
    Ler(loja.pasta, Arquivo("GC", kA), disco);
    EXPECT_EQ(Nomes(disco.Raiz()), (std::vector<std::string>{"BensImoveis", "BensMoveis", "BensParticipacao"}));
}

// Including an asset writes it into the document at once: the attribute is there before any save,
// and it reads back after Reiniciar.
TEST(RepositorioGanhosCapitalXML, IncluidoEstaNoDocumentoAntesDeSalvar)
{
    Loja loja;
    auto acoes = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    acoes->SetNomeSociedade("ACME");
    loja.repositorio->IncluirBemParticipacao(loja.a, std::move(acoes));
    EXPECT_EQ(NoXML::Atributo(NoXML::Filho(loja.Container("BensParticipacao"), "PS"), "NomeSociedade"), "ACME");
    loja.raiz->Reiniciar();  // the document is read again
    const auto lidas = ItensDe(*loja.repositorio->RecuperarBensParticipacao(loja.a));
    ASSERT_EQ(lidas.size(), 1u);
    EXPECT_EQ(dynamic_cast<const BemParticipacaoSocietariaGanhoCapital&>(*lidas[0]).GetNomeSociedade(), "ACME");
}

// After a reopen, PossuiBens finds the saved movable asset. Real-estate and movable caches are
// loaded, but the participation cache stays unset. After the repository is emptied it reports
// false.
TEST(RepositorioGanhosCapitalXML, PossuiBensNaoCarregaOQueNaoPrecisa)
{
    Loja loja;
    loja.repositorio->IncluirBemMovel(loja.a, std::make_unique<BemMovelGanhoCapital>());
    loja.repositorio->SalvarBensMoveis(loja.a);
    loja.Reabrir();
    EXPECT_TRUE(loja.repositorio->PossuiBens(loja.a));
    EXPECT_NE(loja.raiz->GetIdDeclaracaoCache(TipoCache::GanhosCapitalImoveis), nullptr);
    EXPECT_NE(loja.raiz->GetIdDeclaracaoCache(TipoCache::GanhosCapitalMoveis), nullptr);
    EXPECT_EQ(loja.raiz->GetIdDeclaracaoCache(TipoCache::GanhosCapitalParticipacoes), nullptr);
    loja.repositorio->ExcluirRepositorio(loja.a);
    EXPECT_FALSE(loja.repositorio->PossuiBens(loja.a));
}

// With kB open on the root, saving or emptying kA's totals or repository throws. Later, an asset
// edited through the iterator after being included is saved when kB's list is retrieved.
TEST(RepositorioGanhosCapitalXML, OutraDeclaracaoEMudancasNaoPerdidas)
{
    Loja loja;
    const IdDeclaracaoPtr b = Chave(kB);
    loja.raiz->Recuperar(b);
    EXPECT_EQ(Mensagem([&] { loja.repositorio->Salvar(loja.a); }),
              "Repositório XML - Salvar Transportes Ganho de Capital antes de Recuperar Transportes Ganho de Capital");
    EXPECT_EQ(Mensagem([&] { loja.repositorio->SalvarTransportes(loja.a, TransportesGanhoCapital()); }),
              "Repositório XML - Atualizar Transportes Ganho de Capital antes de Recuperar Transportes Ganho de Capital");
    EXPECT_EQ(Mensagem([&] { loja.repositorio->ExcluirRepositorio(loja.a); }),
              "Repositório XML - Excluir Repositório Ganhos de Capital antes de Recuperar Repositório");

    // An asset edited in place after its insertion reaches the file when another declaration opens.
    const auto imoveis = loja.repositorio->RecuperarBensImoveis(loja.a);
    loja.repositorio->IncluirBemImovel(loja.a, std::make_unique<BemImovelGanhoCapital>());
    imoveis->Primeiro()->SetDescricaoBem("SÍTIO");
    loja.repositorio->RecuperarBensImoveis(b);
    // Retrieving b's list changes what the same iterator object yields, so kA's edited asset is no
    // longer visible through it.
    EXPECT_EQ(imoveis->Quantidade(), 0);  // the same iterator now runs over b's list
    loja.Reabrir();
    EXPECT_EQ(loja.repositorio->RecuperarBensImoveis(loja.a)->Primeiro()->GetDescricaoBem(), "SÍTIO");
}

// The asset is included and then edited through the iterator, and nothing is saved explicitly.
// Both values are on disk after the reopen.
TEST(RepositorioGanhosCapitalXML, DestruidorSalvaListasAlteradas)
{
    Loja loja;
    auto bem = std::make_unique<BemMovelGanhoCapital>();
    bem->SetDescricaoBem("CARRO");
    loja.repositorio->IncluirBemMovel(loja.a, std::move(bem));
    loja.repositorio->RecuperarBensMoveis(loja.a)->Primeiro()->SetNomeAdquirente("BELTRANO");
    loja.Reabrir();
    const BemGanhoCapital* lido = loja.repositorio->RecuperarBensMoveis(loja.a)->Primeiro();
    EXPECT_EQ(lido->GetDescricaoBem(), "CARRO");
    EXPECT_EQ(lido->GetNomeAdquirente(), "BELTRANO");
}

// Recarregar undoes a failed import. The lists and totals come back from disk, the same iterator
// object is returned for the real-estate list, and nothing of the import is written later. An
// unreadable file makes Recarregar throw and leave the in-memory document unchanged.
TEST(RepositorioGanhosCapitalXML, RecarregarDesfazOEsvaziamento)
{
    Loja loja;
    auto casa = std::make_unique<BemImovelGanhoCapital>();
    casa->SetDescricaoBem("CASA");
    loja.repositorio->IncluirBemImovel(loja.a, std::move(casa));
    loja.repositorio->SalvarBensImoveis(loja.a);
    TransportesGanhoCapital transportes;
    transportes.SetTotalExclusivo(100);
    loja.repositorio->SalvarTransportes(loja.a, transportes);

    // A failed import: emptied, then partly filled, then undone.
    const auto imoveis = loja.repositorio->RecuperarBensImoveis(loja.a);
    loja.repositorio->ExcluirRepositorio(loja.a);
    loja.repositorio->RecuperarBensMoveis(loja.a);
    loja.repositorio->IncluirBemMovel(loja.a, std::make_unique<BemMovelGanhoCapital>());
    loja.repositorio->Recarregar(loja.a);

    EXPECT_EQ(loja.repositorio->RecuperarBensMoveis(loja.a)->Quantidade(), 0);
    // Pointer equality: Recarregar returns the iterator the caller already holds, not a new one.
    EXPECT_EQ(loja.repositorio->RecuperarBensImoveis(loja.a), imoveis);  // the same iterator sees the list again
    ASSERT_EQ(imoveis->Quantidade(), 1);
    EXPECT_EQ(imoveis->Primeiro()->GetDescricaoBem(), "CASA");
    EXPECT_EQ(loja.repositorio->RecuperarTransportes(loja.a).GetTotalExclusivo(), 100);
    loja.Reabrir();  // nothing of the failed import was saved by the destructor
    EXPECT_EQ(loja.repositorio->RecuperarBensMoveis(loja.a)->Quantidade(), 0);

    // An unreadable file leaves the document in memory as it is.
    loja.repositorio->ExcluirRepositorio(loja.a);
    // The content leaves its elements unclosed, so it cannot be parsed.
    loja.pasta.Gravar(Arquivo("GC", kA), "<GanhosCapital><BensImoveis>");
    const std::string antes = loja.raiz->GetDocumentoGanhosCapital().Texto();
    EXPECT_EQ(Mensagem([&] { loja.repositorio->Recarregar(loja.a); }),
              "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital não pode ser aberto!");
    EXPECT_EQ(loja.raiz->GetDocumentoGanhosCapital().Texto(), antes);
}

// Inside this scope LimiteGravacao makes the save throw. The list stays changed in memory, and the
// reopen after the scope writes it, so the asset reads back.
TEST(RepositorioGanhosCapitalXML, FalhaAoSalvarMantemListaAlterada)
{
    Loja loja;
    loja.repositorio->IncluirBemMovel(loja.a, std::make_unique<BemMovelGanhoCapital>());
    {
        LimiteGravacao limite(10);
        EXPECT_EQ(Mensagem([&] { loja.repositorio->SalvarBensMoveis(loja.a); }),
                  "Repositório XML - Erro salvando o arquivo de Ganhos de Capital!");
    }
    loja.Reabrir();  // the destructor saved it
    EXPECT_EQ(loja.repositorio->RecuperarBensMoveis(loja.a)->Quantidade(), 1);
}
