// The print dialog driven by clicks: the list, the quota page, the parts page, the batch; the
// documents go to PDF files named after them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "print/dialogo/TfrImpressao.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/print/ApoioImpressao.h"
#include "tests/print/DeclaracaoComSaldo.h"
#include "tests/print/LeitorPdf.h"

namespace {

using Modo = TfrImpressao::Modo;

// The list of the list page: a plain multi-select list of the given keys.
class ListaTeste {
public:
    // Stores a factory the dialog calls with its panel. `chaves` is captured by reference, so the
    // keys in the fixture's vector when the factory runs are the ones listed. Tests fill `chaves`
    // before building the dialog.
    explicit ListaTeste(std::vector<IdDeclaracaoPtr>& chaves)
    {
        criar = [this, &chaves](QWidget* painel) {
            auto* lista = new QListWidget(painel);
            (new QVBoxLayout(painel))->addWidget(lista);
            // In MultiSelection a click toggles its row without clearing the others, so a batch is
            // chosen one row at a time, and clicking a row twice clears it.
            lista->setSelectionMode(QAbstractItemView::MultiSelection);
            // Row i shows the CPF of chaves[i]. The selection callback relies on this to map rows
            // back to keys.
            for (const IdDeclaracaoPtr& id : chaves) lista->addItem(QString::fromStdString(id->GetCPF()));
            // Kept so Selecionar and the keyboard test can reach the list. It stays null until the
            // dialog has run the factory.
            widget = lista;
            // The callback reads the selection each time it is called, not when the list is built.
            // It returns the keys of the selected rows, in row order.
            return TfrImpressao::ListaDeclaracoes{lista, [lista, &chaves] {
                std::vector<IdDeclaracaoPtr> escolhidas;
                for (int i = 0; i < lista->count(); ++i)
                    if (lista->item(i)->isSelected()) escolhidas.push_back(chaves[i]);
                return escolhidas;
            }};
        };
    }

    // Clicks the centre of the row's rectangle in the viewport, as a user would. Going through
    // mouse events, rather than setting the selection, also exercises the dialog's reaction to
    // clicks.
    void Selecionar(int linha)
    {
        QListWidgetItem* item = widget->item(linha);
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(item).center());
    }

    QListWidget* widget = nullptr;
    TfrImpressao::CriarLista criar;
};

// Criar, fachada and saida come from DeclaracaoComSaldo. saida is the folder the documents are
// written to, and the one Pdfs reads back.
class Impressao : public ::testing::Test, public DeclaracaoComSaldo {
protected:
    std::unique_ptr<TfrImpressao> Dialogo(Modo modo)
    {
        // The list factory is passed here, so the dialog has a list page built from this fixture's
        // keys.
        auto dialogo = std::make_unique<TfrImpressao>(nullptr, fachada, modo, lista.criar);
        // Points the output at saida's folder, which is where Pdfs looks for what was printed.
        dialogo->SetDestino({"", saida.Caminho()});
        // Shown because Clicar asserts that the button is visible before clicking it.
        dialogo->show();
        return dialogo;
    }

    // Clicks near the left edge: a check box takes clicks on its box and caption only.
    static void Clicar(QAbstractButton* botao)
    {
        // ASSERT in a void helper only returns from the helper. The calling test goes on, but it
        // is already marked failed.
        ASSERT_TRUE(botao);
        ASSERT_TRUE(botao->isVisible());
        QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
    }

    // The PDF files written, by name.
    std::vector<std::string> Pdfs() const
    {
        std::vector<std::string> nomes;
        // directory_iterator gives no particular order, so the names are sorted. This lets tests
        // compare against a sorted vector literal.
        for (const auto& entrada : std::filesystem::directory_iterator(saida.Caminho()))
            nomes.push_back(entrada.path().filename().string());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    // Declared before lista, which binds a reference to it in its initializer; members are built
    // in declaration order.
    std::vector<IdDeclaracaoPtr> chaves;
    ListaTeste lista{chaves};
    // Records the message boxes the dialog raises (Pedidos, Ultimo, Textos) and supplies the
    // answers given through Responder.
    ApresentadorGravador::Instalacao caixas;
};

}  // namespace

