// F1 through the real main window: on a field of every sheet of both models (both sides of the
// rural statement) and in every dialog, the help window shows the topic of the focused control's
// context (its own, else its parent's), the one the program names for that screen; the help
// window follows links and goes back and forward.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <map>
#include <set>

#include "exchange/ui/TfrImpostoRestituir.h"
#include "forms/comum/TFrameGenerico.h"
#include "forms/importacao/OfertasImportacao.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "model/declaracao/Declaracao.h"
#include "widgets/TAjuda.h"
#include "shell/TFMPrincipal.h"
#include "shell/TfmNovaDeclaracao.h"
#include "widgets/TfrmCalculadora.h"
#include "forms/pendencias/TfmPendencia.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

const char* const kCpf = "11144477735";

// The context of each sheet, by its title: complete model, simplified model (0: not in it or
// no context of its own).
const std::map<QString, std::pair<int, int>> kFichas = {
    {"Identificação do Contribuinte", {3001, 3001}},
    {"Rendimentos Tributáveis Recebidos de PJ pelo Titular", {3902, 10502}},
    {"Rendimentos Tributáveis Recebidos de PJ pelos Dependentes", {3901, 10504}},
    {"Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior", {4001, 4001}},
    {"Rendimentos Isentos e Não-Tributáveis", {5501, 5501}},
    {"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", {6001, 6001}},
    {"Imposto Pago", {4501, 0}},
    {"Demais Rendimentos e Imposto Pago do Titular", {0, 0}},
    {"Demais Rendimentos e Imposto Pago dos Dependentes", {0, 0}},
    {"Dependentes", {6501, 6500}},
    {"Pagamentos e Doações Efetuados", {7001, 7001}},
    {"Bens e Direitos", {7501, 7501}},
    {"Dívidas e Ônus Reais", {8001, 8001}},
    {"Informações do Cônjuge", {8501, 8501}},
    {"Espólio", {12001, 12001}},
    {"Rendimentos Tributáveis e Deduções", {7002, 0}},
    {"Cálculo do Imposto", {7004, 0}},
    {"Outras informações", {7005, 0}},
    {"Resumo da Declaração", {0, 9501}},
    {"Transportes", {0, 13501}},
    {"Dados e Identificação do Imóvel Explorado - Brasil", {17501, 17501}},
    {"Dados e Identificação do Imóvel Explorado - Exterior", {14001, 14001}},
    {"Receitas e Despesas - Brasil", {17503, 17503}},
    {"Receitas e Despesas - Exterior", {14002, 14002}},
    {"Bens da Atividade Rural - Brasil", {9506, 9506}},
    {"Bens da Atividade Rural - Exterior", {14005, 14005}},
    {"Dívidas Vinculadas à Atividade Rural - Brasil", {9507, 9507}},
    {"Dívidas Vinculadas à Atividade Rural - Exterior", {14007, 14007}},
    {"Movimentação do Rebanho - Brasil", {9505, 9505}},
    {"Movimentação do Rebanho - Exterior", {14004, 14004}},
    {"Apuração do Resultado - Brasil", {9504, 9504}},
    {"Apuração do Resultado - Exterior", {14103, 14103}},
    {"Ganhos de Capital - Bens Imóveis", {10501, 10501}},
    {"Ganhos de Capital - Bens Móveis", {10501, 10501}},
    {"Ganhos de Capital - Participações Societárias", {10501, 10501}},
    {"Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras", {10503, 10503}},
    {"Moeda Estrangeira - Espécie", {10503, 10503}},
    {"Demonstrativo de Renda Variável", {11001, 11001}},
};

bool TemTopico(int contexto)
{
    return QFile::exists(QStringLiteral(KIRU_SOURCE_DIR "/Ajuda/%1.html").arg(contexto));
}

class AjudaF1 : public ShellTeste::Fixture {
protected:
    AjudaF1()
    {
        std::filesystem::create_directory_symlink(KIRU_SOURCE_DIR "/Ajuda", pasta.Inicial() + "/Ajuda");
    }
    ~AjudaF1() override { delete TAjuda::Janela(); }

    std::unique_ptr<TFMPrincipal> Janela()
    {
        auto janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        janela->show();
        QApplication::setActiveWindow(janela.get());
        return janela;
    }

