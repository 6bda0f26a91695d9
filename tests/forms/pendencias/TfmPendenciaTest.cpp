/*
 * Tests the pending-items list: TPanelLink turns pendencies into heading and item lines with
 * counts, and the window is built by VerificarPendencias or ExibirPendencias and kept where
 * JanelaPendencias returns it. A click or key on an item line reaches the IMostraCampos passed to
 * ExibirPendencias; MostraGravador records those calls so the tests can check which pendency was
 * opened.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "forms/pendencias/IMostraCampos.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "model/declaracao/Declaracao.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

Pendencia Item(bool erro, const std::string& ficha, const std::string& mensagem)
{
    // Every pendency here has field "Campo" and item 0; only the sheet, error flag and message
    // vary.
    return Pendencia::CreateComMensagem(erro, ficha, "Campo", mensagem, 0);
}

class MostraGravador : public IMostraCampos {
public:
    void MostrarCampo(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override
    {
        // Stores the declaration id and the pendency of each call, in order.
        chamadas.emplace_back(id->IDDeclaracao(), pendencia);
    }
    std::vector<std::pair<std::string, Pendencia>> chamadas;
};

TEST(PanelLink, CabecalhoPorFichaContagensEAlturas)
{
    TPanelLink painel;
    // A heading is added each time the sheet differs from the previous item, so "Bens e Direitos"
    // is headed twice around "Dependentes". Messages gain a period, headings are not linked,
    // warnings get image 0 and errors image 1.
    painel.Preencher({Item(false, "Bens e Direitos", "Aviso um"), Item(false, "Bens e Direitos", "Aviso dois"),
                      Item(true, "Dependentes", "Erro um"), Item(false, "Bens e Direitos", "Aviso três")});
    std::vector<std::string> textos;
    std::vector<bool> ligadas;
    for (const auto& [texto, linha] : painel.Linhas()) {
        textos.push_back(texto.toStdString());
        ligadas.push_back(linha->Ligado());
    }
    EXPECT_EQ(textos, (std::vector<std::string>{"Bens e Direitos", "Aviso um.", "Aviso dois.", "Dependentes",
                                                "Erro um.", "Bens e Direitos", "Aviso três."}));
    EXPECT_EQ(ligadas, (std::vector<bool>{false, true, true, false, true, false, true}));
    EXPECT_EQ(painel.Erros(), 1);
    EXPECT_EQ(painel.Avisos(), 3);
    EXPECT_EQ(painel.Linhas()[1].second->Imagem(), 0);
    EXPECT_EQ(painel.Linhas()[4].second->Imagem(), 1);

    painel.Limpar();
    // Text of 110 characters fits one row of height 18, while 111 characters take two rows (36).
    // The first line sits at y 18 and the second directly under it at 36.
    painel.AdicionarLinha(QString(110, 'a'), 0, nullptr);
    painel.AdicionarLinha(QString(111, 'a'), 0, nullptr);
    EXPECT_EQ(painel.Linhas()[0].second->height(), 18);
    EXPECT_EQ(painel.Linhas()[1].second->height(), 36);
    EXPECT_EQ(painel.Linhas()[0].second->y(), 18);
    EXPECT_EQ(painel.Linhas()[1].second->y(), 36);
}

class Janela : public ::testing::Test {
protected:
    // Deletes the window the functions keep, so the next test does not find one left over.
    ~Janela() override { delete JanelaPendencias(); }
    BancadaFicha bancada;
    MostraGravador mostra;
};

// A new declaration: nine errors of the identification (birth date, occupation, nature, street
// type, street, state, postcode, municipality, the joint-declaration question) and the blank
// voter title as a warning.
TEST_F(Janela, ListaOQueODeclaracaoListaECliqueAbreOCampo)
{
    EXPECT_EQ(VerificarPendencias(bancada.fachada, bancada.id), 2);
    EXPECT_EQ(ExibirPendencias(bancada.fachada, bancada.id, &mostra, false), nullptr);
    TfmPendencia* janela = JanelaPendencias();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), "Verificação de Pendências");
    EXPECT_EQ(janela->Erros()->text(), "9");
    EXPECT_EQ(janela->Avisos()->text(), "1");
    // One heading for the identification sheet plus the ten items gives 11 lines.
    ASSERT_EQ(janela->PanelLink()->Linhas().size(), 11u);
    EXPECT_EQ(janela->PanelLink()->Linhas()[0].first, "Identificação do Contribuinte");
    EXPECT_EQ(janela->PanelLink()->Linhas()[1].first, "Data de nascimento em branco.");

    TLabelLink* linha = janela->PanelLink()->Linhas()[1].second;
    // Clicking an item line passes the full pendency, including its field and its message without
    // the added period.
    QTest::mouseClick(linha, Qt::LeftButton);
    ASSERT_EQ(mostra.chamadas.size(), 1u);
    EXPECT_EQ(mostra.chamadas[0].first, bancada.id->IDDeclaracao());
    EXPECT_EQ(mostra.chamadas[0].second.GetFicha(), "Identificação do Contribuinte");
    EXPECT_EQ(mostra.chamadas[0].second.GetCampo(), "Data de Nascimento");
    EXPECT_EQ(mostra.chamadas[0].second.GetMensagem(), "Data de nascimento em branco");

    QTest::mouseClick(janela->PanelLink()->Linhas()[0].second, Qt::LeftButton);
    EXPECT_EQ(mostra.chamadas.size(), 1u) << "a heading opens nothing";
}

TEST_F(Janela, CadaVerificacaoCriaJanelaNovaEFecharEsquece)
{
    VerificarPendencias(bancada.fachada, bancada.id);
    // QPointer turns null once the first window is deleted; the second check replaces it and
    // schedules the deletion, which sendPostedEvents then carries out.
    QPointer<TfmPendencia> primeira = JanelaPendencias();
    VerificarPendencias(bancada.fachada, bancada.id);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeira.isNull());
    ExibirPendencias(bancada.fachada, bancada.id, &mostra, false);

    // After forgetting, the kept window remains but is hidden, and its lines no longer reach the
    // recorder.
    EsquecerPendencias(bancada.id);
    TfmPendencia* janela = JanelaPendencias();
    EXPECT_FALSE(janela->isVisible());
    QTest::mouseClick(janela->PanelLink()->Linhas()[1].second, Qt::LeftButton);
    EXPECT_TRUE(mostra.chamadas.empty());
}

// From the keyboard: Tab reaches the list, whose first linked line becomes current; the arrows
// move among the linked lines (headings skipped), Home and End to the first and last; Enter and
// Space open the current line as a click does; leaving and coming back keeps the line.
TEST_F(Janela, TecladoPercorreEAbreAsLinhas)
{
    // Listed before the window is shown, the lines still span the list shown.
    VerificarPendencias(bancada.fachada, bancada.id);
    ExibirPendencias(bancada.fachada, bancada.id, &mostra, false);
    TfmPendencia* janela = JanelaPendencias();
    ASSERT_NE(janela, nullptr);
    // Lines listed before the window was shown must still stretch to the viewport width, checked
    // for every line.
    ASSERT_GT(janela->PanelLink()->viewport()->width(), 400);
    for (const auto& [texto, linha] : janela->PanelLink()->Linhas())
        EXPECT_EQ(linha->width(), janela->PanelLink()->viewport()->width()) << texto.toStdString();
    janela->MostrarLista({Item(false, "Bens e Direitos", "Aviso um"), Item(false, "Bens e Direitos", "Aviso dois"),
                          Item(true, "Dependentes", "Erro um")});
    QApplication::setActiveWindow(janela);
    TPanelLink* lista = janela->PanelLink();
    auto* ok = janela->findChild<QPushButton*>("btOK");
    ASSERT_NE(ok, nullptr);
    ok->setFocus(Qt::TabFocusReason);
    // Up to four Tabs from the OK button are allowed to reach the list.
    for (int vez = 0; vez < 4 && QApplication::focusWidget() != lista; ++vez)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lista);

    // Each key, then the message of the line Enter opens; the current line is the one drawn so.
    const struct {
        Qt::Key tecla;
        const char* aberta;
    } passos[] = {
        {Qt::Key_Return, "Aviso um"},   {Qt::Key_Down, "Aviso dois"}, {Qt::Key_Down, "Erro um"},
        {Qt::Key_Down, "Erro um"},      {Qt::Key_Up, "Aviso dois"},   {Qt::Key_Home, "Aviso um"},
        {Qt::Key_End, "Erro um"},       {Qt::Key_Up, "Aviso dois"},
    };
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.aberta);
        mostra.chamadas.clear();
        // For the first step the Return alone opens the line that became current when Tab entered
        // the list.
        if (passo.tecla != Qt::Key_Return)
            QTest::keyClick(lista, passo.tecla);
        QTest::keyClick(lista, Qt::Key_Return);
        ASSERT_EQ(mostra.chamadas.size(), 1u);
        EXPECT_EQ(mostra.chamadas[0].second.GetMensagem(), passo.aberta);
        // Exactly one line must be drawn current, and its text is the opened message plus a
        // period.
        int atuais = 0;
        for (const auto& [texto, linha] : lista->Linhas())
            if (linha->Atual()) {
                ++atuais;
                EXPECT_EQ(texto.toStdString(), std::string(passo.aberta) + ".");
            }
        EXPECT_EQ(atuais, 1);
    }

    mostra.chamadas.clear();
    QTest::keyClick(lista, Qt::Key_Space);
    ASSERT_EQ(mostra.chamadas.size(), 1u);
    EXPECT_EQ(mostra.chamadas[0].second.GetMensagem(), "Aviso dois");

    // Away by Tab: nothing drawn current; back by Shift+Tab: the same line.
    QTest::keyClick(lista, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), lista);
    // Once focus has left the list, no line is drawn current, though the current line is
    // remembered for the return.
    for (const auto& [texto, linha] : lista->Linhas()) EXPECT_FALSE(linha->Atual()) << texto.toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), lista);
    mostra.chamadas.clear();
    // Keypad Enter opens the remembered line as Return does.
    QTest::keyClick(lista, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(mostra.chamadas.size(), 1u);
    EXPECT_EQ(mostra.chamadas[0].second.GetMensagem(), "Aviso dois");
}

} // namespace