TEST_F(Impressao, QuotasEscolhidasComValorDoResumo)
{
    // A balance of 1000 in 3 quotas: each quota is 1000 / 3 = 333,33, which the PDF check below
    // counts.
    const IdDeclaracaoPtr id = Criar("11144477735", "JOSE DA SILVA", 1000, 3);
    auto dialogo = Dialogo(Modo::Darf);
    ASSERT_TRUE(dialogo->Escolher(id));
    EXPECT_EQ(dialogo->Paginas()->currentWidget(), dialogo->PaginaQuotas());
    EXPECT_EQ(dialogo->EditCpf()->text().toStdString(), "111.444.777-35");
    EXPECT_TRUE(dialogo->BtImprimir()->isVisible());
    EXPECT_FALSE(dialogo->BtOK()->isVisible());
    // Choosing the declaration raises exactly one box, the interest warning. rfind(text, 0) == 0
    // checks that its text starts with the given phrase.
    ASSERT_EQ(caixas->Pedidos().size(), 1u);
    EXPECT_EQ(caixas->Ultimo().Texto.rfind("O pagamento da primeira quota ou quota única", 0), 0u);
    // Only as many quota boxes are enabled as the declaration has quotas: boxes 1 to 3 here, and 4
    // to 6 disabled.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(dialogo->CaixaQuota(n)->isEnabled(), n <= 3) << n;

    // Nothing ticked: refused.
    Clicar(dialogo->BtImprimir());
    EXPECT_EQ(caixas->Ultimo().Texto, "Selecione o que deseja imprimir.");
    EXPECT_TRUE(Pdfs().empty());

    // "Todas as quotas" ticks the enabled ones only.
    Clicar(dialogo->CaixaTodasQuotas());
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(dialogo->CaixaQuota(n)->isChecked(), n <= 3) << n;
    // "Todas" ticked quotas 1 to 3. Clicking 1 and 3 unticks them, so only the 2ª quota is
    // printed, giving one file.
    Clicar(dialogo->CaixaQuota(1));
    Clicar(dialogo->CaixaQuota(3));
    Clicar(dialogo->BtImprimir());
    EXPECT_EQ(caixas->Ultimo().Texto, "Fim da impressão.");
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    ASSERT_EQ(Pdfs(), std::vector<std::string>{"111.444.777-35-Darf-2ª quota-KIRU 2005.pdf"});
    const std::string texto = LeitorPdf::Texto(saida.Arquivo(Pdfs()[0]));
    EXPECT_EQ(LeitorPdf::Contar(texto, "333,33"), 2);
    EXPECT_EQ(LeitorPdf::Contar(texto, "2ª quota do KIRU 2005"), 2);
    // Printing leaves the stored number of quotas unchanged.
    EXPECT_EQ(fachada->RecuperarDeclaracao(id)->GetNumeroQuotas(), 3);
}

TEST_F(Impressao, ValorMinimoDeDezReais)
{
    // The two sides of the R$10,00 minimum. Limpar empties the recorder, so that each pass checks
    // only its own boxes.
    for (const auto& [saldo, aceito] : {std::pair{9.99, false}, std::pair{10.0, true}}) {
        SCOPED_TRACE(saldo);
        caixas->Limpar();
        const IdDeclaracaoPtr id = Criar("11144477735", "JOSE DA SILVA", saldo, 1);
        auto dialogo = Dialogo(Modo::Darf);
        ASSERT_TRUE(dialogo->Escolher(id));
        Clicar(dialogo->CaixaQuota(1));
        Clicar(dialogo->BtImprimir());
        if (aceito) {
            EXPECT_EQ(caixas->Ultimo().Texto, "Fim da impressão.");
            EXPECT_EQ(Pdfs(), std::vector<std::string>{"111.444.777-35-Darf-1ª quota-KIRU 2005.pdf"});
            // With a single quota, the document's title reads "Quota única" instead of "1ª quota",
            // although the file name still says 1ª quota.
            EXPECT_EQ(LeitorPdf::Contar(LeitorPdf::Texto(saida.Arquivo(Pdfs()[0])), "Quota única do KIRU 2005"), 2);
        } else {
            EXPECT_EQ(caixas->Ultimo().Texto, "É vedado o recolhimento de tributos e contribuições administrados pela "
                                              "Secretaria da Fiscora cujo valor total seja inferior a R$10,00.");
            EXPECT_TRUE(Pdfs().empty());
            // A refused amount leaves the dialog on the quota page, so the user can choose again.
            EXPECT_EQ(dialogo->Paginas()->currentWidget(), dialogo->PaginaQuotas());
        }
    }
}

