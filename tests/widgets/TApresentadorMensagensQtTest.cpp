/*
 * Tests the Qt message presenter by installing it into TMsgErro and answering each box it opens.
 * The TMsgErro calls block in the box's modal loop, so each test calls QuandoAbrir first and lets
 * its timers fire inside that loop. When the box shows, Agir fills vista with the box's title,
 * text, icon, buttons, widths and stay-on-top flag, then runs the test's action, which closes the
 * box. The test then checks vista and the returned code. SetUp and TearDown swap presenters so the
 * one in place before the test comes back afterwards.
 */
#include <gtest/gtest.h>

#include "model/erros/TMsgErro.h"
#include "widgets/TApresentadorMensagensQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Snapshot of the shown box, taken before the action closes it. botoes, larguras and
// largurasNaturais hold one entry per button, in the order buttons() gives.
struct CaixaVista {
    QString titulo, texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes;
    QList<int> larguras, largurasNaturais;
    bool noTopo = false;
};

// Installs the Qt presenter for one test and acts on the box once it is shown.
class TApresentadorTest : public ::testing::Test {
protected:
    // Keeps the presenter DefinirApresentador hands back so TearDown can reinstall it.
    void SetUp() override { anterior_ = TMsgErro::DefinirApresentador(std::make_shared<TApresentadorMensagensQt>()); }
    void TearDown() override { TMsgErro::DefinirApresentador(anterior_); }

    // When the box shows, records it and then runs acao on it. Acts only after the box's
    // own start-up work (queued when it showed) has run.
    void QuandoAbrir(std::function<void(QMessageBox*)> acao)
    {
        // Polls every 20 ms and reschedules itself until the active modal widget is a visible
        // QMessageBox.
        QTimer::singleShot(20, [this, acao] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caixa || !caixa->isVisible()) {
                QuandoAbrir(acao);
                return;
            }
            // With caixa as the timer's context object, Qt drops this call if the box is destroyed
            // before it fires.
            QTimer::singleShot(0, caixa, [this, acao, caixa] { Agir(caixa, acao); });
        });
    }
    // Reads everything first, because the action (a key or click) ends the box's modal loop.
    void Agir(QMessageBox* caixa, const std::function<void(QMessageBox*)>& acao)
    {
        vista.titulo = caixa->windowTitle();
        vista.texto = caixa->text();
        vista.icone = caixa->icon();
        vista.noTopo = caixa->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        for (QAbstractButton* b : caixa->buttons()) {
            vista.botoes << b->text();
            // The minimum width is compared with the natural width in RotulosProprios.
            vista.larguras << b->minimumWidth();
            vista.largurasNaturais << b->sizeHint().width();
        }
        acao(caixa);
    }
    static void Tecla(QMessageBox* caixa, Qt::Key tecla)
    {
        // A key sent to the focused widget reaches the button holding the focus, so Return picks
        // that button; with no focus widget the box itself gets the key.
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : caixa;
        QTest::keyClick(alvo, tecla);
    }

    CaixaVista vista;

private:
    std::shared_ptr<IApresentadorMensagens> anterior_;
};

} // namespace

TEST_F(TApresentadorTest, ErroComTituloEBotaoEmPortugues)
{
    QuandoAbrir([](QMessageBox* c) { Tecla(c, Qt::Key_Return); });
    // The shown text gains a final period: "Valor negativo" becomes "Valor negativo.".
    TMsgErro::MostrarErro("Valor negativo");
    EXPECT_EQ(vista.titulo, "Erro");
    EXPECT_EQ(vista.texto, "Valor negativo.");
    EXPECT_EQ(vista.icone, QMessageBox::Critical);
    EXPECT_EQ(vista.botoes, QStringList{"Ok"});
    EXPECT_TRUE(vista.noTopo);
}

