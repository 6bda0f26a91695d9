// The payment slips: the quota slip, the slip standing in for the bar-code library, both read
// back from their PDFs.

#include <gtest/gtest.h>

#include <string>

#include "print/darf/DarfAdaptor.h"
#include "print/darf/ImpressaoDarf.h"
#include "print/darf/SecoesDarf.h"
#include "print/darf/TfrImpressaoDarfRB.h"
#include "tests/print/DeclaracaoComSaldo.h"
#include "tests/print/LeitorPdf.h"
#include "tests/print/SemImpressora.h"

namespace {

// The CPF is given as eleven digits and is expected back on the slips formatted as
// "111.444.777-35".
const std::string kCpf = "11144477735";

// gtest's Test is constructed before DeclaracaoComSaldo and both before the members, so `pdf` can
// take its path from the base's `saida`. The base also supplies `fachada` and Criar.
class Darf : public ::testing::Test, public DeclaracaoComSaldo {
protected:
    // A fresh report is built for each call. Exactly one page is expected, because both copies of
    // the slip share that page, which is why the counts below are 2.
    std::string ImprimirQuota(const IdDeclaracaoPtr& id, int quota, bool unica)
    {
        TfrImpressaoDarfRB relatorio(fachada);
        relatorio.SetDestino({pdf});
        relatorio.ConfigurarPapel(true);
        relatorio.Imprimir(quota, unica, id);
        EXPECT_EQ(relatorio.PaginasImpressas(), 1);
        return LeitorPdf::Texto(pdf);
    }

    std::string pdf = saida.Arquivo("darf.pdf");
};

}  // namespace

TEST_F(Darf, QuotaComValorDoResumoEmDuasViasPorPagina)
{
    // A balance of 1000 split into 3 quotas gives 1000 / 3 = 333,33 per quota, printed once on
    // each copy.
    const IdDeclaracaoPtr id = Criar(kCpf, "JOSE DA SILVA", 1000, 3);
    ASSERT_DOUBLE_EQ(fachada->RecuperarDeclaracao(id)->CalcularSaldoImposto(), 1000);

    struct Caso {
        int quota;
        const char* texto;
        const char* vencimento;
    };
    // Quota 2 falls due on 31/05/2005 and quota 3 on 30/06/2005. Each value shows twice, once per
    // copy.
    for (const Caso& c : {Caso{2, "2ª quota do KIRU 2005", "31/05/2005"}, Caso{3, "3ª quota do KIRU 2005", "30/06/2005"}}) {
        SCOPED_TRACE(c.quota);
        const std::string texto = ImprimirQuota(id, c.quota, false);
        EXPECT_EQ(LeitorPdf::Contar(texto, "333,33"), 2);
        EXPECT_EQ(LeitorPdf::Contar(texto, c.texto), 2);
        EXPECT_EQ(LeitorPdf::Contar(texto, c.vencimento), 2);
        EXPECT_EQ(LeitorPdf::Contar(texto, "111.444.777-35"), 2);
        // The phone is the area code "61" and number "32221234" that Criar stores in the
        // taxpayer's address, joined by a space.
        EXPECT_EQ(LeitorPdf::Contar(texto, "61 32221234"), 2);
        EXPECT_EQ(LeitorPdf::ValorApos(texto, "CÓDIGO DA RECEITA"), "0211");
        EXPECT_EQ(LeitorPdf::ValorApos(texto, "PERÍODO DE APURAÇÃO"), "31/12/2004");
        // Reference, fine, interest and total stay empty.
        for (const char* rotulo : {"NÚMERO DE REFERÊNCIA", "VALOR DA MULTA", "VALOR TOTAL", "ENCARGOS DL - 1.025/69"})
            EXPECT_EQ(LeitorPdf::ValorApos(texto, rotulo), "") << rotulo;
        // The title joins the formatted CPF, the quota number with "ª" and the exercise, e.g.
        // "111.444.777-35-Darf-2ª quota-KIRU 2005".
        EXPECT_EQ(LeitorPdf::Info(pdf, "Title"), "111.444.777-35-Darf-" + std::to_string(c.quota) + "ª quota-KIRU 2005");
        // Slips print on A4 whatever the paper chosen.
        EXPECT_NE(LeitorPdf::Info(pdf, "Page size").find("595"), std::string::npos);
    }
    // Printing changes nothing in the declaration.
    EXPECT_EQ(fachada->RecuperarDeclaracao(id)->GetNumeroQuotas(), 3);
}