TEST_F(Impressao, SemImpostoAPagarNaoHaDarf)
{
    // A zero balance means there is nothing to pay. Escolher returns false in both Darf modes,
    // shows the box and hides the dialog.
    const IdDeclaracaoPtr id = Criar("11144477735", "JOSE DA SILVA", 0, 2);
    for (Modo modo : {Modo::Darf, Modo::DarfCodigoBarras}) {
        auto dialogo = Dialogo(modo);
        EXPECT_FALSE(dialogo->Escolher(id));
        EXPECT_EQ(caixas->Ultimo().Texto, "Não existe Darf a ser impresso.");
        EXPECT_FALSE(dialogo->isVisible());
    }
    EXPECT_EQ(fachada->RecuperarDeclaracao(id)->GetNumeroQuotas(), 2);
}

TEST_F(Impressao, CodigoDeBarrasSoPrimeiraQuota)
{
    const IdDeclaracaoPtr id = Criar("11144477735", "JOSE DA SILVA", 1000, 6);
    auto dialogo = Dialogo(Modo::DarfCodigoBarras);
    ASSERT_TRUE(dialogo->Escolher(id));
    EXPECT_TRUE(caixas->Pedidos().empty());  // no interest warning
    // Bar-code mode enables only quota 1, even with 6 quotas. "Todas as quotas" therefore ticks
    // just that one, and one file results.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(dialogo->CaixaQuota(n)->isEnabled(), n == 1) << n;
    Clicar(dialogo->CaixaTodasQuotas());
    Clicar(dialogo->BtImprimir());
    EXPECT_EQ(caixas->Ultimo().Texto, "Fim da impressão.");
    ASSERT_EQ(Pdfs().size(), 1u);
    EXPECT_EQ(LeitorPdf::Contar(LeitorPdf::Texto(saida.Arquivo(Pdfs()[0])), "KIRU 2005 - Quota 1"), 2);
}

TEST_F(Impressao, LoteImprimeSoAsDevidasENomeiaAsAbaixoDoMinimo)
{
    // Three cases in one batch: 1000 in 2 quotas (printed), 0 (skipped with no box) and 9.99
    // (below the minimum).
    chaves = {Criar("11144477735", "JOSE DA SILVA", 1000, 2), Criar("22233344405", "SEM IMPOSTO", 0, 1),
              Criar("33344455560", "POUCO IMPOSTO", 9.99, 1)};
    auto dialogo = Dialogo(Modo::Darf);
    // OK with no row selected is refused with its own message.
    Clicar(dialogo->BtOK());
    EXPECT_EQ(caixas->Ultimo().Texto, "Selecione os contribuintes cujos dados deseja imprimir !");
    caixas->Limpar();
    for (int linha : {0, 1, 2}) lista.Selecionar(linha);
    Clicar(dialogo->BtOK());
    EXPECT_EQ(Pdfs(), (std::vector<std::string>{"111.444.777-35-Darf-1ª quota-KIRU 2005.pdf",
                                                "111.444.777-35-Darf-2ª quota-KIRU 2005.pdf"}));
    const std::vector<std::string> textos = caixas->Textos();
    // Three boxes in all: the interest warning for the first declaration, one box listing the
    // declarations below the minimum by formatted CPF, and the end notice. The zero-balance
    // declaration adds none.
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[0].rfind("O pagamento da primeira quota", 0), 0u);
    EXPECT_EQ(textos[1], "Não foram impressos os documentos de arrecadação das declarações com valor inferior a "
                         "R$ 10,00: 333.444.555-60.");
    EXPECT_EQ(textos[2], "Fim da impressão.");
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
}

// A printer that cannot start: the PDF offer and its folder are asked once for the whole batch.
TEST_F(Impressao, ImpressoraQueNaoIniciaPerguntaAPastaUmaVezPorLote)
{
    // Built before the dialog, so the printer that cannot start is in place for the whole batch.
    // No SetDestino is called here, so output goes to the printer path.
    ApoioImpressao::ImpressoraQueNaoInicia impressora(saida.Caminho());
    chaves = {Criar("11144477735", "JOSE DA SILVA", 1000, 2), Criar("22233344405", "MARIA", 500, 1)};
    auto dialogo = std::make_unique<TfrImpressao>(nullptr, fachada, Modo::Darf, lista.criar);
    dialogo->show();
    // Answers Yes to the PDF offer. escolhas == 1 then shows the folder was chosen once, although
    // two declarations and three documents were printed.
    caixas->Responder(mrYes);
    for (int linha : {0, 1}) lista.Selecionar(linha);
    Clicar(dialogo->BtOK());
    EXPECT_EQ(Pdfs(), (std::vector<std::string>{"111.444.777-35-Darf-1ª quota-KIRU 2005.pdf",
                                                "111.444.777-35-Darf-2ª quota-KIRU 2005.pdf",
                                                "222.333.444-05-Darf-1ª quota-KIRU 2005.pdf"}));
    EXPECT_EQ(impressora.escolhas, 1);
    const std::vector<std::string> textos = caixas->Textos();
    EXPECT_EQ(std::count(textos.begin(), textos.end(),
                         "Não foi possível iniciar a impressão. Deseja salvar os documentos em arquivos PDF?"),
              1);
}

