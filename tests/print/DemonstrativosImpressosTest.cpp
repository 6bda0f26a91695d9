/*
 * Tests the variable-income statement, the rural-activity statement and the declaration by
 * printing each one to a PDF and reading its text back. The fixture links the source tree's
 * TabelasBase folder into a fresh data folder, takes the facade from the factory and loads the
 * declaration keyed by kCpf. The destructor drops the facade and releases its instance, so each
 * test gets a new one. Each helper prints to the same pdf path, so a test that expects no output
 * checks that this file is absent. IncluirImovel fills either the domestic or the foreign side
 * with one property and one asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/declaracao/Declaracao.h"
#include "model/fachada/FachadaKIRU.h"
#include "print/declaracao/TfrImpressaoDeclaracao.h"
#include "print/rendavariavel/TfrImpressaoRendaVariavel.h"
#include "print/rural/TfrImpressaoAtividadeRural.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/print/ApoioImpressao.h"
#include "tests/print/LeitorPdf.h"

namespace {

// Printed in the PDFs as 111.444.777-35, which the title checks below expect.
const std::string kCpf = "11144477735";

// A declaration in a temporary data folder, with the program's tables, printed to PDF.
class DemonstrativosImpressos : public ::testing::Test {
protected:
    // The members are already built when this body runs, so pasta and id can be used here. The
    // tables are linked before the facade is obtained, and then the declaration is loaded.
    DemonstrativosImpressos()
    {
        // create_directory_symlink throws if the link cannot be made, for example if it already
        // exists, and that fails the test during setup.
        std::filesystem::create_directory_symlink(KIRU_SOURCE_DIR "/TabelasBase", pasta.Inicial() + "/TabelasBase");
        fachada = FabricaKIRU::ObterFachada();
        fachada->RecuperarDeclaracao(id);
    }
    ~DemonstrativosImpressos() override
    {
        // This test's reference is dropped before LiberarInstancia, so no pointer held here
        // outlives the released instance. The restart steps in the tests use the same order.
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    void ImprimirRendaVariavel()
    {
        // Here the destination holds only the PDF file path. The receipt dialogs instead pass an
        // empty first value and a folder.
        TfrImpressaoRendaVariavel relatorio(fachada);
        relatorio.SetDestino({pdf});
        relatorio.Imprimir(id);
    }

    void ImprimirRural(bool exterior)
    {
        TfrImpressaoAtividadeRural relatorio(fachada);
        relatorio.SetDestino({pdf});
        // exterior picks the foreign side (true) or the domestic side (false).
        // RuralSemImovelNaoImprimeNenhumLado prints both sides and expects no file from either.
        relatorio.Imprimir(id, exterior);
    }

    void IncluirImovel(bool exterior)
    {
        // Both sides get the same codes and property data. Only the asset's description differs,
        // which lets each test tell which side's asset was printed.
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->SetCodigo("1");
        imovel->SetNomeImovel("FAZENDA BOA VISTA");
        imovel->SetLocalizacaoImovel("ESTRADA DO CAMPO KM 12");
        imovel->SetArea(1234.5);
        imovel->SetParticipacao(50);
        // Ownership passes to the facade, and imovel is null after the move.
        fachada->IncluirIdentificacaoAR(id, std::move(imovel), exterior);
        auto bem = std::make_unique<BemAR>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao(exterior ? "TRATOR NA ALEMANHA" : "TRATOR NO BRASIL");
        // RuralExterior expects this code printed beside the foreign asset as "23 Alemanha".
        // RuralBrasil expects no country name at all.
        bem->SetPaisBem(23);
        bem->SetValorAnoAtual(1500.5);
        fachada->IncluirBemAR(id, std::move(bem), exterior);
    }

    PastaDados pasta;
    PastaTemporaria saida;
    // Members are initialized in declaration order, so saida is built before this line reads a
    // path from it. Moving pdf above saida would use an unbuilt folder.
    std::string pdf = saida.Arquivo("demonstrativo.pdf");
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf, "JOSE DA SILVA");
    std::shared_ptr<IFachadaKIRU> fachada;
};

}  // namespace

TEST_F(DemonstrativosImpressos, RendaVariavelSemMesPreenchidoNaoImprime)
{
    // No month has any value, so the statement writes no file.
    ImprimirRendaVariavel();
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Only December filled: all twelve months print, each month's block whole on one page.
TEST_F(DemonstrativosImpressos, RendaVariavelDozeMesesCadaUmNumaPagina)
{
    // Amounts must come out in Brazilian format: 5000 as "5.000,00" and 321.09 as "321,09".
    fachada->RecuperarRendaVariavel(id)->RecuperarPorMes(12)->GetGCComuns().SetMercVistaAcoes(5000);
    fachada->RecuperarRendaVariavel(id)->RecuperarPorMes(12)->SetImpostoPago(321.09);
    ImprimirRendaVariavel();
    EXPECT_EQ(LeitorPdf::Info(pdf, "Title"), "111.444.777-35-Renda Variável-KIRU2005");
    const std::vector<std::string> paginas = LeitorPdf::Paginas(pdf);
    const char* const meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                 "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    std::string tudo;
    for (const std::string& pagina : paginas) {
        // The report heading must appear on every page, not only on the first.
        EXPECT_NE(pagina.find("RESUMO DE APURAÇÃO DE GANHOS - RENDA VARIÁVEL"), std::string::npos);
        // Every block that starts on a page ends on it.
        EXPECT_EQ(LeitorPdf::Contar(pagina, "GANHOS LÍQUIDOS OU PERDAS - "), LeitorPdf::Contar(pagina, "Imposto pago"));
        tudo += pagina;
    }
    // Across all pages, each month's heading must occur exactly once, for example "GANHOS LÍQUIDOS
    // OU PERDAS - MARÇO/2004". The month name goes into the failure message.
    for (const char* mes : meses)
        EXPECT_EQ(LeitorPdf::Contar(tudo, "GANHOS LÍQUIDOS OU PERDAS - " + std::string(mes) + "/2004"), 1) << mes;
    EXPECT_NE(tudo.find("5.000,00"), std::string::npos);
    // The search starts from December's heading, so ValorApos reads the first "Imposto pago" after
    // it, which is December's own value.
    EXPECT_EQ(LeitorPdf::ValorApos(tudo.substr(tudo.find("DEZEMBRO/2004")), "Imposto pago"), "321,09");
}

TEST_F(DemonstrativosImpressos, RuralSemImovelNaoImprimeNenhumLado)
{
    // This is an asset with no property on either side. It is not enough for the domestic or the
    // foreign statement to print.
    auto bem = std::make_unique<BemAR>();
    bem->SetDiscriminacao("TRATOR");
    fachada->IncluirBemAR(id, std::move(bem), false);
    ImprimirRural(false);
    ImprimirRural(true);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Brazil: twelve months and the property's KLT column; the asset without country.
TEST_F(DemonstrativosImpressos, RuralBrasil)
{
    IncluirImovel(false);
    // This 1000 is the only revenue entered, so "Receita bruta total" must read 1.000,00.
    fachada->RecuperarReceitasDespesasAR(id)->Localizar(3)->SetReceitaBrutaMensal(1000);
    ImprimirRural(false);
    EXPECT_EQ(LeitorPdf::Info(pdf, "Title"), "111.444.777-35-Atividade Rural-KIRU2005");
    const std::string texto = LeitorPdf::Texto(pdf);
    size_t pos = texto.find("ATIVIDADE RURAL - BRASIL");
    for (const char* parte : {"DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO", "Nº na K.L.T.", "FAZENDA BOA VISTA",
                              "ESTRADA DO CAMPO KM 12", "RECEITAS E DESPESAS", "JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL",
                              "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO", "TOTAL",
                              "APURAÇÃO DO RESULTADO", "Receita bruta total", "Resultado I",
                              "RESULTADO NÃO-TRIBUTÁVEL", "MOVIMENTAÇÃO DO REBANHO", "Bovinos e bufalinos", "Suínos",
                              "Caprinos e ovinos", "Asininos, eqüinos e muares", "Outros", "BENS DA ATIVIDADE RURAL",
                              "TRATOR NO BRASIL", "DIVIDAS VINCULADAS À ATIVIDADE RURAL", "Sem informações"}) {
        // Each part is searched from where the previous one was found, so the loop checks the
        // order of the parts as well as their presence. ASSERT stops at the first missing part and
        // prints the whole text.
        const size_t achada = texto.find(parte, pos);
        ASSERT_NE(achada, std::string::npos) << parte << "\n" << texto;
        pos = achada;
    }
    EXPECT_EQ(LeitorPdf::ValorApos(texto, "Receita bruta total"), "1.000,00");
    // Only the domestic side was filled, so the foreign asset's country name must not appear.
    EXPECT_EQ(texto.find("Alemanha"), std::string::npos);
}

// Abroad: no KLT column, countries section without rows, the asset's country under it.
TEST_F(DemonstrativosImpressos, RuralExterior)
{
    IncluirImovel(true);
    ImprimirRural(true);
    const std::string texto = LeitorPdf::Texto(pdf);
    EXPECT_NE(texto.find("ATIVIDADE RURAL - EXTERIOR"), std::string::npos);
    EXPECT_EQ(texto.find("K.L.T."), std::string::npos);
    // This one has a capital I, unlike the domestic "Sem informações". find is case-sensitive, so
    // the two strings do not match each other.
    EXPECT_NE(texto.find("Sem Informações"), std::string::npos);
    EXPECT_NE(texto.find("Resultado I - US$"), std::string::npos);
    const size_t bem = texto.find("TRATOR NA ALEMANHA");
    ASSERT_NE(bem, std::string::npos);
    // Searching from the asset's own line ties the country to that asset.
    EXPECT_NE(texto.find("23 Alemanha", bem), std::string::npos) << texto;
}

// Printing the statements and the declaration changes neither the files nor the chosen number
// of quotas.
TEST_F(DemonstrativosImpressos, ImprimirNaoAlteraADeclaracao)
{
    IncluirImovel(false);
    IncluirImovel(true);
    // The setup fills both rural sides, one variable-income month, one PJ income and the quota
    // count, then saves each part. After that the data folder's files are the reference state.
    fachada->RecuperarRendaVariavel(id)->RecuperarPorMes(5)->GetGCComuns().SetMercVistaAcoes(90000);
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetRendimentoPJ(80000);
    fachada->IncluirRendimentoPJ(id, std::move(rendimento), false);
    fachada->RecuperarDeclaracao(id)->SetNumeroQuotas(9);
    fachada->SalvarRendaVariavel(id);
    fachada->SalvarIdentificacoesAR(id, false);
    fachada->SalvarIdentificacoesAR(id, true);
    fachada->SalvarBensAR(id, false);
    fachada->SalvarBensAR(id, true);
    fachada->SalvarRendimentosPJ(id, false);
    fachada->SalvarDeclaracao(id);
    // This is the snapshot of the data folder taken before anything is printed.
    const auto antes = ApoioImpressao::Arquivos(pasta.Dados());

    ImprimirRendaVariavel();
    ImprimirRural(false);
    ImprimirRural(true);
    TfrImpressaoDeclaracao declaracao(fachada);
    declaracao.SetDestino({pdf});
    declaracao.Imprimir(id);
    // The printed declaration shows 6 on the quotas line, while the next check confirms the stored
    // count is still 9.
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(LeitorPdf::Texto(pdf), "Número de Quotas", "6"));
    EXPECT_EQ(fachada->RecuperarDeclaracao(id)->GetNumeroQuotas(), 9);

    // The facade is released before the comparison, so the check also covers anything written to
    // the data folder when it goes.
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    EXPECT_EQ(ApoioImpressao::Arquivos(pasta.Dados()), antes);
}