TEST_F(TApresentadorTest, TitulosDosTipos)
{
    struct Caso { std::function<void()> mostrar; const char* titulo; QMessageBox::Icon icone; };
    const Caso casos[] = {
        {[] { TMsgErro::MostrarAviso("a"); }, "Aviso", QMessageBox::Warning},
        {[] { TMsgErro::MostrarInformacao("a"); }, "Informação", QMessageBox::Information},
        {[] { TMsgErro::MostrarAtencao("a"); }, "Atenção", QMessageBox::Warning},
    };
    for (const Caso& c : casos) {
        // Cleared each round because Agir appends to the lists, which would otherwise hold buttons
        // from the previous boxes.
        vista = {};
        QuandoAbrir([](QMessageBox* cx) { Tecla(cx, Qt::Key_Escape); });
        c.mostrar();
        EXPECT_EQ(vista.titulo, c.titulo);
        EXPECT_EQ(vista.icone, c.icone);
    }
}

TEST_F(TApresentadorTest, ConfirmacaoSimNao)
{
    QuandoAbrir([](QMessageBox* c) { Tecla(c, Qt::Key_Return); });
    // Return on the box with the focus on Sim gives mrYes; the Escape below gives mrNo.
    EXPECT_EQ(TMsgErro::Confirmar("Deseja sair do programa?"), mrYes);
    EXPECT_EQ(vista.titulo, "Confirmação");
    EXPECT_EQ(vista.botoes, (QStringList{"&Sim", "&Não"}));
    EXPECT_EQ(vista.icone, QMessageBox::Question);

    QuandoAbrir([](QMessageBox* c) { Tecla(c, Qt::Key_Escape); });
    EXPECT_EQ(TMsgErro::Confirmar("Deseja sair do programa?"), mrNo);
}

TEST_F(TApresentadorTest, FocoNoProximoBotaoFazEnterEscolherNao)
{
    QuandoAbrir([](QMessageBox* c) { Tecla(c, Qt::Key_Return); });
    // Here Return gives mrNo, so with these arguments the focus starts on the second button and
    // not on Sim.
    EXPECT_EQ(TMsgErro::ExibirDialogo("Continuar?", "", TipoDialogo::Confirmacao,
                                      {BotaoDialogo::Sim, BotaoDialogo::Nao}, true, 0),
              mrNo);
}

TEST_F(TApresentadorTest, OkCancelar)
{
    QuandoAbrir([](QMessageBox* c) { Tecla(c, Qt::Key_Escape); });
    EXPECT_EQ(TMsgErro::ConfirmarOkCancelar("Gravar?"), mrCancel);
    EXPECT_EQ(vista.botoes, (QStringList{"Ok", "Cancelar"}));
    // Clicking the first button, Ok, gives mrOk.
    QuandoAbrir([](QMessageBox* c) { c->buttons().at(0)->click(); });
    EXPECT_EQ(TMsgErro::ConfirmarOkCancelar("Gravar?"), mrOk);
}

TEST_F(TApresentadorTest, RotulosProprios)
{
    QuandoAbrir([](QMessageBox* c) { c->buttons().at(0)->click(); });
    const int r = TMsgErro::ConfirmarComRotulos("Declaração transmitida", {}, "Recibo", false, 0,
                                                "&Imprimir Recibo", "&Fechar");
    EXPECT_EQ(r, mrYes);
    EXPECT_EQ(vista.titulo, "Recibo");
    ASSERT_EQ(vista.botoes, (QStringList{"&Imprimir Recibo", "&Fechar"}));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(vista.larguras[i], vista.largurasNaturais[i] + 18) << i;
    QuandoAbrir([](QMessageBox* c) { c->buttons().at(1)->click(); });
    EXPECT_EQ(TMsgErro::ConfirmarComRotulos("Declaração transmitida", {}, "Recibo", false, 0,
                                            "&Imprimir Recibo", "&Fechar"),
              mrCancel);
}

TEST_F(TApresentadorTest, CursorVoltaAoAnterior)
{
    // While the box shows, the cursor is the arrow; after it closes the wait cursor is back. The
    // final restore pops this override so later tests start without it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QuandoAbrir([](QMessageBox* c) {
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        Tecla(c, Qt::Key_Return);
    });
    TMsgErro::MostrarInformacao("Pronto");
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}
