/*
 * Tests the XML repository for exchange-variation operations, kept in its own document and reached
 * through the Loja fixture's repositorio and raiz. Operacao builds a filled operation of each kind
 * by threading one seed through PreencherAtributos for the operation, its parts and two items of
 * each inner collection. Texto turns an operation into the text that
 * FabricaVariacaoCambial::Gravar writes, so round trips compare whole serialized records. The
 * tests check read-back equality, the element and attribute layout, tolerance of bad values, the
 * transport totals element, container creation, refusals for an unopened declaration and
 * Recarregar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "store/variacaocambial/FabricaApuracaoVC.h"
#include "store/variacaocambial/FabricaCustoAlienacaoEspecie.h"
#include "store/variacaocambial/FabricaIdentificacaoVC.h"
#include "store/variacaocambial/FabricaImpostoConsolidadoMistoVC.h"
#include "store/variacaocambial/FabricaPrazoVC.h"
#include "store/variacaocambial/FabricaPrazoVCEstrangeira.h"
#include "store/variacaocambial/FabricaTransportesVariacaoCambial.h"
#include "store/variacaocambial/FabricaVariacaoCambial.h"
#include "store/variacaocambial/RepositorioVariacaoCambialXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/LojaXMLTeste.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PreencherXML.h"

using namespace DeclaracaoDisco;

namespace {

// kA is the declaration the fixture opens; kB is never retrieved through this repository, so calls
// on it are refused.
const char* const kA = "11144477735";
const char* const kB = "52998224725";

struct Loja : LojaXMLTeste<RepositorioVariacaoCambialXML> {
    Loja() : LojaXMLTeste(kA) {}

    // Root of the exchange-variation document held by the root repository, so tests can inspect or
    // edit the XML in memory.
    pugi::xml_node Raiz() { return raiz->GetDocumentoVariacaoCambial().Raiz(); }
};

// Adds two filled items to a collection; the seed is passed by reference so the fills that follow
// continue from where this one left it.
template <typename Colecao, typename Item, typename Mapa>
void IncluirItens(Colecao& colecao, const Mapa& mapa, int& semente)
{
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_unique<Item>();
        PreencherAtributos(mapa, *item, semente);
        colecao.Incluir(std::move(item));
    }
}

// Fills an apportionment's own attributes, then two term items; the foreign overload below does
// the same with its own maps and collection.
void Preencher(ApuracaoVCReal& apuracao, int& semente)
{
    PreencherAtributos(FabricaApuracaoVC::AtributosReal(), apuracao, semente);
    IncluirItens<ColecaoPrazoVCReal, PrazoVC>(apuracao.GetColecaoPrazoVCReal(), FabricaPrazoVC::Atributos(), semente);
}

void Preencher(ApuracaoVCEstrangeira& apuracao, int& semente)
{
    PreencherAtributos(FabricaApuracaoVC::AtributosEstrangeira(), apuracao, semente);
    IncluirItens<ColecaoPrazoVCEstrangeira, PrazoVCEstrangeira>(apuracao.GetColecaoPrazoVCE(),
                                                                FabricaPrazoVCEstrangeira::Atributos(), semente);
}

// One operation of the kind with every field and part filled.
std::unique_ptr<VariacaoCambial> Operacao(int tipo, int& semente)
{
    // Reais and foreign-currency operations get their apportionment and identification; the mixed
    // one gets its base fields, identification, both apportionments and two consolidated-tax
    // items; any other value falls to the default and yields an Especie with two sale-cost items.
    switch (tipo) {
    case TipoVariacaoCambial::Reais: {
        auto reais = std::make_unique<VariacaoCambialReais>();
        Preencher(*reais, semente);
        PreencherAtributos(FabricaIdentificacaoVC::Atributos(), reais->GetIdentificacaoVC(), semente);
        return reais;
    }
    case TipoVariacaoCambial::MEstrangeira: {
        auto estrangeira = std::make_unique<VariacaoCambialMEstrangeira>();
        Preencher(*estrangeira, semente);
        PreencherAtributos(FabricaIdentificacaoVC::Atributos(), estrangeira->GetIdentificacaoVC(), semente);
        return estrangeira;
    }
    case TipoVariacaoCambial::Mista: {
        auto mista = std::make_unique<VariacaoCambialMista>();
        // The cast lets the base-class attribute map fill the VariacaoCambial fields of the mixed
        // object.
        PreencherAtributos(FabricaVariacaoCambial::Atributos(), static_cast<VariacaoCambial&>(*mista), semente);
        PreencherAtributos(FabricaIdentificacaoVC::Atributos(), mista->GetIdentificacaoVC(), semente);
        Preencher(mista->GetApuracaoReal(), semente);
        Preencher(mista->GetApuracaoEstrangeira(), semente);
        IncluirItens<ColecaoImpostoConsolidadoMistoVC, ImpostoConsolidadoMistoVC>(
            mista->GetColecaoICM(), FabricaImpostoConsolidadoMistoVC::Atributos(), semente);
        return mista;
    }
    default: {
        auto especie = std::make_unique<Especie>();
        PreencherAtributos(FabricaVariacaoCambial::AtributosEspecie(), *especie, semente);
        IncluirItens<ColecaoCustoAlienacaoEspecie, CustoAlienacaoEspecie>(especie->GetColecaoCAE(),
                                                                          FabricaCustoAlienacaoEspecie::Atributos(), semente);
        return especie;
    }
    }
}

// Serializes through the factory's writer, so two operations compare equal only if everything
// written to the file matches.
std::string Texto(const VariacaoCambial& operacao)
{
    return TextoElemento<VariacaoCambial>(&FabricaVariacaoCambial::Gravar, operacao);
}

}  // namespace

// Runs the import order: empty the repository, save the transport totals, include two operations
// of each of the four types, all numbered 7, and save. After Reabrir the document stays empty
// until the first Recuperar, each type reads back with the same serialized text and order, and the
// file layout is checked element by element and attribute by attribute.
TEST(RepositorioVariacaoCambialXML, OperacoesDosQuatroTiposVoltamIguaisDoDisco)
{
    Loja loja;
    int semente = 0;
    // One vector per type index the loops use, 0 to 3.
    std::vector<std::unique_ptr<VariacaoCambial>> incluidas[4];
    // The import's sequence: reset, totals, then the operations of each kind.
    loja.repositorio->ExcluirRepositorio(loja.a);
    TransportesVariacaoCambial transportes = loja.repositorio->RecuperarTransportes(loja.a);
    PreencherAtributos(FabricaTransportesVariacaoCambial::Atributos(), transportes, semente);
    loja.repositorio->SalvarTransportes(loja.a, transportes);
    for (int tipo = 0; tipo < 4; ++tipo) {
        for (int i = 0; i < 2; ++i) {
            incluidas[tipo].push_back(Operacao(tipo, semente));
            incluidas[tipo].back()->SetNumeroItem(7);  // equal numbers keep their order
            loja.repositorio->Incluir(loja.a, tipo, *incluidas[tipo].back());
        }
    }
    loja.repositorio->Salvar(loja.a);

    loja.Reabrir();
    EXPECT_EQ(Nomes(loja.raiz->GetDocumentoVariacaoCambial().Raiz()), std::vector<std::string>{});  // not open yet
    for (int tipo = 0; tipo < 4; ++tipo) {
        SCOPED_TRACE(tipo);
        const auto lidas = loja.repositorio->Recuperar(Chave(kA), tipo);
        ASSERT_EQ(lidas->Quantidade(), 2);
        // Pairing by index makes any swap of the two equal-numbered operations fail here.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Texto(*ItensDe(*lidas)[i]), Texto(*incluidas[tipo][i]));
    }
    EXPECT_EQ(TextoElemento<TransportesVariacaoCambial>(&FabricaTransportesVariacaoCambial::Gravar,
                                                        loja.repositorio->RecuperarTransportes(loja.a)),
              TextoElemento<TransportesVariacaoCambial>(&FabricaTransportesVariacaoCambial::Gravar, transportes));

    const pugi::xml_node raiz = loja.Raiz();
    // Transport totals come first, then one container per type in the order REAIS, ESTRANGEIRAS,
    // MISTAS, ESPECIES.
    EXPECT_EQ(Nomes(raiz), (std::vector<std::string>{"TransportesVC", "REAIS", "ESTRANGEIRAS", "MISTAS", "ESPECIES"}));
    EXPECT_EQ(NomesAtributos(NoXML::Filho(raiz, "TransportesVC")),
              (std::vector<std::string>{"IsentoBens", "ImpostoBens", "ExclusivoBens", "ImpostoEspecie", "ExclusivoEspecie"}));

    const pugi::xml_node reais = NoXML::Filho(NoXML::Filho(raiz, "REAIS"), "Variacao");
    EXPECT_EQ(Nomes(reais), (std::vector<std::string>{"ColecaoPrazoVCReal", "IdentificacaoVC"}));
    // The ten amount attributes shared by real and foreign apportionments.
    const std::vector<std::string> dez{"Aquisicao",     "Alienacao",          "TotalRecebidoParcelas", "TotalCustoParcelas",
                                       "GanhoCapital1", "TotalReducao",       "GanhoCapital2",         "TotalImpostoDevido",
                                       "TotalImpostoPago", "GanhoCapital3"};
    std::vector<std::string> atributosReais{"NumeroItem"};
    atributosReais.insert(atributosReais.end(), dez.begin(), dez.end());
    // Copied before the eight adjustment attributes are added, so the foreign list is NumeroItem,
    // the ten shared ones, CotacaoVista and GanhoCapital1Reais, while the real list ends with the
    // eight adjustment ones.
    std::vector<std::string> atributosEstrangeira = atributosReais;
    for (const char* a : {"IndUltimaParcela", "DataUltimaParcela", "ReducaoAjuste", "GanhoCapital4", "ImpostoAjuste",
                          "SaldoImpostoAjuste", "ImpostoPagoAjuste", "IndFichaAjuste"})
        atributosReais.push_back(a);
    atributosEstrangeira.push_back("CotacaoVista");
    atributosEstrangeira.push_back("GanhoCapital1Reais");
    EXPECT_EQ(NomesAtributos(reais), atributosReais);
    EXPECT_EQ(NomesAtributos(NoXML::Filho(reais, "IdentificacaoVC")),
              (std::vector<std::string>{"NomeAdquirente", "NumeroAdquirente", "DescricaoBem", "EnderecoBem",
                                        "DescricaoOperacao", "DataAquisicao", "DataAlienacao", "IndicadorPrestacao"}));
    const std::vector<std::string> prazo{"DataRecebimentoParcela", "NumeroOrdem",          "RecebidoParcela",
                                         "CustoParcela",           "GanhoCapital1Parcela", "ReducaoParcela",
                                         "GanhoCapital2Parcela",   "ImpostoDevidoParcela", "ImpostoPagoParcela"};
    EXPECT_EQ(NomesAtributos(NoXML::Filho(NoXML::Filho(reais, "ColecaoPrazoVCReal"), "PRAZOVC")), prazo);

    const pugi::xml_node estrangeira = NoXML::Filho(NoXML::Filho(raiz, "ESTRANGEIRAS"), "Variacao");
    EXPECT_EQ(Nomes(estrangeira), (std::vector<std::string>{"ColecaoPrazoVCE", "IdentificacaoVC"}));
    EXPECT_EQ(NomesAtributos(estrangeira), atributosEstrangeira);
    std::vector<std::string> prazoE = prazo;
    prazoE.push_back("CotacaoDolar");
    prazoE.push_back("GanhoCapital1Real");
    EXPECT_EQ(NomesAtributos(NoXML::Filho(NoXML::Filho(estrangeira, "ColecaoPrazoVCE"), "PRAZOVC")), prazoE);

    const pugi::xml_node mista = NoXML::Filho(NoXML::Filho(raiz, "MISTAS"), "Variacao");
    // A mixed operation carries only its number as an attribute; its amounts live in the two
    // apportionment children, which use the same attribute lists as standalone real and foreign
    // operations.
    EXPECT_EQ(NomesAtributos(mista), std::vector<std::string>{"NumeroItem"});
    EXPECT_EQ(Nomes(mista), (std::vector<std::string>{"IdentificacaoVC", "ApuracaoReal", "ApuracaoEstrangeira", "ColecaoICM"}));
    EXPECT_EQ(NomesAtributos(NoXML::Filho(mista, "ApuracaoReal")), atributosReais);
    EXPECT_EQ(Nomes(NoXML::Filho(mista, "ApuracaoReal")), std::vector<std::string>{"ColecaoPrazoVCReal"});
    EXPECT_EQ(NomesAtributos(NoXML::Filho(mista, "ApuracaoEstrangeira")), atributosEstrangeira);
    EXPECT_EQ(Nomes(NoXML::Filho(mista, "ColecaoICM")), (std::vector<std::string>{"ICMVC", "ICMVC"}));
    EXPECT_EQ(NomesAtributos(NoXML::Filho(NoXML::Filho(mista, "ColecaoICM"), "ICMVC")),
              (std::vector<std::string>{"Data", "Imposto1", "Imposto2", "ImpostoConsolidado"}));

    const pugi::xml_node especie = NoXML::Filho(NoXML::Filho(raiz, "ESPECIES"), "Variacao");
    EXPECT_EQ(NomesAtributos(especie), (std::vector<std::string>{"NumeroItem", "NomePais", "NomeMoeda", "GanhoCapital", "Imposto"}));
    EXPECT_EQ(Nomes(especie), std::vector<std::string>{"ColecaoCAE"});
    EXPECT_EQ(NomesAtributos(NoXML::Filho(NoXML::Filho(especie, "ColecaoCAE"), "CustoAlienacao")),
              (std::vector<std::string>{"NumeroItem", "NomeAdquirente", "Adquirente", "DataAlienacao", "Alienacao",
                                        "QuantidadeAlienada", "Custo", "CustoTotal", "GanhoCapital"}));
}

// Writes a default operation with empty dates and one amount, then corrupts the XML in memory: a
// non-numeric amount, "1" and "true" as flags, and a missing identification child. Reading must
// give 0 for the bad amount, keep the good one, treat "1" as false and "true" as true, return
// DataVazia for the missing dates and put back an empty identification element.
TEST(RepositorioVariacaoCambialXML, DataVaziaEIndicadoresEValoresRuins)
{
    Loja loja;
    VariacaoCambialReais reais;  // every date empty
    reais.SetGanhoCapital1(10);
    loja.repositorio->Incluir(loja.a, TipoVariacaoCambial::Reais, reais);
    pugi::xml_node elemento = NoXML::Filho(NoXML::Filho(loja.Raiz(), "REAIS"), "Variacao");
    // xml_attribute::empty is true for a missing attribute, so an empty date is left out of the
    // element rather than written as empty text.
    EXPECT_TRUE(elemento.attribute("DataUltimaParcela").empty());
    EXPECT_TRUE(NoXML::Filho(elemento, "IdentificacaoVC").attribute("DataAlienacao").empty());
    NoXML::DefinirAtributo(elemento, "GanhoCapital2", "abc");
    NoXML::DefinirAtributo(elemento, "IndUltimaParcela", "1");
    NoXML::DefinirAtributo(elemento, "IndFichaAjuste", "true");
    elemento.remove_child(NoXML::Filho(elemento, "IdentificacaoVC"));

    const auto lidas = loja.repositorio->Recuperar(loja.a, TipoVariacaoCambial::Reais);
    // The list holds base-class items; the reference dynamic_cast reaches the real-currency
    // getters and throws std::bad_cast if another type came back.
    const auto& lida = dynamic_cast<const VariacaoCambialReais&>(*lidas->Primeiro());
    EXPECT_EQ(lida.GetGanhoCapital2(), 0);
    EXPECT_EQ(lida.GetGanhoCapital1(), 10);
    EXPECT_FALSE(lida.GetIndUltimaParcela());
    EXPECT_TRUE(lida.GetIndFichaAjuste());
    EXPECT_EQ(lida.GetDataUltimaParcela(), DataVazia);
    EXPECT_EQ(lida.GetIdentificacaoVC().GetDataAlienacao(), DataVazia);
    EXPECT_TRUE(NoXML::Filho(elemento, "IdentificacaoVC"));  // a missing part is added, empty
}

// After ExcluirRepositorio, RecuperarTransportes gives all-zero totals and leaves the root holding
// only TransportesVC. Saving the totals twice after adding an operation keeps a single
// TransportesVC ahead of REAIS, and the file shows the amount with a comma as decimal separator.
TEST(RepositorioVariacaoCambialXML, TransportesComecamORaiz)
{
    Loja loja;
    loja.repositorio->ExcluirRepositorio(loja.a);
    const TransportesVariacaoCambial zero = loja.repositorio->RecuperarTransportes(loja.a);
    EXPECT_EQ(zero.GetIsentoBens() + zero.GetImpostoBens() + zero.GetExclusivoBens() + zero.GetImpostoEspecie() +
                  zero.GetExclusivoEspecie(),
              0);
    EXPECT_EQ(Nomes(loja.Raiz()), std::vector<std::string>{"TransportesVC"});

    loja.repositorio->ExcluirRepositorio(loja.a);
    loja.repositorio->Incluir(loja.a, TipoVariacaoCambial::Reais, VariacaoCambialReais());
    TransportesVariacaoCambial transportes;
    transportes.SetImpostoBens(12.34);
    loja.repositorio->SalvarTransportes(loja.a, transportes);
    loja.repositorio->SalvarTransportes(loja.a, transportes);  // replaced in place
    EXPECT_EQ(Nomes(loja.Raiz()), (std::vector<std::string>{"TransportesVC", "REAIS"}));
    EXPECT_NE(loja.pasta.Ler(Arquivo("VC", kA)).find("ImpostoBens=\"12,34\""), std::string::npos);
}

// Adding only a species operation and asking PossuiVariacoes creates the three missing containers
// after ESPECIES, in the order REAIS, ESTRANGEIRAS, MISTAS; after ExcluirRepositorio the answer is
// false.
TEST(RepositorioVariacaoCambialXML, PossuiVariacoesCriaOsContainersQueFaltam)
{
    Loja loja;
    loja.repositorio->Incluir(loja.a, TipoVariacaoCambial::Especie, Especie());
    EXPECT_TRUE(loja.repositorio->PossuiVariacoes(loja.a));
    EXPECT_EQ(Nomes(loja.Raiz()), (std::vector<std::string>{"ESPECIES", "REAIS", "ESTRANGEIRAS", "MISTAS"}));
    loja.repositorio->ExcluirRepositorio(loja.a);
    EXPECT_FALSE(loja.repositorio->PossuiVariacoes(loja.a));
}

// Saving, saving totals and emptying on kB, which was never retrieved, must each fail with its own
// message and leave both kA's in-memory document and its file untouched; retrieving kB fails
// because it has no file.
TEST(RepositorioVariacaoCambialXML, SoADeclaracaoAbertaEhGravada)
{
    Loja loja;
    const IdDeclaracaoPtr b = Chave(kB);
    loja.repositorio->Incluir(loja.a, TipoVariacaoCambial::Reais, VariacaoCambialReais());
    const std::string antes = loja.raiz->GetDocumentoVariacaoCambial().Texto();
    const std::string arquivo = loja.pasta.Ler(Arquivo("VC", kA));
    EXPECT_EQ(Mensagem([&] { loja.repositorio->Salvar(b); }),
              "Repositório XML - Salvar Variação Cambial antes de Recuperar Variação Cambial");
    EXPECT_EQ(Mensagem([&] { loja.repositorio->SalvarTransportes(b, TransportesVariacaoCambial()); }),
              "Repositório XML - Atualizar Transportes Variação Cambial antes de Recuperar Transportes Variação Cambial");
    EXPECT_EQ(Mensagem([&] { loja.repositorio->ExcluirRepositorio(b); }),
              "Repositório XML - Excluir Repositório Variação Cambial antes de Recuperar Repositório Variação Cambial");
    EXPECT_EQ(loja.raiz->GetDocumentoVariacaoCambial().Texto(), antes);
    EXPECT_EQ(loja.pasta.Ler(Arquivo("VC", kA)), arquivo);
    EXPECT_EQ(Mensagem([&] { loja.repositorio->Recuperar(b, TipoVariacaoCambial::Reais); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
}

// Recarregar rereads the file and discards in-memory changes made since the last write: the
// emptying and the added real operation vanish, and the dollar species and the totals return.
TEST(RepositorioVariacaoCambialXML, RecarregarDesfazOEsvaziamento)
{
    Loja loja;
    Especie dolar;
    dolar.SetNomeMoeda("DÓLAR");
    loja.repositorio->Incluir(loja.a, TipoVariacaoCambial::Especie, dolar);
    TransportesVariacaoCambial transportes;
    transportes.SetExclusivoEspecie(5);
    loja.repositorio->SalvarTransportes(loja.a, transportes);  // writes the file

    // A failed import: emptied, then partly filled, then undone.
    loja.repositorio->ExcluirRepositorio(loja.a);
    loja.repositorio->Incluir(loja.a, TipoVariacaoCambial::Reais, VariacaoCambialReais());
    loja.repositorio->Recarregar(loja.a);
    EXPECT_EQ(loja.repositorio->Recuperar(loja.a, TipoVariacaoCambial::Reais)->Quantidade(), 0);
    const auto especies = loja.repositorio->Recuperar(loja.a, TipoVariacaoCambial::Especie);
    ASSERT_EQ(especies->Quantidade(), 1);
    EXPECT_EQ(dynamic_cast<const Especie&>(*especies->Primeiro()).GetNomeMoeda(), "DÓLAR");
    EXPECT_EQ(loja.repositorio->RecuperarTransportes(loja.a).GetExclusivoEspecie(), 5);

    // An unreadable file leaves the document in memory as it is.
    loja.repositorio->ExcluirRepositorio(loja.a);
    // Writes a truncated document over the file so that Recarregar reports it cannot be opened.
    loja.pasta.Gravar(Arquivo("VC", kA), "<VariacaoCambial><REAIS>");
    const std::string antes = loja.raiz->GetDocumentoVariacaoCambial().Texto();
    EXPECT_EQ(Mensagem([&] { loja.repositorio->Recarregar(loja.a); }),
              "Repositório XML - Erro Fatal, arquivo de Variação Cambial não pode ser aberto!");
    // Compared with the text taken before the failed reload, so a partial load into memory would
    // show here.
    EXPECT_EQ(loja.raiz->GetDocumentoVariacaoCambial().Texto(), antes);
    // kB was never retrieved, so Recarregar on it is refused like the other calls on kB.
    EXPECT_EQ(Mensagem([&] { loja.repositorio->Recarregar(Chave(kB)); }),
              "Repositório XML - Recarregar Variação Cambial antes de Recuperar Variação Cambial");
}
