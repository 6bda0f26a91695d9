#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/erros/TMsgErro.h"
#include <QPrinter>

#include <filesystem>

#include "print/relatorio/DestinoImpressao.h"
#include "print/relatorio/CamposEmBranco.h"
#include "print/relatorio/Montagem.h"
#include "print/relatorio/Papel.h"
#include "print/relatorio/SaidaRelatorio.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/print/ApoioImpressao.h"
#include "tests/print/LeitorPdf.h"

namespace {

std::string Numero(int i)
{
    std::string texto = std::to_string(i);
    return std::string(3 - texto.size(), '0') + texto;
}

// Sections of one-line units whose texts are the prefix and a number.
Secao Linhas(const std::string& prefixo, int quantidade, bool manter)
{
    Secao secao{{}, manter};
    for (int i = 0; i < quantidade; ++i)
        secao.unidades.push_back(Montagem::UmaUnidade({Montagem::Linha({Montagem::Texto(prefixo + Numero(i), 0)})}));
    return secao;
}

DocumentoRelatorio Documento()
{
    DocumentoRelatorio documento;
    documento.nome = "111.444.777-35-Declaração-KIRU 2005";
    documento.cabecalho = Montagem::Cabecalho("JOSE DA SILVA", "111.444.777-35", "DECLARAÇÃO DE AJUSTE ANUAL");
    return documento;
}

// The page on which each text is found; -1 when absent, -2 when found more than once.
int PaginaDe(const std::vector<std::string>& paginas, const std::string& texto)
{
    int achada = -1;
    for (size_t p = 0; p < paginas.size(); ++p) {
        const int n = LeitorPdf::Contar(paginas[p], texto);
        if (n > 1 || (n == 1 && achada >= 0)) return -2;
        if (n == 1) achada = static_cast<int>(p);
    }
    return achada;
}

}  // namespace

// Rows flow over pages; a kept section that does not fit starts on the next page; kept sections
// and units taller than a page flow instead of looping; every page has the header and its
// "Página n de m" with m the real page count.
TEST(Relatorio, FluxoSecoesMantidasCabecalhoERodape)
{
    PastaTemporaria pasta;
    DocumentoRelatorio documento = Documento();
    documento.secoes.push_back(Linhas("CORRIDA ", 95, false));
    documento.secoes.push_back(Linhas("MANTIDA ", 50, true));
    documento.secoes.push_back(Linhas("ALTA ", 300, true));
    Secao unidadeAlta{{Montagem::UmaUnidade({})}, true};
    for (int i = 0; i < 200; ++i)
        unidadeAlta.unidades[0].blocos.push_back(Montagem::Linha({Montagem::Texto("GRANDE " + Numero(i), 0)}));
    documento.secoes.push_back(unidadeAlta);

    const std::string arquivo = pasta.Arquivo("fluxo.pdf");
    const int paginas = SaidaRelatorio::Imprimir(documento, false, {arquivo});
    const std::vector<std::string> texto = LeitorPdf::Paginas(arquivo);
    ASSERT_EQ(static_cast<int>(texto.size()), paginas);
    ASSERT_EQ(LeitorPdf::Info(arquivo, "Pages"), std::to_string(paginas));
    ASSERT_GT(paginas, 5);

    for (int p = 0; p < paginas; ++p) {
        EXPECT_EQ(LeitorPdf::Contar(texto[p], "IMPOSTO DE RENDA - PESSOA FÍSICA"), 1) << p;
        EXPECT_EQ(LeitorPdf::Contar(texto[p], "JOSE DA SILVA"), 1) << p;
        EXPECT_EQ(LeitorPdf::Contar(texto[p], "Página " + std::to_string(p + 1) + " de " + std::to_string(paginas)), 1) << p;
    }
    for (int i = 0; i < 95; ++i) EXPECT_GE(PaginaDe(texto, "CORRIDA " + Numero(i)), 0) << i;
    for (int i = 0; i < 300; ++i) EXPECT_GE(PaginaDe(texto, "ALTA " + Numero(i)), 0) << i;
    for (int i = 0; i < 200; ++i) EXPECT_GE(PaginaDe(texto, "GRANDE " + Numero(i)), 0) << i;

    // The kept section did not fit after the running rows: it starts a page, whole.
    const int mantida = PaginaDe(texto, "MANTIDA 000");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(PaginaDe(texto, "MANTIDA " + Numero(i)), mantida) << i;
    EXPECT_EQ(PaginaDe(texto, "CORRIDA 094"), mantida - 1);
    // The tall ones flow over several pages.
    EXPECT_LT(PaginaDe(texto, "ALTA 000"), PaginaDe(texto, "ALTA 299"));
    EXPECT_LT(PaginaDe(texto, "GRANDE 000"), PaginaDe(texto, "GRANDE 199"));
}