    // F1 pressed on the control that has the focus; the context of the topic shown. The help
    // window, which takes the focus, is then closed and the window of the control made active
    // again, as the user does before going on.
    struct Tecla {
        QPointer<QWidget> foco; // the control F1 was pressed on
        int doFoco = 0;         // its context (its own, else its parent's)
        int mostrado = -1;      // the context of the topic the help window shows
    };
    static Tecla F1()
    {
        QApplication::processEvents();
        Tecla t{QApplication::focusWidget()};
        if (!t.foco)
            return t;
        t.doFoco = TAjuda::ObterContextoAjuda(t.foco);
        QTest::keyClick(t.foco, Qt::Key_F1);
        t.mostrado = TAjuda::Janela() ? TAjuda::Janela()->Contexto() : -1;
        delete TAjuda::Janela();
        QWidget* janela = t.foco->window();
        janela->activateWindow();
        QApplication::setActiveWindow(janela);
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela, 5000));
        return t;
    }

    // The first control of `tela` that takes the focus by Tab, shown and enabled; a field
    // before a button.
    static QWidget* PrimeiroCampo(QWidget* tela)
    {
        QWidget* botao = nullptr;
        for (QWidget* w : tela->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(tela) || !w->isEnabled())
                continue;
            if (!qobject_cast<QPushButton*>(w))
                return w;
            if (!botao)
                botao = w;
        }
        return botao;
    }

    // Every context set on `tela` and its controls has its own topic.
    static void ConferirContextos(QWidget* tela, const QString& onde)
    {
        std::set<int> contextos = {tela->property("contextoAjuda").toInt()};
        for (QWidget* w : tela->findChildren<QWidget*>()) contextos.insert(w->property("contextoAjuda").toInt());
        contextos.erase(0);
        for (int c : contextos) EXPECT_TRUE(TemTopico(c)) << c << " set on " << onde.toStdString();
    }
};

TEST_F(AjudaF1, EmUmCampoDeCadaFichaDosDoisModelosMostraOTopicoDoCampoOuDaFicha)
{
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", completa);
        auto janela = Janela();
        janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
        TArvoreFichas* arvore = janela->Arvore();
        std::set<QString> vistas;
        for (QTreeWidgetItem* no : arvore->Nos()) {
            if (!arvore->FichaDoNo(no))
                continue;
            arvore->IrParaNo(no);
            QApplication::processEvents();
            TFrameGenerico* ficha = janela->FichaAtual();
            ASSERT_NE(ficha, nullptr);
            const QString titulo = ficha->GetTitulo();
            SCOPED_TRACE(titulo.toStdString());
            vistas.insert(titulo);
            const auto esperado = kFichas.find(titulo);
            if (esperado == kFichas.end()) {
                ADD_FAILURE() << "a sheet this test does not know";
                continue;
            }
            const int daFicha = completa ? esperado->second.first : esperado->second.second;
            EXPECT_EQ(ficha->property("contextoAjuda").toInt(), daFicha);
            ConferirContextos(ficha, titulo);

            // A field of the sheet: its own topic, else the sheet's.
            QWidget* campo = PrimeiroCampo(ficha);
            if (campo) {
                campo->setFocus(Qt::TabFocusReason);
                const Tecla t = F1();
                ASSERT_TRUE(t.foco);
                EXPECT_TRUE(ficha->isAncestorOf(t.foco)) << t.foco->objectName().toStdString();
                EXPECT_EQ(t.mostrado, t.doFoco) << t.foco->objectName().toStdString();
                if (daFicha) {
                    EXPECT_NE(t.mostrado, 501);
                }
            }
            // The tree carries the sheet's context.
            if (daFicha) {
                arvore->setFocus();
                const Tecla t = F1();
                EXPECT_EQ(t.foco, arvore);
                EXPECT_EQ(t.mostrado, daFicha);
            }
        }
        EXPECT_EQ(vistas.size(), completa ? 34u : 30u);
        janela->SetDeclaracaoAberta(nullptr);
    }
}

// The waits for a dialog still running.
std::vector<QPointer<QTimer>>& Esperas()
{
    static std::vector<QPointer<QTimer>> esperas;
    return esperas;
}

// Runs `acao` on the next modal dialog shown that was not handled before.
void NoProximoModal(std::function<void(QDialog*)> acao)
{
    auto* timer = new QTimer();
    Esperas().push_back(timer);
    auto inicio = std::make_shared<QElapsedTimer>();
    inicio->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, inicio, acao = std::move(acao)] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Dialogs live on the stack: a new one may take the address of one handled before.
        if (dialogo && dialogo->isVisible() && !dialogo->property("ajudaTratado").toBool()) {
            dialogo->setProperty("ajudaTratado", true);
            timer->stop();
            timer->deleteLater();
            QApplication::setActiveWindow(dialogo);
            acao(dialogo);
        } else if (inicio->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no dialog was shown";
        }
    });
    timer->start();
}

