/*
 * Prints full and simplified declarations built through the facade in a temporary data folder,
 * then reads the PDF text back. The checks cover section order, totals and the summary against
 * figures worked by hand, and page headers and numbering over many pages with kept sections whole.
 * They also cover printing only the chosen parts, and that printing leaves the data files and the
 * stored quota count as they were. Criar fills and saves a declaration, Imprimir prints it to the
 * fixture's single PDF path, and EmOrdem checks that a list of texts appears in sequence.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/declaracao/Declaracao.h"
#include "model/fachada/FachadaKIRU.h"
#include "print/declaracao/TfrImpressaoDeclaracao.h"
#include "print/relatorio/TextosRelatorio.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/print/ApoioImpressao.h"
#include "tests/print/LeitorPdf.h"

namespace {

const std::string kCpf = "11144477735";

// Pads to three digits, e.g. 7 → "007" and 42 → "042". Every asset number used here, 0 to 59, then
// has the same length, so no number is the start of another.
std::string Numero(int i)
{
    std::string texto = std::to_string(i);
    return std::string(3 - texto.size(), '0') + texto;
}

// A declaration in a temporary data folder, filled through the facade and saved.
class DeclaracaoImpressa : public ::testing::Test {
protected:
    // Releases the facade instance after each test, so the next test obtains a new one over its
    // own data folder.
    ~DeclaracaoImpressa() override { FachadaKIRU::LiberarInstancia(); }

    // `completa` chooses the full or simplified model, and `bens` how many assets to add.
    // Everything is saved before returning, so printing reads stored data.
    IdDeclaracaoPtr Criar(bool completa, int bens)
    {
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf, "JOSE DA SILVA", completa);
        Declaracao* declaracao = fachada->RecuperarDeclaracao(id);
        // Quotas are stored as 0. The summary still prints 1 quota, and the stored value must
        // still be 0 after printing.
        declaracao->SetNumeroQuotas(0);
        // Two sources give 30000 + 12345,67 = 42345,67 of legal-entity income. Each withholds
        // 1000, so 2000 is withheld in all.
        for (const auto& [nome, rendimento] : {std::pair{"EMPRESA UM", 30000.0}, std::pair{"EMPRESA DOIS", 12345.67}}) {
            auto r = std::make_unique<RendPJ>();
            r->SetCGCCPF("33000167000101");
            r->SetNomeFontePagadora(nome);
            r->SetRendimentoPJ(rendimento);
            r->SetImpostoRetidoFonte(1000);
            fachada->IncluirRendimentoPJ(id, std::move(r), false);
        }
        // The individual income goes in December, month 12, so the table runs from "JAN" to "DEZ"
        // with a value in the last row.
        fachada->RecuperarRendimentosPF(id, false)->RecuperarPorMes(12)->SetRendPF(1500);
        auto dependente = std::make_unique<Dependente>();
        dependente->SetCodigo("21");
        dependente->SetNome("MARIA DA SILVA");
        fachada->IncluirDependente(id, std::move(dependente));
        // The key of the dependant just included, used below to link payments to that person.
        const int32_t chave = fachada->RecuperarDependentes(id, 0)->Primeiro()->GetChaveBeneficiario();
        // Only the first names a person that exists.
        for (const auto& [codigo, nome, chaveDependente] :
             {std::tuple{"03", "ESCOLA", chave}, std::tuple{"03", "COLEGIO", 999}, std::tuple{"12", "MEDICO", chave}}) {
            // The codes "03" and "12" are used here. COLEGIO's key 999 matches no dependant, so of
            // the two "03" payments only ESCOLA prints the dependant's name.
            auto pagamento = std::make_unique<Pagamento>(kCpf);
            pagamento->SetCodigo(codigo);
            pagamento->SetNome(nome);
            pagamento->SetValorPago(800);
            pagamento->SetChaveDependente(chaveDependente);
            fachada->IncluirPagamento(id, std::move(pagamento));
        }
        // Each description is long, so the assets take many lines. With 60 of them they run over
        // several pages.
        for (int i = 0; i < bens; ++i) {
            auto bem = std::make_unique<Bem>();
            bem->SetCodigo("11");
            bem->SetDiscriminacao("IMOVEL NUMERO " + Numero(i) + " NA RUA DAS FLORES, COM AREA DE DUZENTOS METROS "
                                  "QUADRADOS, ADQUIRIDO EM 1999 DE JOAO PEREIRA");
            bem->SetValorAnoAnterior(1000 + i);
            bem->SetValorAnoAtual(2000 + i);
            fachada->IncluirBem(id, std::move(bem));
        }
        // The saves come after all inclusions and in this order. Criar's caller then reads from
        // disk what printing will use.
        fachada->SalvarRendimentosPJ(id, false);
        fachada->SalvarRendimentosPF(id, false);
        fachada->SalvarDependentes(id);
        fachada->SalvarPagamentos(id);
        fachada->SalvarBens(id);
        fachada->SalvarDeclaracao(id);
        return id;
    }

    // With no parts given, every section prints, as the first test shows.
    std::string Imprimir(const IdDeclaracaoPtr& id, const SrVisible* partes = nullptr)
    {
        TfrImpressaoDeclaracao relatorio(fachada);
        relatorio.SetDestino({pdf});
        relatorio.Imprimir(id, partes);
        return LeitorPdf::Texto(pdf);
    }

    // Whether the texts come in this order.
    static void EmOrdem(const std::string& texto, const std::vector<std::string>& partes)
    {
        // Each search starts after the end of the previous match, so a text listed twice, like
        // "Sem informações", must appear twice in that order. ASSERT_NE leaves only this helper,
        // and the test goes on.
        size_t pos = 0;
        for (const std::string& parte : partes) {
            const size_t achada = texto.find(parte, pos);
            ASSERT_NE(achada, std::string::npos) << parte << "\n" << texto;
            pos = achada + parte.size();
        }
    }

    PastaDados pasta;
    PastaTemporaria saida;
    std::string pdf = saida.Arquivo("declaracao.pdf");
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
};

}  // namespace

// A full declaration prints its sections in order, with the no-information texts of the empty
// lists; its totals and summary are the model's; printing changes nothing on disk nor in the
// declaration.
TEST_F(DeclaracaoImpressa, CompletaSecoesTotaisEResumoDoModelo)
{
    IdDeclaracaoPtr id = Criar(true, 2);
    // A snapshot of every data file's bytes, compared after printing to show nothing on disk
    // changed.
    const std::map<std::string, std::string> antes = ApoioImpressao::Arquivos(pasta.Dados());

    const std::string texto = Imprimir(id);
    EXPECT_EQ(LeitorPdf::Info(pdf, "Title"), "111.444.777-35-Declaração-KIRU 2005");
    EmOrdem(texto, {"DECLARAÇÃO DE AJUSTE ANUAL", "IDENTIFICAÇÃO DO CONTRIBUINTE",
                    "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR", "EMPRESA UM", "EMPRESA DOIS",
                    "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES", "Sem Informações",
                    "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELO TITULAR", "JAN", "DEZ",
                    "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELOS DEPENDENTES",
                    "CPF dos dependentes", "RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS",
                    "RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA", "IMPOSTO PAGO", "DEPENDENTES",
                    "MARIA DA SILVA", "PAGAMENTOS E DOAÇÕES EFETUADOS", "ESCOLA", "Nome do dependente/alimentando: MARIA DA SILVA", "COLEGIO", "MEDICO",
                    "DECLARAÇÃO DE BENS E DIREITOS", "IMOVEL NUMERO 000", "BRASIL", "DÍVIDAS E ÔNUS REAIS",
                    "Sem informações", "INFORMAÇÕES DO CÔNJUGE", "Sem informações", "ESPÓLIO", "RESUMO"});

    // Only ESCOLA's payment names an existing dependant, so the dependant line appears once.
    EXPECT_EQ(LeitorPdf::Contar(texto, "Nome do dependente/alimentando:"), 1);
    // Worked out by hand: legal entities 30,000.00 + 12,345.67, individuals 1,500.00, taxable
    // 43,845.67; deductions: one dependant 1,272.00, education of two keys 2 × 800.00, medical
    // 800.00, 3,672.00; base 40,173.67, tax 40,173.67 × 0.275 − 5,076.90 = 5,970.85925, cut to
    // 5,970.85; withheld 2,000.00; 3,970.85 to pay in one quota.
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "TOTAL", "42.345,67"));
    // "TOTAL" matches every total line, so each of the three totals only has to follow one of
    // them.
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "TOTAL", "1.500,00"));
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "TOTAL", "43.845,67"));
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "Imposto devido", "5.970,85"));
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "SALDO DE IMPOSTO A PAGAR", "3.970,85"));
    // ValorNaLinha matches the value whole, so "1" would not match a printed "10".
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "Número de Quotas", "1"));
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "Valor da quota", "3.970,85"));

    // The summary showed 1 quota, yet the stored count is still the 0 that Criar set.
    EXPECT_EQ(fachada->RecuperarDeclaracao(id)->GetNumeroQuotas(), 0);
    // The facade is dropped and its instance released before the comparison. Anything written when
    // the facade is released is then included in what must equal the snapshot.
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    EXPECT_EQ(ApoioImpressao::Arquivos(pasta.Dados()), antes);
}

// A simplified declaration prints its own sections in its own order.
TEST_F(DeclaracaoImpressa, SimplificadaSecoesEmOrdem)
{
    IdDeclaracaoPtr id = Criar(false, 1);
    const std::string texto = Imprimir(id);
    EmOrdem(texto, {"DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA", "IDENTIFICAÇÃO DO CONTRIBUINTE",
                    "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR", "EMPRESA UM",
                    "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES", "Sem Informações",
                    "DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR", "DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES",
                    "TRANSPORTES", "DEPENDENTES", "MARIA DA SILVA", "DECLARAÇÃO DE BENS E DIREITOS", "DÍVIDAS E ÔNUS REAIS",
                    "Sem informações", "INFORMAÇÕES DO CÔNJUGE", "ESPÓLIO", "RESUMO", "Desconto simplificado"});
    // These texts belong only to the full model, so none may appear in the simplified print.
    for (const char* ausente : {"PESSOAS FÍSICAS E DO EXTERIOR", "PAGAMENTOS E DOAÇÕES", "TOTAL DE DEDUÇÃO COM DEPENDENTES",
                                "Bolsa de Estudo"})
        EXPECT_EQ(texto.find(ausente), std::string::npos) << ausente;
}

// Sixty assets run over several pages: the header on each, "Página n de m" with the real page
// count, every asset once, and the kept sections never split.
TEST_F(DeclaracaoImpressa, SessentaBensEmVariasPaginas)
{
    // Sixty assets with long descriptions push the print well past two pages.
    IdDeclaracaoPtr id = Criar(true, 60);
    Imprimir(id);
    const std::vector<std::string> paginas = LeitorPdf::Paginas(pdf);
    const int total = static_cast<int>(paginas.size());
    ASSERT_GT(total, 2);
    // The page count in the PDF's own info must equal the pages read. "de m" below then has to use
    // that real total.
    EXPECT_EQ(LeitorPdf::Info(pdf, "Pages"), std::to_string(total));
    std::string tudo;
    for (int p = 0; p < total; ++p) {
        EXPECT_EQ(LeitorPdf::Contar(paginas[p], "IMPOSTO DE RENDA - PESSOA FÍSICA"), 1) << p;
        // Page numbering counts from 1, so page index 0 must read "Página 1 de m", and so on.
        EXPECT_EQ(LeitorPdf::Contar(paginas[p], "Página " + std::to_string(p + 1) + " de " + std::to_string(total)), 1);
        tudo += paginas[p];
    }
    // Each three-digit number with its trailing space must appear exactly once across all pages.
    // An asset lost or repeated at a page break fails.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(LeitorPdf::Contar(tudo, "IMOVEL NUMERO " + Numero(i) + " "), 1) << i;

    // Kept sections: first and last line on the same page.
    const std::vector<std::pair<std::string, std::string>> mantidas = {
        {"RESUMO", "Imposto pago sobre Renda Variável"},
        {"RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELO TITULAR", "CARNÊ-LEÃO"},
        {"RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS", "Rendimentos isentos e não-tributáveis dos dependentes"},
        {"INFORMAÇÕES DO CÔNJUGE", "Sem informações"},
    };
    for (const auto& [inicio, fim] : mantidas) {
        // Keeps the last page where the section starts, so a heading repeated earlier does not
        // hide a split on the later page.
        int achada = -1;
        for (int p = 0; p < total; ++p)
            if (paginas[p].find(inicio) != std::string::npos) achada = p;
        ASSERT_GE(achada, 0) << inicio;
        // The last line is searched for from the heading onward on that same page. Finding it
        // shows the section was not broken across pages.
        EXPECT_NE(paginas[achada].find(fim, paginas[achada].find(inicio)), std::string::npos) << inicio;
    }
}

// Parts: only the ticked ones print.
TEST_F(DeclaracaoImpressa, SomenteAsPartesMarcadas)
{
    IdDeclaracaoPtr id = Criar(true, 1);
    // Todas(false) clears every part and Bens(true) ticks only the assets. The page header still
    // prints, and the other sections must be absent.
    SrVisible partes;
    partes.Todas(false);
    partes.Bens(true);
    const std::string texto = Imprimir(id, &partes);
    EXPECT_NE(texto.find("DECLARAÇÃO DE BENS E DIREITOS"), std::string::npos);
    EXPECT_NE(texto.find("IMPOSTO DE RENDA - PESSOA FÍSICA"), std::string::npos);
    for (const char* ausente : {"IDENTIFICAÇÃO DO CONTRIBUINTE", "DEPENDENTES", "RESUMO", "ESPÓLIO", "DÍVIDAS"})
        EXPECT_EQ(texto.find(ausente), std::string::npos) << ausente;
}