// A4 or letter, and the document name as the PDF's title.
TEST(Relatorio, PapelETitulo)
{
    PastaTemporaria pasta;
    DocumentoRelatorio documento = Documento();
    documento.secoes.push_back(Linhas("LINHA ", 3, false));
    SaidaRelatorio::Imprimir(documento, false, {pasta.Arquivo("a4.pdf")});
    SaidaRelatorio::Imprimir(documento, true, {pasta.Arquivo("carta.pdf")});
    EXPECT_EQ(LeitorPdf::Info(pasta.Arquivo("a4.pdf"), "Page size"), "595 x 842 pts (A4)");
    EXPECT_EQ(LeitorPdf::Info(pasta.Arquivo("carta.pdf"), "Page size"), "612 x 792 pts (letter)");
    EXPECT_EQ(LeitorPdf::Info(pasta.Arquivo("a4.pdf"), "Title"), "111.444.777-35-Declaração-KIRU 2005");
}

// The printer's paper list: the last matching name wins; none matching, the standard size.
TEST(Relatorio, PapelPeloNome)
{
    const std::vector<std::string> nomes = {"A4", "Carta 8 ½ x 11 pol", "Envelope", "US Letter", "a4 extra"};
    EXPECT_EQ(Papel::Escolher(nomes, true), 3);
    EXPECT_EQ(Papel::Escolher(nomes, false), 4);
    EXPECT_EQ(Papel::Escolher({"Envelope", "B5"}, true), -1);
    EXPECT_EQ(Papel::Tamanho(true, {}).id(), QPageSize::Letter);
    EXPECT_EQ(Papel::Tamanho(false, {QPageSize(QPageSize::Letter), QPageSize(QPageSize::A4)}).id(), QPageSize::A4);
}

// Values that fail are left blank and named in one warning after printing.
TEST(Relatorio, CamposEmBrancoNumUnicoAviso)
{
    ApresentadorGravador::Instalacao caixas;
    CamposEmBranco campos;
    EXPECT_EQ(campos.Ler("Lucros", [] { return std::string("1,00"); }), "1,00");
    EXPECT_EQ(campos.Ler("Outros", []() -> std::string { throw std::runtime_error("falha"); }), "");
    EXPECT_EQ(campos.Ler("Imposto Complementar: ", []() -> std::string { throw std::runtime_error("falha"); }), "");
    campos.Avisar();
    ASSERT_EQ(caixas->Pedidos().size(), 1u);
    EXPECT_EQ(caixas->Ultimo().Texto,
              "Não foi possível preencher os seguintes campos do relatório: Outros, Imposto Complementar:");

    CamposEmBranco nenhum;
    nenhum.Avisar();
    EXPECT_EQ(caixas->Pedidos().size(), 1u);
}

// A printer that is there but cannot start: a PDF named after the document is offered; declined,
// the failure stands and nothing is written.
TEST(Relatorio, ImpressoraQueNaoIniciaOferecePdf)
{
    PastaTemporaria pasta;
    ApoioImpressao::ImpressoraQueNaoInicia impressora(pasta.Caminho());
    ApresentadorGravador::Instalacao caixas;
    DocumentoRelatorio documento = Documento();
    documento.secoes.push_back(Linhas("LINHA ", 3, false));

    caixas->Responder(mrNo);
    EXPECT_THROW(SaidaRelatorio::Imprimir(documento, false, {}), EImpressaoNaoIniciada);
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"Não foi possível iniciar a impressão. Deseja salvar os documentos "
                                                         "em arquivos PDF?"});
    EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));

    caixas->Responder(mrYes);
    EXPECT_EQ(SaidaRelatorio::Imprimir(documento, false, {}), 1);
    const std::string pdf = pasta.Arquivo("111.444.777-35-Declaração-KIRU 2005.pdf");
    EXPECT_EQ(LeitorPdf::Contar(LeitorPdf::Paginas(pdf).at(0), "LINHA 002"), 1);
}