TEST_F(Impressao, PartesDaDeclaracao)
{
    const IdDeclaracaoPtr id = Criar("11144477735", "JOSE DA SILVA", 1000, 1);
    chaves = {id};
    auto dialogo = Dialogo(Modo::Declaracao);
    lista.Selecionar(0);
    Clicar(dialogo->BtOK());
    // In Declaração mode, OK leads to the choice between the whole declaration and its parts.
    // "Partes" then opens the page of ticks.
    EXPECT_EQ(dialogo->Paginas()->currentWidget(), dialogo->PaginaTodaOuPartes());
    Clicar(dialogo->RbPartes());
    EXPECT_EQ(dialogo->Paginas()->currentWidget(), dialogo->PaginaPartes());
    EXPECT_TRUE(dialogo->GrupoCompleta()->isVisible());
    EXPECT_FALSE(dialogo->GrupoSimplificada()->isVisible());

    Clicar(dialogo->BtImprimir());
    EXPECT_EQ(caixas->Ultimo().Texto, "Selecione o que deseja imprimir.");

    // Only an empty statement ticked: nothing printed, and said so.
    Clicar(TfrImpressao::Caixa(dialogo->GrupoDemonstrativos(), "Renda variável"));
    Clicar(dialogo->BtImprimir());
    EXPECT_EQ(caixas->Ultimo().Texto, "O demonstrativo selecionado não possui informações.");
    EXPECT_TRUE(Pdfs().empty());
}

// The list has the keyboard when the dialog opens, and Enter there is "&OK".
TEST_F(Impressao, ListaRecebeOTecladoEEnterConfirma)
{
    chaves = {Criar("11144477735", "JOSE DA SILVA", 1000, 1)};
    auto dialogo = Dialogo(Modo::Declaracao);
    dialogo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
    ASSERT_EQ(QApplication::focusWidget(), lista.widget);
    // Down makes a row current, Space toggles its selection and Return acts as OK. Together they
    // confirm the list has the keyboard from the start.
    QTest::keyClick(lista.widget, Qt::Key_Down);
    QTest::keyClick(lista.widget, Qt::Key_Space);
    QTest::keyClick(lista.widget, Qt::Key_Return);
    EXPECT_EQ(dialogo->Paginas()->currentWidget(), dialogo->PaginaTodaOuPartes());
}

TEST_F(Impressao, PartesMarcadasSaoAsImpressas)
{
    const IdDeclaracaoPtr id = Criar("11144477735", "JOSE DA SILVA", 1000, 1);
    auto dialogo = Dialogo(Modo::Declaracao);
    ASSERT_TRUE(dialogo->Escolher(id));
    Clicar(dialogo->RbPartes());
    Clicar(TfrImpressao::Caixa(dialogo->GrupoCompleta(), "Marcar/desmarcar todos os quadros"));
    Clicar(TfrImpressao::Caixa(dialogo->GrupoCompleta(), "Informações do cônjuge"));
    // Letter paper: the PDF page width is 612 points, which the Page size check looks for.
    Clicar(dialogo->RbCarta());
    Clicar(dialogo->BtImprimir());
    EXPECT_EQ(caixas->Ultimo().Texto, "Fim da impressão.");
    ASSERT_EQ(Pdfs(), std::vector<std::string>{"111.444.777-35-Declaração-KIRU 2005.pdf"});
    const std::string pdf = saida.Arquivo(Pdfs()[0]);
    const std::string texto = LeitorPdf::Texto(pdf);
    EXPECT_NE(texto.find("DECLARAÇÃO DE BENS E DIREITOS"), std::string::npos);
    EXPECT_EQ(texto.find("INFORMAÇÕES DO CÔNJUGE"), std::string::npos);
    EXPECT_NE(texto.find("ESPÓLIO"), std::string::npos);
    EXPECT_EQ(texto.find("RESUMO"), std::string::npos);
    EXPECT_NE(LeitorPdf::Info(pdf, "Page size").find("612"), std::string::npos);  // letter
}

