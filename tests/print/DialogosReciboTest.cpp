// The receipt and fine-slip dialogs over a folder of recorded declarations: one delivered on
// time, one late, one never transmitted; lines chosen by clicks, documents printed to PDF.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "print/recibo/TfrImpressaoRecibo.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/print/ArquivosGravados.h"
#include "tests/print/DeclaracaoComSaldo.h"
#include "tests/print/LeitorPdf.h"

namespace fs = std::filesystem;

namespace {

// Bases are built before members, so saida from DeclaracaoComSaldo exists when gravadas and pdfs
// take their paths from it. The constructor writes the three declarations, so every test starts
// from the same folder.
class DialogosRecibo : public ::testing::Test, public DeclaracaoComSaldo {
protected:
    DialogosRecibo()
    {
        fs::create_directory(gravadas);
        fs::create_directory(pdfs);
        // Each case gives a CPF, a name, a fine filler (nullptr means no fine) and whether a
        // receipt file is written.
        const struct {
            const char* cpf;
            const char* nome;
            ArquivosGravados::PreencherMulta multa;
            bool recibo;
        } casos[] = {{"11144477735", "EM DIA", nullptr, true},
                     {"22233344405", "ATRASADO", ArquivosGravados::MultaDeUmMes, true},
                     {"33344455508", "SEM RECIBO", nullptr, false}};
        for (const auto& c : casos) {
            // Criar's 1000 with one quota becomes the "SALDO DO IMPOSTO A PAGAR" of 1.000,00 on
            // each receipt.
            const std::string dec = ArquivosGravados::GravarDeclaracao(fachada, Criar(c.cpf, c.nome, 1000, 1), gravadas);
            // The receipt gets the declaration's stem with a .REC extension. The third case gets
            // none, so it never appears in the receipt list.
            if (c.recibo)
                ArquivosGravados::GravarRecibo(fachada, dec, fs::path(dec).replace_extension(".REC").string(), c.multa);
        }
    }

    template <class Dialogo>
    std::unique_ptr<Dialogo> Abrir()
    {
        // The dialog is shown before Listar, which gives the list widget real geometry for the
        // visualItemRect calls in Escolher. PDFs go to the pdfs folder.
        auto dialogo = std::make_unique<Dialogo>(nullptr, fachada);
        dialogo->SetDestino({"", pdfs});
        dialogo->show();
        dialogo->Listar(gravadas);
        return dialogo;
    }

    static void Escolher(QListWidget* lista, int linha)
    {
        // The click goes to the centre of the row's rectangle in the viewport, the widget that
        // gets item mouse events. This runs the dialog's own click handling rather than setting
        // the row directly.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(linha)).center());
    }

    static std::vector<std::string> Linhas(QListWidget* lista)
    {
        std::vector<std::string> linhas;
        for (int i = 0; i < lista->count(); ++i) linhas.push_back(lista->item(i)->text().toStdString());
        return linhas;
    }