TEST_F(AjudaF1, EmCadaDialogoMostraOTopicoDoDialogo)
{
    OfertasImportacao::Definir({}); // the real import screens
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
    auto janela = Janela();
    auto chave = [] { return FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf); };

    struct Caso {
        const char* nome;
        std::vector<int> contextos; // of the dialogs shown one after the other
        std::function<void()> abrir;
        bool aberta = false;        // with the declaration open
        std::function<void(QDialog*)> sair = {}; // how its dialogs are left, when not the default way
    };
    // How a dialog is left by default: "Não" when it asks (the import offer before a new
    // declaration), else Cancel.
    auto sairPadrao = [](QDialog* d) {
        if (auto* nao = d->findChild<QPushButton*>("bNao"))
            nao->click();
        else
            d->reject();
    };
    // The new-declaration dialog filled and confirmed, so that the model choice comes.
    auto confirmarNova = [sairPadrao](QDialog* d) {
        auto* nova = qobject_cast<TfmNovaDeclaracao*>(d);
        if (!nova) {
            sairPadrao(d);
            return;
        }
        QTest::keyClicks(nova->EdCPF(), "52998224725");
        QTest::keyClicks(nova->EdNome(), "JOSE DE SOUZA");
        nova->BtOK()->click(); // the model choice comes and goes inside
        if (nova->isVisible())
            nova->reject();
    };
    auto acao = [&janela](const char* nome) { return [&janela, nome] { janela->Acao(nome)->trigger(); }; };
    const std::vector<Caso> casos = {
        {"Nova", {11506, 11505}, acao("acNova")},
        {"Nova: modelo", {11506, 11505, 1003}, acao("acNova"), false, confirmarNova},
        {"Gravar cópia de segurança", {11515}, acao("acGravarCopia")},
        {"Restaurar cópia de segurança", {11515}, acao("acRestaurarCopia")},
        {"Abrir", {11509}, acao("acAbrir")},
        {"Excluir", {15511}, acao("acExcluir")},
        {"Gravar para entrega", {15516}, acao("acGravarEntrega")},
        {"Imprimir declaração", {15513}, acao("acImprimirDeclaracao")},
        {"Imprimir Darf", {15522}, acao("acImprimirDarf")},
        {"Imprimir recibo", {15509}, acao("acImprimirRecibo")},
        {"Importar Ganhos de Capital", {10501}, acao("acImportarGanhoCapital"), true},
        {"Importar Moeda Estrangeira", {10503}, acao("acImportarMoedaEstrangeira"), true},
        {"Importar Carnê-leão", {4010}, [&] { ExibirImportacaoCarneLeao(FabricaKIRU::ObterFachada(), chave(), false, true); }, true},
        {"Importar Atividade Rural - Brasil", {17508}, [&] { ExibirImportacaoAtividadeRural(FabricaKIRU::ObterFachada(), chave(), false, false); }, true},
        {"Importar Atividade Rural - Exterior", {14000}, [&] { ExibirImportacaoAtividadeRural(FabricaKIRU::ObterFachada(), chave(), false, true); }, true},
        {"Assistente", {14010}, acao("acAssistente"), true},
        {"Dados da Restituição", {7006},
         [&] {
             auto fachada = FabricaKIRU::ObterFachada();
             ObterDadosRestituicao(*fachada, *fachada->RecuperarDeclaracao(chave()));
         },
         true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.aberta != (janela->GetDeclaracaoAberta() != nullptr))
            janela->SetDeclaracaoAberta(caso.aberta ? chave() : nullptr);
        std::vector<int> mostrados;
        std::function<void(size_t)> seguinte = [&](size_t i) {
            NoProximoModal([&, i](QDialog* dialogo) {
                if (QWidget* campo = PrimeiroCampo(dialogo))
                    campo->setFocus(Qt::TabFocusReason);
                else
                    dialogo->setFocus();
                const Tecla t = F1();
                EXPECT_EQ(t.mostrado, t.doFoco);
                EXPECT_TRUE(t.foco && t.foco->window() == dialogo);
                mostrados.push_back(t.mostrado);
                ConferirContextos(dialogo, dialogo->windowTitle());
                if (i + 1 < caso.contextos.size())
                    seguinte(i + 1);
                if (caso.sair)
                    caso.sair(dialogo);
                else
                    sairPadrao(dialogo);
            });
        };
        seguinte(0);
        // A dialog left open by the case would hang the test: closed, and the case fails.
        QTimer guarda;
        guarda.setSingleShot(true);
        QObject::connect(&guarda, &QTimer::timeout, [] {
            ADD_FAILURE() << "a dialog stayed open";
            while (auto* aberto = qobject_cast<QDialog*>(QApplication::activeModalWidget())) aberto->reject();
        });
        guarda.start(20000);
        caso.abrir();
        guarda.stop();
        QApplication::processEvents();
        EXPECT_EQ(mostrados, caso.contextos);
        // A dialog that never came: its wait ends here, with the captures it holds.
        for (QPointer<QTimer>& espera : Esperas()) delete espera.data();
        Esperas().clear();
    }
}

