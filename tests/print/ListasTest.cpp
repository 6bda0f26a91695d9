// The pending-item and declaration-list reports read back from their PDFs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/relatorio/DestinoImpressao.h"
#include "print/listas/SecoesListas.h"
#include "print/listas/TfrImpressaoAbrir.h"
#include "print/listas/TfrImpressaoPendencias.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/print/DeclaracaoComSaldo.h"
#include "tests/print/LeitorPdf.h"
#include "tests/print/SemImpressora.h"

namespace {

// Adds only the output path. fachada, saida and Criar come from DeclaracaoComSaldo.
class Listas : public ::testing::Test, public DeclaracaoComSaldo {
protected:
    std::string pdf = saida.Arquivo("lista.pdf");
};

}  // namespace

TEST(NumeroRecibo, PontuadoOuComoEsta)
{
    const std::vector<std::pair<std::string, std::string>> casos{
        {"", ""}, {"1234567890", "12.34.56.78.90-91"}, {"123", "123"}, {"12AB", "12AB"}, {"123456789012", "12.34.56.78.90-12"}};
    for (const auto& [recibo, impresso] : casos) EXPECT_EQ(SecoesListas::NumeroRecibo(recibo), impresso) << recibo;
}

TEST_F(Listas, PendenciasComTitulosDeFichaETotais)
{
    // The pendency window's lines: a heading per sheet, then its errors (1) and warnings (0).
    const std::vector<TfrImpressaoPendencias::Linha> linhas{{-1, "Identificação do Contribuinte"},
                                                            {1, "Nome não preenchido."},
                                                            {0, "Título de eleitor não preenchido."},
                                                            {-1, "Bens e Direitos"},
                                                            {1, "Discriminação não preenchida."}};
    TfrImpressaoPendencias relatorio(fachada);
    relatorio.SetDestino({pdf});
    // 2 and 1 are the error and warning totals, and the footer prints them as given.
    relatorio.Imprimir(linhas, 2, 1, "111.444.777-35");

    const std::string texto = LeitorPdf::Texto(pdf);
    EXPECT_NE(texto.find("RELAÇÃO DAS PENDÊNCIAS DO KIRU 2005"), std::string::npos);
    EXPECT_EQ(LeitorPdf::AposRotulo(texto, "CPF :"), "111.444.777-35");
    // pdftotext keeps one of the two blanks of "ERRO  - ".
    EXPECT_EQ(LeitorPdf::AposRotulo(texto, "ERRO -"), "Nome não preenchido.");
    EXPECT_EQ(LeitorPdf::AposRotulo(texto, "AVISO -"), "Título de eleitor não preenchido.");
    // "ERRO" is counted twice, once per error line. "Total de Erros" does not match because find
    // is case-sensitive.
    EXPECT_EQ(LeitorPdf::Contar(texto, "ERRO"), 2);
    EXPECT_EQ(LeitorPdf::Info(pdf, "Title"), "111.444.777-35-Relação de Pendências-KIRU2005");
    // A sheet heading has no kind: its text starts where the items' texts start.
    const auto coluna = [&](const std::string& procura) {
        const size_t pos = texto.find(procura);
        // The column is the offset from the preceding newline. Equal offsets mean the heading and
        // the item text start in the same column.
        return pos - texto.rfind('\n', pos);
    };
    EXPECT_EQ(coluna("Bens e Direitos"), coluna("Discriminação não preenchida"));
    EXPECT_EQ(LeitorPdf::AposRotulo(texto, "Total de Erros:"), "2");
    EXPECT_EQ(LeitorPdf::AposRotulo(texto, "Total de Avisos:"), "1");
}

TEST_F(Listas, DeclaracoesNaOrdemDaLista)
{
    IdDeclaracaoPtr gravada = Criar("11144477735", "ZULMIRA SOUZA", 0, 1);
    // This one is marked recorded and given a receipt, which the list prints as 12.34.56.78.90-91.
    gravada->SetGerada(true);
    gravada->SetRecibo("1234567890");
    IdDeclaracaoPtr nova = Criar("22233344405", "ANTONIO LIMA", 0, 1);
    nova->SetCompleta(false);
    TfrImpressaoAbrir relatorio(fachada);
    relatorio.SetDestino({pdf});
    // The list is passed newer-first, and the report must keep that order rather than sort by
    // name.
    relatorio.ImprimirLista({nova, gravada});

    const std::vector<std::string> paginas = LeitorPdf::Paginas(pdf);
    ASSERT_EQ(paginas.size(), 1u);
    const std::string& texto = paginas[0];
    EXPECT_LT(texto.find("ANTONIO LIMA"), texto.find("ZULMIRA SOUZA"));
    // Simplified, never recorded, no receipt.
    const size_t inicio = texto.rfind('\n', texto.find("ANTONIO LIMA")) + 1;
    EXPECT_EQ(LeitorPdf::Contar(texto.substr(inicio, texto.find('\n', inicio) - inicio), "Não"), 3);
    EXPECT_NE(texto.find("12.34.56.78.90-91"), std::string::npos);
    EXPECT_EQ(LeitorPdf::Info(pdf, "Title"), "Lista de Declarações-KIRU 2005");
}

TEST_F(Listas, SemImpressoraOferecePdfEDesistirNaoImprime)
{
    SemImpressora semImpressora;
    ApresentadorGravador::Instalacao caixas;
    // Answers No to the offer to save as PDF.
    caixas->Responder(mrNo);
    DestinoRelatorio destino;
    // When the offer is declined, Preparar returns false and destino still points at a printer.
    EXPECT_FALSE(DestinoImpressao::Preparar(nullptr, destino));
    EXPECT_EQ(caixas->Ultimo().Texto, "Não há impressora instalada. Deseja salvar os documentos em arquivos PDF?");
    EXPECT_TRUE(destino.Impressora());
    // A PDF destination needs no question.
    caixas->Limpar();
    // With a PDF folder set, Preparar succeeds without asking, even though no printer is
    // installed.
    destino.pastaPdf = saida.Caminho();
    EXPECT_TRUE(DestinoImpressao::Preparar(nullptr, destino));
    EXPECT_TRUE(caixas->Pedidos().empty());
}