    std::vector<std::string> Pdfs() const
    {
        std::vector<std::string> nomes;
        for (const auto& entrada : fs::directory_iterator(pdfs)) nomes.push_back(entrada.path().filename().string());
        // The names are sorted because directory_iterator gives no fixed order, and the tests
        // compare whole vectors.
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    std::string gravadas = saida.Arquivo("GRAVADAS");
    std::string pdfs = saida.Arquivo("pdf");
    // Records the message boxes raised while the test runs, and can be given answers in advance.
    // Tests read Pedidos and Ultimo from it.
    ApresentadorGravador::Instalacao caixas;
};

}  // namespace

TEST_F(DialogosRecibo, ReciboDasDeclaracoesTransmitidas)
{
    auto dialogo = Abrir<TfrImpressaoRecibo>();
    EXPECT_EQ(dialogo->windowTitle().toStdString(), "Impressão do Recibo");
    // Each row shows the formatted CPF, an "O" column and the name. The declaration without a
    // receipt is left out.
    EXPECT_EQ(Linhas(dialogo->Lista()), (std::vector<std::string>{"111.444.777-35   O   EM DIA",
                                                                  "222.333.444-05   O   ATRASADO"}));
    // Nothing is selected yet, so printing stays disabled until a row is clicked.
    EXPECT_FALSE(dialogo->BtImprimir()->isEnabled());
    Escolher(dialogo->Lista(), 1);
    EXPECT_EQ(dialogo->LabelCPF()->text().toStdString(), "CPF: 222.333.444-05");
    EXPECT_EQ(dialogo->LabelRetifica()->text().toStdString(), "Original");
    EXPECT_TRUE(dialogo->BtImprimir()->isEnabled());
    Escolher(dialogo->Lista(), 0);
    // Row 1 was clicked and then row 0, and printing yields both receipts, so the clicks add to
    // the selection.
    QTest::mouseClick(dialogo->BtImprimir(), Qt::LeftButton);
    // An empty Pedidos means no message box was raised. On failure, the last box's text is shown.
    EXPECT_TRUE(caixas->Pedidos().empty()) << caixas->Ultimo().Texto;
    EXPECT_EQ(Pdfs(), (std::vector<std::string>{"111.444.777-35-Recibo-KIRU 2005.pdf",
                                                "222.333.444-05-Recibo-KIRU 2005.pdf"}));
    // Printing clears the selection.
    EXPECT_TRUE(dialogo->Lista()->selectedItems().isEmpty());
    // Each receipt is its own declaration's: CPF, name, balance; only the late one is notified.
    const struct {
        const char* cpf;
        const char* nome;
        bool notificada;
    } recibos[] = {{"111.444.777-35", "EM DIA", false}, {"222.333.444-05", "ATRASADO", true}};
    for (const auto& r : recibos) {
        SCOPED_TRACE(r.cpf);
        const std::string texto = LeitorPdf::Texto(pdfs + "/" + r.cpf + "-Recibo-KIRU 2005.pdf");
        EXPECT_EQ(LeitorPdf::ValorApos(texto, "CPF do declarante"), r.cpf);
        EXPECT_EQ(LeitorPdf::AposRotulo(texto, "Nome do declarante"), r.nome);
        EXPECT_EQ(LeitorPdf::ValorApos(texto, "SALDO DO IMPOSTO A PAGAR"), "1.000,00");
        EXPECT_NE(texto.find("Declaração recebida via Internet"), std::string::npos);
        // Only the late case got a fine filler, and only its receipt may carry the notification
        // block.
        EXPECT_EQ(texto.find("NOTIFICAÇÃO DE LANÇAMENTO") != std::string::npos, r.notificada);
    }
}

// The late one's receipt, signed with the declarant's NI, under the declaration's own name and
// then only under the first eight characters of it: the dialog prints the signature line and
// the notification's values only in the first case.
TEST_F(DialogosRecibo, ReciboSoComONomeCurtoSaiSemAssinaturaENotificacaoVazia)
{
    // The path repeats GravarDeclaracao's naming for the late case.
    const std::string dec = gravadas + "/22233344405-KIRU-2005-2004-ORIGI.DEC";
    const std::string completo = fs::path(dec).replace_extension(".REC").string();
    const std::string curto = gravadas + "/22233344.REC";
    // Rewrites the late receipt with a signing NI, replacing the one the constructor wrote. The
    // empty fifth value is the one the altered-receipt test fills with another hash.
    ArquivosGravados::GravarRecibo(fachada, dec, completo, ArquivosGravados::MultaDeUmMes, "", "22233344405");
    const std::string pdf = pdfs + "/222.333.444-05-Recibo-KIRU 2005.pdf";
    for (bool nomeCurto : {false, true}) {
        SCOPED_TRACE(nomeCurto);
        // The rename happens only on the second pass. The receipt then lives under the first eight
        // digits of the CPF, and the dialog must still list and print it.
        if (nomeCurto) fs::rename(completo, curto);
        // Removing the old PDF ensures that the text read below comes from this pass only.
        fs::remove(pdf);
        auto dialogo = Abrir<TfrImpressaoRecibo>();
        ASSERT_EQ(Linhas(dialogo->Lista()), (std::vector<std::string>{"111.444.777-35   O   EM DIA",
                                                                      "222.333.444-05   O   ATRASADO"}));
        Escolher(dialogo->Lista(), 1);
        QTest::mouseClick(dialogo->BtImprimir(), Qt::LeftButton);
        EXPECT_TRUE(caixas->Pedidos().empty()) << caixas->Ultimo().Texto;
        const std::string texto = LeitorPdf::Texto(pdf);
        EXPECT_NE(texto.find("Declaração recebida via Internet"), std::string::npos);
        // The notification headings print under both file names. The values checked next print
        // only under the full name.
        for (const char* rotulo : {"NOTIFICAÇÃO DE LANÇAMENTO", "CÓD. NOTIFICAÇÃO", "CRÉDITO TRIBUTÁRIO APURADO"})
            EXPECT_NE(texto.find(rotulo), std::string::npos) << rotulo;
        for (const char* valor : {"ASSINADA COM O CERTIFICADO DIGITAL DO NI 222.333.444-05", "123456789012-34",
                                  "a importância de R$165,74", "AUDITOR FISCAL DA FISCORA - MATRÍCULA Nº 1234567"})
            EXPECT_EQ(texto.find(valor) != std::string::npos, !nomeCurto) << valor;
    }
}

TEST_F(DialogosRecibo, DarfDeMultaSoDasAtrasadas)
{
    auto dialogo = Abrir<TfrImpressaoDarfMulta>();
    EXPECT_EQ(dialogo->windowTitle().toStdString(), "Impressão de Darf de Multa por Atraso na Entrega");
    EXPECT_EQ(Linhas(dialogo->Lista()), std::vector<std::string>{"222.333.444-05   O   ATRASADO"});
    Escolher(dialogo->Lista(), 0);
    QTest::mouseClick(dialogo->BtImprimir(), Qt::LeftButton);
    ASSERT_EQ(Pdfs(), std::vector<std::string>{"222.333.444-05-Darf Multa-KIRU 2005.pdf"});
    // The fine amount must appear exactly twice in the slip's text.
    EXPECT_EQ(LeitorPdf::Contar(LeitorPdf::Texto(pdfs + "/" + Pdfs()[0]), "165,74"), 2);
}

TEST_F(DialogosRecibo, ReciboAlteradoNaoImprimeEPastaSemReciboAvisa)
{
    // The late one's receipt signed over another hash.
    const std::string dec = gravadas + "/22233344405-KIRU-2005-2004-ORIGI.DEC";
    ArquivosGravados::GravarRecibo(fachada, dec, fs::path(dec).replace_extension(".REC").string(),
                                   ArquivosGravados::MultaDeUmMes, "0123456789");
    auto dialogo = Abrir<TfrImpressaoRecibo>();
    Escolher(dialogo->Lista(), 1);
    // rfind with position 0 returning 0 means the message starts with this text.
    EXPECT_EQ(caixas->Ultimo().Texto.rfind("As informações do recibo de entrega/darf de multa não correspondem", 0), 0u);
    // The altered row is not printable, so the print button stays off.
    EXPECT_FALSE(dialogo->BtImprimir()->isEnabled());

    // Only the receipt files are deleted, and the declarations stay. Relisting then shows an empty
    // list and a warning.
    for (const auto& entrada : fs::directory_iterator(gravadas))
        if (entrada.path().extension() == ".REC") fs::remove(entrada.path());
    dialogo->Listar(gravadas);
    EXPECT_EQ(dialogo->Lista()->count(), 0);
    EXPECT_EQ(caixas->Ultimo().Texto, "Não existe arquivo com recibo a ser impresso. Para obter o recibo é necessário "
                                      "transmitir a declaração via Internet.");
    // Neither step produced a PDF.
    EXPECT_TRUE(Pdfs().empty());
}