TEST_F(AjudaF1, NaCalculadoraENaJanelaDePendenciasMostraOTopicoDeCada)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
    auto janela = Janela();
    janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
    struct Caso {
        const char* acao;
        std::function<QWidget*()> janela;
        int contexto;
    };
    const Caso casos[] = {
        {"acCalculadora", [] { return static_cast<QWidget*>(TfrmCalculadora::Janela()); }, 12500},
        {"acVerificarPendencias", [] { return static_cast<QWidget*>(JanelaPendencias()); }, 16100},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.acao);
        janela->Acao(caso.acao)->trigger();
        QWidget* tela = caso.janela();
        ASSERT_TRUE(tela && tela->isVisible());
        tela->activateWindow();
        QApplication::setActiveWindow(tela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela, 5000));
        if (QWidget* campo = PrimeiroCampo(tela))
            campo->setFocus(Qt::TabFocusReason);
        else
            tela->setFocus();
        const Tecla t = F1();
        EXPECT_TRUE(t.foco && t.foco->window() == tela);
        EXPECT_EQ(t.mostrado, caso.contexto);
        tela->close();
    }
}

TEST_F(AjudaF1, NumaEntradaDeMenuAbertaMostraOTopicoDaEntrada)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true); // the commands on stored declarations are enabled
    auto janela = Janela();
    const std::pair<const char*, int> entradas[] = {
        {"acNova", 16020}, {"acExcluir", 16060}, {"acGravarEntrega", 16050}, {"acCalculadora", 16090},
        {"acGravarCopia", 16110}, {"acInstrucoes", 502}, {"acErrosFrequentes", 17000}};
    for (const auto& [nome, contexto] : entradas) {
        SCOPED_TRACE(nome);
        QAction* acao = janela->Acao(nome);
        QMenu* menu = nullptr;
        for (QMenu* m : janela->findChildren<QMenu*>())
            if (m->actions().contains(acao))
                menu = m;
        ASSERT_NE(menu, nullptr);
        menu->popup(janela->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(acao);
        QTest::keyClick(menu, Qt::Key_F1);
        ASSERT_NE(TAjuda::Janela(), nullptr);
        EXPECT_EQ(TAjuda::Janela()->Contexto(), contexto);
        menu->close();
        delete TAjuda::Janela();
    }
}

TEST_F(AjudaF1, OBotaoAjudaDaRestituicaoMostraOTopico3506)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
    auto janela = Janela();
    auto fachada = FabricaKIRU::ObterFachada();
    int mostrado = 0;
    NoProximoModal([&](QDialog* dialogo) {
        auto* ajuda = dialogo->findChild<QPushButton*>("BitBtn1");
        ASSERT_NE(ajuda, nullptr);
        QTest::mouseClick(ajuda, Qt::LeftButton);
        mostrado = TAjuda::Janela() ? TAjuda::Janela()->Contexto() : -1;
        dialogo->reject();
    });
    ObterDadosRestituicao(*fachada, *fachada->RecuperarDeclaracao(fachada->RecuperarIdDeclaracao(kCpf)));
    EXPECT_EQ(mostrado, 3506);
}

TEST_F(AjudaF1, AJanelaDeAjudaSegueOsLinksEVoltaEAvanca)
{
    TAjuda::Exibir(501);
    TfmAjuda* ajuda = TAjuda::Janela();
    ASSERT_NE(ajuda, nullptr);
    auto* voltar = ajuda->findChild<QPushButton*>("btVoltar");
    auto* avancar = ajuda->findChild<QPushButton*>("btAvancar");
    ASSERT_TRUE(voltar && avancar);
    EXPECT_FALSE(voltar->isEnabled());
    // A link of the contents, to a place in another topic.
    emit ajuda->Navegador()->anchorClicked(QUrl("3001.html#nome"));
    EXPECT_EQ(ajuda->Contexto(), 3001);
    EXPECT_TRUE(ajuda->Navegador()->toPlainText().contains("Identificação do Contribuinte"));
    TAjuda::Exibir(7001);
    EXPECT_EQ(ajuda->Contexto(), 7001);
    QTest::mouseClick(voltar, Qt::LeftButton);
    EXPECT_EQ(ajuda->Contexto(), 3001);
    QTest::mouseClick(voltar, Qt::LeftButton);
    EXPECT_EQ(ajuda->Contexto(), 501);
    EXPECT_FALSE(voltar->isEnabled());
    QTest::mouseClick(avancar, Qt::LeftButton);
    EXPECT_EQ(ajuda->Contexto(), 3001);
    // A context without a topic still shows the contents.
    TAjuda::Exibir(99999);
    EXPECT_EQ(ajuda->Contexto(), 501);
}

} // namespace
