// Leaving the program: the main window closed and "Sim" answered ends the event loop, whatever
// window of the program's own is left open, and no window stays on the screen.
#include <QAction>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "forms/pendencias/TfmPendencia.h"
#include "model/util/TIni.h"
#include "shell/TFMPrincipal.h"
#include "shell/TfmTutorial.h"
#include "tests/shell/principal/ShellTeste.h"
#include "widgets/TAjuda.h"
#include "widgets/TfrmCalculadora.h"

namespace {

const char* const kCpf = "11144477735";

class Saida : public ShellTeste::Fixture {
protected:
    Saida() { ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true); }

    // The main window with the declaration open and the keyboard on its sheet.
    static std::unique_ptr<TFMPrincipal> JanelaAberta()
    {
        auto janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        janela->show();
        janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
        QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        return janela;
    }

    // The program's run: the event loop, the main window closed from it as the title bar or
    // Alt+F4 does. The loop's result, or -1 when it did not end within five seconds.
    static int FecharNoLaco(TFMPrincipal& janela)
    {
        QTimer::singleShot(0, &janela, [&janela] { janela.close(); });
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        limite.start(5000);
        return QApplication::exec();
    }
};

using Abrir = std::function<QWidget*(TFMPrincipal&)>;

QWidget* Ajuda(TFMPrincipal&)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    return TAjuda::Janela();
}

QWidget* Tutorial(TFMPrincipal& janela)
{
    janela.Acao("acTutorial")->trigger();
    return TfmTutorial::Atual();
}

QWidget* Pendencias(TFMPrincipal& janela)
{
    janela.Acao("acVerificarPendencias")->trigger();
    return JanelaPendencias();
}

QWidget* Calculadora(TFMPrincipal& janela)
{
    janela.Acao("acCalculadora")->trigger();
    return TfrmCalculadora::Janela();
}

// The question whether sheets show their opening boxes, left unanswered.
QWidget* QuadroDeAbertura(TFMPrincipal& janela)
{
    janela.Acao("acMostrarQuadro")->trigger();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "fmMostraQuadroAberturaFicha" && w->isVisible())
            return w;
    return nullptr;
}

TEST_F(Saida, FecharAJanelaPrincipalEncerraComQualquerJanelaAberta)
{
    const std::pair<const char*, std::vector<Abrir>> casos[] = {
        {"ajuda", {Ajuda}},
        {"tutorial", {Tutorial}},
        {"lista de pendências", {Pendencias}},
        {"calculadora", {Calculadora}},
        {"quadro de abertura", {QuadroDeAbertura}},
        {"todas", {Pendencias, Tutorial, Calculadora, QuadroDeAbertura, Ajuda}},
    };
    // Sheets show their opening boxes: the question's "Não", the answer closing it gives, would
    // turn that off.
    TIni::Referencia ini;
    ASSERT_TRUE(ini->SetMostraTelasMensagens(true));
    for (const auto& [caso, abrir] : casos) {
        SCOPED_TRACE(caso);
        auto janela = JanelaAberta();
        std::vector<QPointer<QWidget>> abertas;
        for (const Abrir& a : abrir) {
            QWidget* aberta = a(*janela);
            ASSERT_NE(aberta, nullptr);
            ASSERT_TRUE(aberta->isVisible());
            abertas.emplace_back(aberta);
        }
        QApplication::setActiveWindow(janela.get());
        caixas->Limpar();
        caixas->Responder(mrYes);

        EXPECT_EQ(FecharNoLaco(*janela), 0) << "the program goes on running";
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"Deseja sair do programa?"});
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className() << " " << w->windowTitle().toStdString();
        // Leaving answers no question left open.
        EXPECT_TRUE(ini->GetMostraTelasMensagens());

        janela.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& aberta : abertas)
            EXPECT_TRUE(aberta.isNull()) << aberta->metaObject()->className() << " is left";
    }
}

// "Não" to the question keeps the program and every window open.
TEST_F(Saida, NaoAoSairMantemTudoAberto)
{
    auto janela = JanelaAberta();
    QPointer<QWidget> ajuda = Ajuda(*janela);
    QPointer<QWidget> pendencias = Pendencias(*janela);
    ASSERT_TRUE(ajuda && pendencias);
    QApplication::setActiveWindow(janela.get());
    caixas->Limpar();
    caixas->Responder(mrNo);
    EXPECT_FALSE(janela->close());
    for (QWidget* w : {static_cast<QWidget*>(janela.get()), ajuda.data(), pendencias.data()}) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
    }
    delete ajuda;
}

} // namespace
