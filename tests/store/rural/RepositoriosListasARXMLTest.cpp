/*
 * Exercises the XML repositories for rural activity records (property identifications, assets,
 * debts and per-country revenue and expense rows), which keep a Brazil side and an abroad side
 * inside the declaration file supplied by the LojaRural fixture. Each test adds or edits records
 * through the repositories, then checks them through Recuperar after Reabrir, or by reading the
 * XML from disk with LerDisco or from the in-memory containers. The helpers build filled records
 * and pull discriminations or attribute values in order, so assertions compare whole sequences.
 * Every call is keyed by a declaration id, and most take a bool that picks the abroad side.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/comum/Ordem.h"
#include "tests/apoio/LimiteGravacao.h"
#include "tests/store/rural/LojaRural.h"

using namespace DeclaracaoDisco;

namespace {

// Builds a property record with every field set; the location carries an ampersand and double
// quotes, so a round trip through the file shows that XML escaping is undone on read.
std::unique_ptr<IdentificacaoAR> NovoImovel(const std::string& codigo, const std::string& nome, double area)
{
    auto imovel = std::make_unique<IdentificacaoAR>();
    imovel->SetCodigo(codigo);
    imovel->SetNomeImovel(nome);
    imovel->SetLocalizacaoImovel("ESTRADA VELHA, KM 12 & \"PONTE\"");
    imovel->SetArea(area);
    imovel->SetParticipacao(33.33);
    imovel->SetCondicaoExploracao("1");
    imovel->SetNumeroKLT("12345679");
    return imovel;
}

// Builds an asset with the given code and text and the fixed country 249; the value defaults to 1
// so callers that only care about code order need not pass one.
std::unique_ptr<BemAR> NovoBem(const std::string& codigo, const std::string& discriminacao, double valor = 1)
{
    auto bem = std::make_unique<BemAR>();
    bem->SetCodigo(codigo);
    bem->SetDiscriminacao(discriminacao);
    bem->SetValorAnoAtual(valor);
    bem->SetPaisBem(249);
    return bem;
}

// Builds a debt from its text and its previous-year, current-year and paid amounts, in that
// argument order; no code is set.
std::unique_ptr<DividaAR> NovaDivida(const std::string& discriminacao, double anterior, double atual, double paga)
{
    auto divida = std::make_unique<DividaAR>();
    divida->SetDiscriminacao(discriminacao);
    divida->SetContraidaAnoAnterior(anterior);
    divida->SetContraidaAnoAtual(atual);
    divida->SetPagaAnoAtual(paga);
    return divida;
}

// Builds one per-country row; the last argument is the dollar result, which on its own keeps an
// otherwise zero row from being dropped on save, as the first and the blank-record tests show
// together.
std::unique_ptr<ReceitaDespesaExteriorAR> NovoPais(int32_t codigo, double receita, double despesa, double dolar)
{
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->SetCodigoPais(codigo);
    pais->SetReceitaBrutaTotal(receita);
    pais->SetDespesaCusteioInvestimento(despesa);
    pais->SetResultadoDolar(dolar);
    return pais;
}

// Collects GetDiscriminacao of each item in list order through Quantidade and Obter, so one
// EXPECT_EQ compares the whole order; it works for any list type offering those two members.
template <typename Iterador>
std::vector<std::string> Discriminacoes(const Iterador& itens)
{
    std::vector<std::string> textos;
    for (int i = 0; i < itens.Quantidade(); ++i) textos.push_back(itens.Obter(i)->GetDiscriminacao());
    return textos;
}

// Reads one attribute from every child named item of container, in document order, so it shows
// what the XML holds regardless of any in-memory sort mode.
std::vector<std::string> Atributos(const pugi::xml_node& container, const char* item, const char* atributo)
{
    std::vector<std::string> valores;
    for (const auto& elemento : NoXML::Filhos(container, item)) valores.push_back(NoXML::Atributo(elemento, atributo));
    return valores;
}

// Checks that the two rural sections come right after RendImpostoPago, Brazil before abroad, and
// that each holds its six containers in a fixed order. The ASSERT_GE keeps the two dereferences in
// range: if RendImpostoPago were the last child, end minus it would be 1 and the check would stop
// before reading past the end.
void EsperarSecoesNoLugar(const DocumentoXML& dec)
{
    const std::vector<std::string> nomes = Nomes(dec.Raiz());
    const auto imposto = std::find(nomes.begin(), nomes.end(), "RendImpostoPago");
    ASSERT_NE(imposto, nomes.end());
    ASSERT_GE(nomes.end() - imposto, 3);
    EXPECT_EQ(*(imposto + 1), "ATIVIDADERURAL_BRASIL");
    EXPECT_EQ(*(imposto + 2), "ATIVIDADERURAL_EXTERIOR");
    for (const char* secao : {"ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"})
        EXPECT_EQ(Nomes(NoXML::Filho(dec.Raiz(), secao)),
                  (std::vector<std::string>{"IdsAR", "RebanhosAR", "BensAR", "DividasAR", "RDsAR", "ResultadoAR"}));
}

}  // namespace

// Adds two of each record on both sides, with tiny, negative, very large and zero amounts and text
// that needs XML escapes, saves everything, reopens and expects every field back exactly;
// EXPECT_EQ on doubles leaves no room for rounding in the file format.
TEST(RepositoriosListasARXML, RegistrosVoltamIguaisDoDiscoNosDoisLados)
{
    LojaRural loja;
    for (bool exterior : {false, true}) {
        // The suffix makes every text side-specific, so a record read from the wrong side fails
        // the comparison.
        const std::string lado = exterior ? " EXTERIOR" : "";
        loja.imoveis->Incluir(loja.a, NovoImovel("1", "SÍTIO" + lado, 12.5), exterior);
        loja.imoveis->Incluir(loja.a, NovoImovel("2", "FAZENDA" + lado, 0.0001), exterior);
        loja.bens->Incluir(loja.a, NovoBem("02", "TRATOR" + lado, 150000.75), exterior);
        loja.bens->Incluir(loja.a, NovoBem("x", "CERCA <NOVA>" + lado, -0.01), exterior);
        loja.dividas->Incluir(loja.a, NovaDivida("BANCO" + lado, 1000, 2000.5, 123456789012.34), exterior);
        loja.dividas->Incluir(loja.a, NovaDivida("COOPERATIVA" + lado, 0, 0, 0.01), exterior);
    }
    // Per-country rows take no side argument; the checks at the end find them in the abroad
    // section.
    loja.paises->Incluir(loja.a, NovoPais(249, 1000.5, 300, 250.25));
    // All zero except a dollar result of -50; it still comes back after reopening, so a nonzero
    // dollar result alone keeps a row from counting as blank.
    loja.paises->Incluir(loja.a, NovoPais(0, 0, 0, -50));
    for (bool exterior : {false, true}) {
        loja.imoveis->Salvar(loja.a, exterior);
        loja.bens->Salvar(loja.a, exterior);
        loja.dividas->Salvar(loja.a, exterior);
    }
    loja.paises->Salvar(loja.a);

    loja.Reabrir();
    for (bool exterior : {false, true}) {
        const std::string lado = exterior ? " EXTERIOR" : "";
        const auto imoveis = loja.imoveis->Recuperar(loja.a, exterior, Ordem::Documento);
        ASSERT_EQ(imoveis->Quantidade(), 2);
        const IdentificacaoAR& sitio = *imoveis->Obter(0);
        EXPECT_EQ(sitio.GetCodigo(), "1");
        EXPECT_EQ(sitio.GetNomeImovel(), "SÍTIO" + lado);
        EXPECT_EQ(sitio.GetLocalizacaoImovel(), "ESTRADA VELHA, KM 12 & \"PONTE\"");
        EXPECT_EQ(sitio.GetArea(), 12.5);
        EXPECT_EQ(sitio.GetParticipacao(), 33.33);
        EXPECT_EQ(sitio.GetCondicaoExploracao(), "1");
        EXPECT_EQ(sitio.GetNumeroKLT(), "12345679");
        EXPECT_EQ(imoveis->Obter(1)->GetArea(), 0.0001);

        const auto bens = loja.bens->Recuperar(loja.a, exterior, Ordem::Documento);
        EXPECT_EQ(Discriminacoes(*bens), (std::vector<std::string>{"TRATOR" + lado, "CERCA <NOVA>" + lado}));
        EXPECT_EQ(bens->Obter(0)->GetCodigo(), "02");
        EXPECT_EQ(bens->Obter(0)->GetValorAnoAtual(), 150000.75);
        EXPECT_EQ(bens->Obter(0)->GetPaisBem(), 249);
        EXPECT_EQ(bens->Obter(1)->GetValorAnoAtual(), -0.01);

        const auto dividas = loja.dividas->Recuperar(loja.a, exterior, Ordem::Documento);
        EXPECT_EQ(Discriminacoes(*dividas), (std::vector<std::string>{"BANCO" + lado, "COOPERATIVA" + lado}));
        EXPECT_EQ(dividas->Obter(0)->GetContraidaAnoAnterior(), 1000);
        EXPECT_EQ(dividas->Obter(0)->GetContraidaAnoAtual(), 2000.5);
        EXPECT_EQ(dividas->Obter(0)->GetPagaAnoAtual(), 123456789012.34);
        EXPECT_EQ(dividas->Obter(1)->GetPagaAnoAtual(), 0.01);
    }
    const auto paises = loja.paises->Recuperar(loja.a, Ordem::Documento);
    ASSERT_EQ(paises->Quantidade(), 2);
    EXPECT_EQ(paises->Obter(0)->GetCodigoPais(), 249);
    EXPECT_EQ(paises->Obter(0)->GetReceitaBrutaTotal(), 1000.5);
    EXPECT_EQ(paises->Obter(0)->GetDespesaCusteioInvestimento(), 300);
    EXPECT_EQ(paises->Obter(0)->GetResultadoDolar(), 250.25);
    EXPECT_EQ(paises->Obter(1)->GetResultadoDolar(), -50);

    // Reads the file itself to check where the data sits, not just that it reads back.
    DocumentoXML dec;
    loja.LerDisco(dec);
    EsperarSecoesNoLugar(dec);
    const pugi::xml_node exterior = NoXML::Filho(dec.Raiz(), "ATIVIDADERURAL_EXTERIOR");
    EXPECT_EQ(Atributos(NoXML::Filho(exterior, "DividasAR"), "DividaAR", "Discriminacao"),
              (std::vector<std::string>{"BANCO EXTERIOR", "COOPERATIVA EXTERIOR"}));
    EXPECT_EQ(Atributos(NoXML::Filho(exterior, "RDsAR"), "RDAR", "CodigoPais"), (std::vector<std::string>{"249", "0"}));
}

// Removes both rural sections and puts an unrelated element last, then saves only the abroad side;
// both sections must come back after RendImpostoPago in their fixed order instead of being
// appended after Outro, which stays last.
TEST(RepositoriosListasARXML, SecoesCriadasNoLugarQuandoFaltam)
{
    LojaRural loja;
    pugi::xml_node raiz = loja.raiz->GetDocumentoDeclaracao().Raiz();
    for (bool exterior : {false, true}) raiz.remove_child(loja.Secao(exterior));
    raiz.append_child("Outro");
    loja.raiz->Reiniciar();
    loja.dividas->Incluir(loja.a, NovaDivida("BANCO", 1, 2, 3), true);  // the abroad side first
    loja.dividas->Salvar(loja.a, true);
    DocumentoXML dec;
    loja.LerDisco(dec);
    EsperarSecoesNoLugar(dec);
    EXPECT_EQ(Nomes(dec.Raiz()).back(), "Outro");
}

// Saves only the Brazil side, then edits one debt, asset and property on each side through
// Atualizar without saving again; after Reabrir all six edits must be on disk, so the pending
// changes of both sides are written when the repositories are torn down.
TEST(RepositoriosListasARXML, DestruicaoGravaOsDoisLados)
{
    LojaRural loja;
    loja.dividas->Incluir(loja.a, NovaDivida("BRASIL", 1, 0, 0), false);
    loja.dividas->Incluir(loja.a, NovaDivida("EXTERIOR", 2, 0, 0), true);
    loja.bens->Incluir(loja.a, NovoBem("1", "BEM BRASIL"), false);
    loja.bens->Incluir(loja.a, NovoBem("1", "BEM EXTERIOR"), true);
    loja.imoveis->Incluir(loja.a, NovoImovel("1", "SÍTIO", 1), false);
    loja.imoveis->Incluir(loja.a, NovoImovel("1", "RANCHO", 1), true);
    loja.dividas->Salvar(loja.a, false);
    loja.bens->Salvar(loja.a, false);
    loja.imoveis->Salvar(loja.a, false);

    // Edits of both sides after the Brazil side was saved.
    for (bool exterior : {false, true}) {
        DividaAR* divida = loja.dividas->Recuperar(loja.a, exterior, Ordem::Documento)->Obter(0);
        divida->SetPagaAnoAtual(exterior ? 20 : 10);
        loja.dividas->Atualizar(loja.a, divida, exterior);
        BemAR* bem = loja.bens->Recuperar(loja.a, exterior, Ordem::Documento)->Obter(0);
        bem->SetValorAnoAtual(exterior ? 200 : 100);
        loja.bens->Atualizar(loja.a, bem, exterior);
        IdentificacaoAR* imovel = loja.imoveis->Recuperar(loja.a, exterior, Ordem::Documento)->Obter(0);
        imovel->SetArea(exterior ? 2000 : 1000);
        loja.imoveis->Atualizar(loja.a, imovel, exterior);
        // The flag is per side; the Brazil side was saved above, and the Atualizar calls set its
        // flag again.
        EXPECT_TRUE(loja.dividas->Modificado(exterior));
    }
    loja.Reabrir();  // the repositories go at the program's end

    for (bool exterior : {false, true}) {
        const auto dividas = loja.dividas->Recuperar(loja.a, exterior, Ordem::Documento);
        ASSERT_EQ(dividas->Quantidade(), 1);
        EXPECT_EQ(dividas->Obter(0)->GetPagaAnoAtual(), exterior ? 20 : 10);
        const auto bens = loja.bens->Recuperar(loja.a, exterior, Ordem::Documento);
        ASSERT_EQ(bens->Quantidade(), 1);
        EXPECT_EQ(bens->Obter(0)->GetValorAnoAtual(), exterior ? 200 : 100);
        const auto imoveis = loja.imoveis->Recuperar(loja.a, exterior, Ordem::Documento);
        ASSERT_EQ(imoveis->Quantidade(), 1);
        EXPECT_EQ(imoveis->Obter(0)->GetArea(), exterior ? 2000 : 1000);
    }
}

// Saving the Brazil side must clear only its own modified flag; the abroad debt edited after its
// own save stays flagged and unsaved until another declaration is opened.
TEST(RepositoriosListasARXML, SalvarUmLadoNaoEscondeAlteracoesDoOutro)
{
    LojaRural loja;
    loja.dividas->Incluir(loja.a, NovaDivida("EXTERIOR", 1, 0, 0), true);
    loja.dividas->Salvar(loja.a, true);
    DividaAR* divida = loja.dividas->Recuperar(loja.a, true, Ordem::Documento)->Obter(0);
    divida->SetDiscriminacao("EXTERIOR ALTERADA");
    loja.dividas->Atualizar(loja.a, divida, true);
    loja.dividas->Salvar(loja.a, false);
    EXPECT_FALSE(loja.dividas->Modificado(false));
    EXPECT_TRUE(loja.dividas->Modificado(true));

    // Opening another declaration writes the abroad change first.
    loja.raiz->Recuperar(Chave(LojaRural::kB));
    DocumentoXML dec;
    loja.LerDisco(dec);
    // The abroad container on disk must now hold the edited text, written when kB was opened.
    EXPECT_EQ(Atributos(NoXML::Filho(NoXML::Filho(dec.Raiz(), "ATIVIDADERURAL_EXTERIOR"), "DividasAR"), "DividaAR", "Discriminacao"),
              std::vector<std::string>{"EXTERIOR ALTERADA"});
}

// Writes a property straight into the abroad container, then asks only for the Brazil side; the
// node is then removed, yet the abroad side still returns RANCHO, so both sides were read by that
// first call.
TEST(RepositoriosListasARXML, OsDoisLadosSaoCarregadosJuntos)
{
    LojaRural loja;
    NoXML::DefinirAtributo(loja.Container(true, "IdsAR").append_child("IdAR"), "NomeImovel", "RANCHO");
    loja.raiz->Reiniciar();
    EXPECT_EQ(loja.imoveis->Recuperar(loja.a, false, Ordem::Documento)->Quantidade(), 0);
    loja.Container(true, "IdsAR").remove_child(NoXML::Filho(loja.Container(true, "IdsAR"), "IdAR"));
    const auto exterior = loja.imoveis->Recuperar(loja.a, true, Ordem::Documento);  // not read again
    ASSERT_EQ(exterior->Quantidade(), 1);
    EXPECT_EQ(exterior->Obter(0)->GetNomeImovel(), "RANCHO");
}

// Adds 48 assets with codes cycling through eight strings and builds the expected Codigo order
// with std::stable_sort on Ordem::ChaveCodigo, so equal keys must keep insertion order. Since 5
// and 8 share no factor, i = 0..7 picks indices 0, 5, 2, 7, 4, 1, 6, 3: each entry is used six
// times, and "12", listed twice, twelve times.
TEST(RepositoriosListasARXML, OrdemPorCodigoEstavelDepoisDeReabrir)
{
    LojaRural loja;
    // Many assets with equal codes ("5" and "05"; "x" and "" count as 0), more than a sort
    // sorts by insertion: equal codes keep the order in which they were added.
    const std::vector<std::string> codigos{"5", "12", "05", "x", " 5", "1", "", "12"};
    std::vector<std::string> inclusao;
    std::vector<std::pair<long long, std::string>> chaves;
    for (int i = 0; i < 48; ++i) {
        const std::string codigo = codigos[(i * 5) % codigos.size()];
        const std::string nome = "BEM " + std::to_string(100 + i);
        loja.bens->Incluir(loja.a, NovoBem(codigo, nome), true);
        inclusao.push_back(nome);
        // The key comes from Ordem::ChaveCodigo, so the expectation uses the same code comparison
        // that Recuperar with Ordem::Codigo is held to.
        chaves.emplace_back(Ordem::ChaveCodigo(codigo), nome);
    }
    std::stable_sort(chaves.begin(), chaves.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> esperada;
    for (const auto& chave : chaves) esperada.push_back(chave.second);

    EXPECT_EQ(Discriminacoes(*loja.bens->Recuperar(loja.a, true, Ordem::Codigo)), esperada);
    // The list was last read in code order, yet the saved container keeps insertion order.
    loja.bens->Salvar(loja.a, true);
    EXPECT_EQ(Atributos(loja.Container(true, "BensAR"), "BemAR", "Discriminacao"), inclusao);  // master order

    loja.Reabrir();
    EXPECT_EQ(Discriminacoes(*loja.bens->Recuperar(loja.a, true, Ordem::Codigo)), esperada);
    // Switching to Documento and then reading with Atual shows that Atual uses the mode set by
    // Ordenar.
    loja.bens->Ordenar(loja.a, true, Ordem::Documento);
    EXPECT_EQ(Discriminacoes(*loja.bens->Recuperar(loja.a, true, Ordem::Atual)), inclusao);
}

// A list read in Codigo order stays sorted as items are added later. The mode is shared by both
// sides, so Ordenar on one side also switches the other, while Salvar still writes insertion
// order.
TEST(RepositoriosListasARXML, IncluirComOrdemPorCodigoEmVigor)
{
    LojaRural loja;
    loja.imoveis->Incluir(loja.a, NovoImovel("05", "CINCO", 1), false);
    loja.imoveis->Incluir(loja.a, NovoImovel("12", "DOZE", 1), false);
    const auto brasil = loja.imoveis->Recuperar(loja.a, false, Ordem::Codigo);
    loja.imoveis->Incluir(loja.a, NovoImovel("01", "UM", 1), false);
    // brasil was obtained before this Incluir, yet its first item is the new one with code 01, so
    // the list it points to is updated in place.
    EXPECT_EQ(brasil->Obter(0)->GetNomeImovel(), "UM");
    loja.imoveis->Incluir(loja.a, NovoImovel("3", "TRÊS EXTERIOR", 1), true);
    loja.imoveis->Incluir(loja.a, NovoImovel("1", "UM EXTERIOR", 1), true);
    // One sort mode for both sides.
    EXPECT_EQ(loja.imoveis->Recuperar(loja.a, true, Ordem::Atual)->Obter(0)->GetNomeImovel(), "UM EXTERIOR");
    loja.imoveis->Ordenar(loja.a, false, Ordem::Documento);
    EXPECT_EQ(brasil->Obter(0)->GetNomeImovel(), "CINCO");
    EXPECT_EQ(loja.imoveis->Recuperar(loja.a, true, Ordem::Atual)->Obter(0)->GetNomeImovel(), "TRÊS EXTERIOR");
    loja.imoveis->Salvar(loja.a, false);
    EXPECT_EQ(Atributos(loja.Container(false, "IdsAR"), "IdAR", "NomeImovel"), (std::vector<std::string>{"CINCO", "DOZE", "UM"}));
}

// With Ordem::Codigo requested, Z, A, M come back as added rather than alphabetically, so code
// ordering is not applied to debts.
TEST(RepositoriosListasARXML, DividasFicamNaOrdemDosItens)
{
    LojaRural loja;
    for (const char* nome : {"Z", "A", "M"}) loja.dividas->Incluir(loja.a, NovaDivida(nome, 1, 1, 1), false);
    EXPECT_EQ(Discriminacoes(*loja.dividas->Recuperar(loja.a, false, Ordem::Codigo)), (std::vector<std::string>{"Z", "A", "M"}));
}

// Incluir adds the XML element at once, even for an empty record, while Salvar drops blank
// records: the empty property, the debts with no amounts whose text is empty or only spaces, and
// the all-zero country row. BANCO with only a previous-year amount and the untitled debt with 5
// paid stay, hence PagaAnoAtual values 0 and 5.
TEST(RepositoriosListasARXML, IncluirEscreveNoDocumentoNaHoraESalvarDeixaOsEmBrancoDeFora)
{
    LojaRural loja;
    loja.imoveis->Incluir(loja.a, NovoImovel("1", "SÍTIO", 1), false);
    EXPECT_EQ(Atributos(loja.Container(false, "IdsAR"), "IdAR", "NomeImovel"), std::vector<std::string>{"SÍTIO"});
    loja.imoveis->Incluir(loja.a, std::make_unique<IdentificacaoAR>(), false);
    EXPECT_EQ(NoXML::Filhos(loja.Container(false, "IdsAR"), "IdAR").size(), 2u);

    loja.dividas->Incluir(loja.a, NovaDivida("", 0, 0, 0), false);
    loja.dividas->Incluir(loja.a, NovaDivida("BANCO", 1, 0, 0), false);
    loja.dividas->Incluir(loja.a, NovaDivida("  ", 0, 0, 0), false);
    loja.dividas->Incluir(loja.a, NovaDivida("", 0, 0, 5), false);
    loja.paises->Incluir(loja.a, NovoPais(0, 0, 0, 0));
    loja.paises->Incluir(loja.a, NovoPais(249, 1, 1, 0));
    loja.imoveis->Salvar(loja.a, false);
    loja.dividas->Salvar(loja.a, false);
    loja.paises->Salvar(loja.a);
    EXPECT_EQ(Atributos(loja.Container(false, "IdsAR"), "IdAR", "NomeImovel"), std::vector<std::string>{"SÍTIO"});
    EXPECT_EQ(Atributos(loja.Container(false, "DividasAR"), "DividaAR", "PagaAnoAtual"), (std::vector<std::string>{"0", "5"}));
    // Country rows land in the abroad container even though paises->Salvar takes no side.
    EXPECT_EQ(Atributos(loja.Container(true, "RDsAR"), "RDAR", "CodigoPais"), std::vector<std::string>{"249"});

    // The counts after reopening show the dropped records are gone from disk too, not just from
    // the document.
    loja.Reabrir();
    EXPECT_EQ(loja.imoveis->Recuperar(loja.a, false, Ordem::Documento)->Quantidade(), 1);
    EXPECT_EQ(loja.dividas->Recuperar(loja.a, false, Ordem::Documento)->Quantidade(), 2);
    EXPECT_EQ(loja.paises->Recuperar(loja.a, Ordem::Documento)->Quantidade(), 1);
}

// Opens declaration kB through the root only; each repository write on it must then fail with a
// message that names the operation and the Brazil or abroad list, because that list was never
// retrieved. Null items are passed because none of these calls is expected to get past that check.
TEST(RepositoriosListasARXML, OperacoesSemOCacheDaDeclaracao)
{
    LojaRural loja;
    const IdDeclaracaoPtr b = Chave(LojaRural::kB);
    loja.raiz->Recuperar(b);
    const struct {
        std::function<void()> operacao;
        const char* mensagem;
    } casos[] = {
        {[&] { loja.imoveis->Excluir(b, nullptr, false); },
         "Repositório XML - Excluir Identificação de Imóvel Rural Brasil antes de Recuperar Identificação de Imóvel Rural Brasil"},
        {[&] { loja.imoveis->Atualizar(b, nullptr, true); },
         "Repositório XML - Atualizar Identificação de Imóvel Rural Exterior antes de Recuperar Identificação de Imóvel Rural Exterior"},
        {[&] { loja.imoveis->Salvar(b, false); },
         "Repositório XML - Salvar Identificação de Imóvel Rural Brasil antes de Recuperar Identificação de Imóvel Rural Brasil"},
        {[&] { loja.bens->Excluir(b, nullptr, false); },
         "Repositório XML - Excluir Bens Rurais Brasil antes de Recuperar Bens Rurais Brasil"},
        {[&] { loja.bens->Salvar(b, true); }, "Repositório XML - Salvar Bens Rurais Exterior antes de Recuperar Bens Rurais Exterior"},
        {[&] { loja.dividas->Atualizar(b, nullptr, false); },
         "Repositório XML - Atualizar Dividas Rurais Brasil antes de Recuperar Dividas Rurais Brasil"},
        {[&] { loja.dividas->Excluir(b, nullptr, true); },
         "Repositório XML - Excluir Dividas Rurais Exterior antes de Recuperar Dividas Rurais Exterior"},
        {[&] { loja.dividas->Salvar(b, true); },
         "Repositório XML - Salvar Dividas Rurais Exterior antes de Recuperar Dividas Rurais Exterior"},
        {[&] { loja.paises->Excluir(b, nullptr); },
         "Repositório XML - Excluir Receitas e Despesas Rurais Exterior antes de Recuperar Receitas e Despesas Rurais Exterior"},
        {[&] { loja.paises->Salvar(b); },
         "Repositório XML - Salvar Receitas e Despesas Rurais Exterior antes de Recuperar Receitas e Despesas Rurais Exterior"},
    };
    for (const auto& caso : casos) EXPECT_EQ(Mensagem(caso.operacao), caso.mensagem);

    // A key with no files: Recuperar fails with the fatal not-found message and leaves the abroad
    // property cache unset.
    const IdDeclaracaoPtr c = Chave("39053344705");
    EXPECT_EQ(Mensagem([&] { loja.imoveis->Recuperar(c, true, Ordem::Documento); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    EXPECT_EQ(loja.raiz->GetIdDeclaracaoCache(TipoCache::IdentificacaoExteriorAR), nullptr);
}

// Caps writes at the size of the last good file and adds a debt whose 300-character text makes the
// next file larger, so Salvar fails. The failed save must leave the file byte for byte as before
// and the side still marked modified; Reabrir then writes the pending debt, and two debts read
// back.
TEST(RepositoriosListasARXML, GravacaoQueFalhaMantemOArquivoEAMarca)
{
    LojaRural loja;
    loja.dividas->Incluir(loja.a, NovaDivida("BANCO", 1, 0, 0), true);
    loja.dividas->Salvar(loja.a, true);
    const std::string antes = loja.pasta.Ler(Arquivo("DEC", LojaRural::kA));
    loja.dividas->Incluir(loja.a, NovaDivida(std::string(300, 'X'), 1, 0, 0), true);
    {
        // The limit lives only in this block, so the write during Reabrir is not capped.
        LimiteGravacao limite(antes.size());
        EXPECT_EQ(Mensagem([&] { loja.dividas->Salvar(loja.a, true); }), "Repositório XML - Erro salvando o arquivo de Declaração!");
    }
    EXPECT_TRUE(loja.dividas->Modificado(true));
    EXPECT_EQ(loja.pasta.Ler(Arquivo("DEC", LojaRural::kA)), antes);
    loja.Reabrir();
    EXPECT_EQ(loja.dividas->Recuperar(loja.a, true, Ordem::Documento)->Quantidade(), 2);
}