// A failure while printing is shown by the dialog, which stays open on the page it was on:
// a PDF folder that cannot be written, and a printer that cannot start with the PDF offer declined.
TEST_F(Impressao, FalhaAoImprimirEhMostradaEODialogoFica)
{
    const IdDeclaracaoPtr id = Criar("11144477735", "JOSE DA SILVA", 1000, 1);
    // impressora selects the printer that cannot start, with the PDF offer declined. Otherwise the
    // dialog writes into a folder that does not exist.
    struct Caso {
        bool impressora;
        std::string mensagem;
    };
    const Caso casos[] = {
        {false, "Não foi possível gravar o arquivo " + saida.Arquivo("naoexiste") + "/111.444.777-35-Declaração-KIRU 2005.pdf."},
        {true, "Não foi possível iniciar a impressão."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        // Declared before the dialog, so the dialog is destroyed first and the printer substitute
        // outlives it. The substitute is dropped at the end of each pass.
        std::optional<ApoioImpressao::ImpressoraQueNaoInicia> impressora;
        auto dialogo = std::make_unique<TfrImpressao>(nullptr, fachada, Modo::Declaracao);
        if (caso.impressora) {
            impressora.emplace(saida.Caminho());
            caixas->Responder(mrNo);
        } else {
            dialogo->SetDestino({"", saida.Arquivo("naoexiste")});
        }
        dialogo->show();
        ASSERT_TRUE(dialogo->Escolher(id));
        Clicar(dialogo->BtImprimir());
        EXPECT_EQ(caixas->Ultimo().Texto, caso.mensagem);
        EXPECT_TRUE(dialogo->isVisible());
        // After the failure the dialog stays on the page Escolher put it on, so the user can retry
        // without choosing again.
        EXPECT_EQ(dialogo->Paginas()->currentWidget(), dialogo->PaginaTodaOuPartes());
        EXPECT_TRUE(Pdfs().empty());
    }
}

// A PDF folder that cannot be written: after the error the next "Imprimir" asks for a folder
// again and prints there (with no printer, and with a printer that cannot start).
TEST_F(Impressao, PastaQueNaoPodeSerGravadaEPedidaDeNovo)
{
    const IdDeclaracaoPtr id = Criar("11144477735", "JOSE DA SILVA", 1000, 1);
    const std::string naoExiste = saida.Arquivo("naoexiste");
    // false: no printer at all. true: a printer that cannot start. Both end at the PDF offer and
    // the folder picker.
    for (const bool impressora : {false, true}) {
        SCOPED_TRACE(impressora ? "impressora que não inicia" : "sem impressora");
        std::optional<ApoioImpressao::ImpressoraQueNaoInicia> naoInicia;
        if (impressora)
            naoInicia.emplace(saida.Caminho());
        // SimularSemImpressora returns the previous setting, which is restored at the end of the
        // pass so other tests see the machine as it is.
        const bool semImpressora = SaidaRelatorio::SimularSemImpressora(!impressora);
        int escolhas = 0;
        // The first pick returns the missing folder, to force the write error. Later picks return
        // saida's folder, so escolhas == 2 proves the folder was asked for again.
        const auto anterior = DestinoImpressao::InstalarEscolhaPasta([&](QWidget*) {
            return QString::fromStdString(++escolhas == 1 ? naoExiste : saida.Caminho());
        });
        caixas->Limpar();
        auto dialogo = std::make_unique<TfrImpressao>(nullptr, fachada, Modo::Declaracao);
        dialogo->show();
        ASSERT_TRUE(dialogo->Escolher(id));
        // Yes to saving into PDF files, each time.
        caixas->Responder(mrYes);
        Clicar(dialogo->BtImprimir());
        EXPECT_EQ(caixas->Ultimo().Texto,
                  "Não foi possível gravar o arquivo " + naoExiste + "/111.444.777-35-Declaração-KIRU 2005.pdf.");
        EXPECT_TRUE(dialogo->isVisible());
        caixas->Responder(mrYes);
        Clicar(dialogo->BtImprimir());
        EXPECT_EQ(escolhas, 2);
        EXPECT_EQ(caixas->Ultimo().Texto, "Fim da impressão.");
        EXPECT_EQ(Pdfs(), std::vector<std::string>{"111.444.777-35-Declaração-KIRU 2005.pdf"});
        // The picker and the printer setting are process-wide, so both are put back before the
        // next pass.
        DestinoImpressao::InstalarEscolhaPasta(anterior);
        SaidaRelatorio::SimularSemImpressora(semImpressora);
        // Removes the printed file so that the next pass's Pdfs() comparison starts from an empty
        // folder. When nothing was printed, "x" names a file that is not there, and remove then
        // returns false without throwing.
        std::filesystem::remove(saida.Arquivo(Pdfs().empty() ? "x" : Pdfs()[0]));
    }
}