TEST_F(Darf, QuotaUnicaEQuotasAcimaDoMaximo)
{
    // 120,00 allows two quotas of at least 50,00: the slip of four chosen quotas is of two.
    const IdDeclaracaoPtr id = Criar(kCpf, "JOSE DA SILVA", 120, 4);
    // With 120,00 the slip is worked out for two quotas, 120 / 2 = 60,00, and that value is shown
    // once per copy.
    std::string texto = ImprimirQuota(id, 1, false);
    EXPECT_EQ(LeitorPdf::Contar(texto, "60,00"), 2);
    // With `unica` set, quota 1 prints as the single quota, due on 29/04/2005.
    texto = ImprimirQuota(id, 1, true);
    EXPECT_EQ(LeitorPdf::Contar(texto, "Quota única do KIRU 2005"), 2);
    EXPECT_EQ(LeitorPdf::Contar(texto, "29/04/2005"), 2);
    // Neither print changes the four quotas stored in the declaration.
    EXPECT_EQ(fachada->RecuperarDeclaracao(id)->GetNumeroQuotas(), 4);
}

TEST_F(Darf, NomeEmDuasLinhasDeQuarentaCaracteres)
{
    SecoesDarf::DadosDarf dados;
    // The name is 85 characters long: 40 A, 40 B and 5 C. The slip prints it as two lines of forty
    // and drops the last five.
    dados.nome = std::string(40, 'A') + std::string(40, 'B') + "CCCCC";
    // The slip is built straight from DadosDarf, with no declaration or facade, and printed to the
    // fixture's PDF.
    DocumentoRelatorio documento = SecoesDarf::Documento("nome");
    documento.secoes.push_back(SecoesDarf::Pagina(dados));
    SaidaRelatorio::Imprimir(documento, false, {pdf});
    const std::string texto = LeitorPdf::Texto(pdf);
    EXPECT_EQ(LeitorPdf::Contar(texto, std::string(40, 'A')), 2);
    EXPECT_EQ(LeitorPdf::Contar(texto, std::string(40, 'B')), 2);
    // Characters beyond the 80th are not printed.
    EXPECT_EQ(LeitorPdf::Contar(texto, "CCCCC"), 0);
}

TEST_F(Darf, CodigoDeBarrasComValorDeUmaQuotaComoPrincipalETotal)
{
    const IdDeclaracaoPtr id = Criar(kCpf, "JOSE DA SILVA", 1000, 3);
    EXPECT_TRUE(ImpressaoDarf::Imprimir(1, id, fachada, {pdf}));
    const std::string texto = LeitorPdf::Texto(pdf);
    // Four is two copies times two places, the principal and the total.
    EXPECT_EQ(LeitorPdf::Contar(texto, "333,33"), 4);  // principal and total, two copies
    EXPECT_EQ(LeitorPdf::ValorApos(texto, "VALOR DA MULTA"), "0,00");
    EXPECT_EQ(LeitorPdf::ValorApos(texto, "VALOR DOS JUROS E/OU"), "0,00");
    EXPECT_EQ(LeitorPdf::ValorApos(texto, "VALOR TOTAL"), "333,33");
    // Through the bar-code slip path, quota 1 falls due on 29/04/2005 like the single quota.
    EXPECT_EQ(LeitorPdf::Contar(texto, "KIRU 2005 - Quota 1"), 2);
    EXPECT_EQ(LeitorPdf::Contar(texto, "29/04/2005"), 2);
    EXPECT_EQ(fachada->RecuperarDeclaracao(id)->GetNumeroQuotas(), 3);
}

TEST_F(Darf, BibliotecaDoDarfDevolveZeroQuandoNaoImprime)
{
    // Imprimir returns zero when it prints nothing and non-zero when it does. A destination inside
    // a missing folder fails, and the fixture's PDF path succeeds.
    DarfAdaptor darf;
    darf.Set(DarfAdaptor::Cpf, "111.444.777-35");
    darf.SetDestino({saida.Arquivo("pasta-que-nao-existe/darf.pdf")});
    EXPECT_EQ(darf.Imprimir(), 0);
    darf.SetDestino({pdf});
    EXPECT_NE(darf.Imprimir(), 0);
    SemImpressora semImpressora;
    // An empty destination list with SemImpressora in scope also gives zero.
    darf.SetDestino({});
    EXPECT_EQ(darf.Imprimir(), 0);
}
