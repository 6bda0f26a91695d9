// F1 through the real main window: on the fields of every sheet of both models (both sides of the
// rural statement) and of every dialog, the help window shows the topic numbered as the screen
// gives it, a literal of the tables below; help opened from inside a modal dialog takes the
// user's clicks; the help window follows links and goes back and forward.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <map>
#include <set>

#include "exchangeui/TfmGravarDeclaracao.h"
#include "exchangeui/TfrImpostoRestituir.h"
#include "model/fachada/Conversao.h"
#include "model/rendpj/RendPJ.h"
#include "print/dialogo/TfrImpressao.h"
#include "print/relatorio/SaidaRelatorio.h"
#include "shell/TfrConfirmacaoConversao.h"
#include "widgets/TfrListaIdDeclaracoes.h"
#include "tests/apoio/PastaTemporaria.h"
#include "model/erros/TMsgErro.h"
#include "widgets/TApresentadorMensagensQt.h"
#include "forms/comum/TFrameGenerico.h"
#include "forms/importacao/OfertasImportacao.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "model/declaracao/Declaracao.h"
#include "widgets/TAjuda.h"
#include "shell/TFMPrincipal.h"
#include "shell/TfmNovaDeclaracao.h"
#include "widgets/TfrmCalculadora.h"
#include "forms/pendencias/TfmPendencia.h"
#include "forms/rendpf/TfmRendPFCpfDependentes.h"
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

// Fields of every sheet and the context its screen gives them, in the models named (computed
// lines are reached by a click, as the user does; a sheet whose values are all computed boxes
// is reached through the tree, whose context is the sheet's).
enum class Modelo { Ambos, Completa, Simplificada };
struct CampoFicha {
    const char* titulo;
    Modelo modelo;
    const char* campo;
    int contexto;
};
const CampoFicha kCamposFichas[] = {
    {"Identificação do Contribuinte", Modelo::Ambos, "LBLEDTContribuinte", 3002},
    {"Identificação do Contribuinte", Modelo::Ambos, "LBLEDTDataNascimento", 3005},
    {"Identificação do Contribuinte", Modelo::Ambos, "LBLEDTTituloEleitoral", 3100},
    {"Identificação do Contribuinte", Modelo::Ambos, "LBLEDTEndereco", 3003},
    {"Identificação do Contribuinte", Modelo::Ambos, "LBLEDTCorreioEletronico", 3003},
    {"Identificação do Contribuinte", Modelo::Ambos, "CBCodigoNaturezaOcupacao", 3004},
    {"Identificação do Contribuinte", Modelo::Ambos, "LBLDescricaoOcupacaoPrincipal", 3004},
    {"Rendimentos Tributáveis Recebidos de PJ pelo Titular", Modelo::Completa, "leNomeFonte", 3902},
    {"Rendimentos Tributáveis Recebidos de PJ pelo Titular", Modelo::Completa, "eDecimoTerceiro", 3902},
    {"Rendimentos Tributáveis Recebidos de PJ pelo Titular", Modelo::Simplificada, "leNomeFonte", 10502},
    {"Rendimentos Tributáveis Recebidos de PJ pelos Dependentes", Modelo::Completa, "leCpfDependente", 3901},
    {"Rendimentos Tributáveis Recebidos de PJ pelos Dependentes", Modelo::Simplificada, "leCpfDependente", 10504},
    {"Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior", Modelo::Completa, "SGRendimentos", 4001},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentoBolsa", 5501},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentoPeculio", 5502},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentoIndenizacao", 5505},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentoLucros", 5504},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentoAposentadoria", 5506},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentoPensao", 5508},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentoPoupanca", 5509},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentoSocio", 5510},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentoPatrimonio", 5513},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "eIsentoDescricao", 5511},
    {"Rendimentos Isentos e Não-Tributáveis", Modelo::Completa, "ceIsentosLucrosDependentes", 4502},
    {"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", Modelo::Completa, "eAplicacoesFinanc", 6001},
    {"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", Modelo::Completa, "eRendDependentes", 6001},
    {"Imposto Pago", Modelo::Completa, "ceImpComplemen", 4501},
    {"Imposto Pago", Modelo::Completa, "ceImpPagoExt", 4501},
    {"Demais Rendimentos e Imposto Pago do Titular", Modelo::Simplificada, "ceTotRendTribPFImpPago", 8002},
    {"Demais Rendimentos e Imposto Pago do Titular", Modelo::Simplificada, "ceCarneLeaoPFImpPago", 4009},
    {"Demais Rendimentos e Imposto Pago do Titular", Modelo::Simplificada, "ceRendIsentoPFImpPagoTitular", 8007},
    {"Demais Rendimentos e Imposto Pago do Titular", Modelo::Simplificada, "ce13Titular", 8012},
    {"Demais Rendimentos e Imposto Pago do Titular", Modelo::Simplificada, "ceRendTribExclusPFImpPagoTitular", 8011},
    {"Demais Rendimentos e Imposto Pago dos Dependentes", Modelo::Simplificada, "ceTotRendTribPFImpPago", 8015},
    {"Demais Rendimentos e Imposto Pago dos Dependentes", Modelo::Simplificada, "ceCarneLeaoPFImpPago", 8014},
    {"Demais Rendimentos e Imposto Pago dos Dependentes", Modelo::Simplificada, "ceIsentoDependente", 8006},
    {"Demais Rendimentos e Imposto Pago dos Dependentes", Modelo::Simplificada, "ce13Dependentes", 8009},
    {"Demais Rendimentos e Imposto Pago dos Dependentes", Modelo::Simplificada, "ceRendExc", 8005},
    {"Dependentes", Modelo::Completa, "gbTipoDep", 6501},
    {"Dependentes", Modelo::Simplificada, "gbTipoDep", 6500},
    {"Pagamentos e Doações Efetuados", Modelo::Completa, "gbTipopagto", 7001},
    {"Bens e Direitos", Modelo::Ambos, "gbTipobem", 7501},
    {"Dívidas e Ônus Reais", Modelo::Ambos, "gbTipoDivida", 8001},
    {"Informações do Cônjuge", Modelo::Ambos, "MEcpfConjuge", 8501},
    {"Espólio", Modelo::Ambos, "meCPFInventariante", 12001},
    {"Rendimentos Tributáveis e Deduções", Modelo::Completa, "", 7002},
    {"Cálculo do Imposto", Modelo::Completa, "", 7004},
    {"Outras informações", Modelo::Completa, "", 7005},
    {"Resumo da Declaração", Modelo::Simplificada, "", 9501},
    {"Transportes", Modelo::Simplificada, "", 13501},
    {"Dados e Identificação do Imóvel Explorado - Brasil", Modelo::Ambos, "gbCodImovel", 17501},
    {"Dados e Identificação do Imóvel Explorado - Exterior", Modelo::Ambos, "gbCodImovel", 14001},
    {"Receitas e Despesas - Brasil", Modelo::Ambos, "sgARRecDesp", 17503},
    {"Receitas e Despesas - Exterior", Modelo::Ambos, "gbPaisesExt", 14002},
    {"Bens da Atividade Rural - Brasil", Modelo::Ambos, "gbTipobemAR", 9506},
    {"Bens da Atividade Rural - Exterior", Modelo::Ambos, "gbTipobemAR", 14005},
    {"Dívidas Vinculadas à Atividade Rural - Brasil", Modelo::Ambos, "meDiscriminacao", 9507},
    {"Dívidas Vinculadas à Atividade Rural - Exterior", Modelo::Ambos, "meDiscriminacao", 14007},
    {"Movimentação do Rebanho - Brasil", Modelo::Ambos, "sgARRebanho", 9505},
    {"Movimentação do Rebanho - Exterior", Modelo::Ambos, "sgARRebanho", 14004},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "ceReceitaBrutaTotal", 9002},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "ceDespesasCusteioInvestimento", 9003},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "ceResultadoI", 9004},
    {"Apuração do Resultado - Brasil", Modelo::Completa, "cePrejuizoExercicioAnterior", 9015},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "ceResultadoAposCompensacaoPrejuizo", 9016},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "ceOpcaoPeloArbitramentoReceitaBruta", 9007},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "ceResultadoTributavel", 9014},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "cePrejuizoCompensar", 9017},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "ceReceitaRecebidaAnoExercicioVenda", 9010},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "ceAdiantamentoAnoBase", 9011},
    {"Apuração do Resultado - Brasil", Modelo::Ambos, "ceResultadoNaoTributavel", 9018},
    {"Apuração do Resultado - Exterior", Modelo::Ambos, "ceReceitaBrutaTotal", 18007},
    {"Apuração do Resultado - Exterior", Modelo::Ambos, "ceDespesasCusteioInvestimento", 18002},
    {"Apuração do Resultado - Exterior", Modelo::Completa, "cePrejuizoExercicioAnterior", 18010},
    {"Apuração do Resultado - Exterior", Modelo::Ambos, "ceResultadoAposCompensacaoPrejuizo", 18003},
    {"Apuração do Resultado - Exterior", Modelo::Ambos, "ceOpcaoPeloArbitramentoReceitaBruta", 18008},
    {"Apuração do Resultado - Exterior", Modelo::Ambos, "ceResultadoTributavel", 18004},
    {"Apuração do Resultado - Exterior", Modelo::Ambos, "cePrejuizoCompensar", 18009},
    {"Apuração do Resultado - Exterior", Modelo::Ambos, "ceReceitaRecebidaAnoExercicioVenda", 18005},
    {"Apuração do Resultado - Exterior", Modelo::Ambos, "ceAdiantamentoAnoBase", 18006},
    {"Apuração do Resultado - Exterior", Modelo::Ambos, "ceResultadoNaoTributavel", 18001},
    {"Ganhos de Capital - Bens Imóveis", Modelo::Ambos, "sgRelacao", 10501},
    {"Ganhos de Capital - Bens Móveis", Modelo::Ambos, "sgRelacao", 10501},
    {"Ganhos de Capital - Participações Societárias", Modelo::Ambos, "sgRelacao", 10501},
    {"Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras", Modelo::Ambos, "sgRelacao", 10503},
    {"Moeda Estrangeira - Espécie", Modelo::Ambos, "sgRelacao", 10503},
    {"Demonstrativo de Renda Variável", Modelo::Ambos, "meComunsMercVistaAcoes", 11001},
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
        int mostrado = -1;      // the context of the topic the help window shows
    };
    static Tecla F1()
    {
        QApplication::processEvents();
        Tecla t{QApplication::focusWidget()};
        if (!t.foco)
            return t;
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

            // F1 on each field of the table: the literal context, reached as the user does.
            int campos = 0;
            for (const CampoFicha& c : kCamposFichas) {
                if (titulo != QString::fromUtf8(c.titulo) || c.modelo == (completa ? Modelo::Simplificada : Modelo::Completa))
                    continue;
                ++campos;
                SCOPED_TRACE(c.campo);
                QWidget* campo = *c.campo ? ficha->findChild<QWidget*>(c.campo) : arvore;
                ASSERT_NE(campo, nullptr);
                ASSERT_TRUE(campo->isVisible() && campo->isEnabled());
                if (campo->focusPolicy() & Qt::TabFocus) {
                    campo->setFocus(Qt::TabFocusReason);
                } else {
                    QTest::mouseClick(campo, Qt::LeftButton);
                }
                const Tecla t = F1();
                EXPECT_EQ(t.foco, campo) << (t.foco ? t.foco->objectName().toStdString() : "");
                EXPECT_EQ(t.mostrado, c.contexto);
            }
            EXPECT_GT(campos, 0) << "no field of this sheet in the table";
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

    // A field of a dialog (its object name; empty: the first field, which has no name) and the
    // context its screen gives it.
    struct Campo {
        const char* nome;
        int contexto;
    };
    struct Caso {
        const char* nome;
        std::vector<std::vector<Campo>> telas; // the fields of the dialogs shown one after the other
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
        {"Nova", {{{"bSim", 11506}}, {{"edCPF", 11505}}}, acao("acNova")},
        {"Nova: modelo", {{{"bSim", 11506}}, {{"edCPF", 11505}}, {{"btCompleta", 1003}}}, acao("acNova"), false, confirmarNova},
        {"Gravar cópia de segurança", {{{"ListView", 11515}}}, acao("acGravarCopia")},
        {"Restaurar cópia de segurança", {{{"lookInCombo", 11515}}}, acao("acRestaurarCopia")},
        {"Abrir", {{{"ListView", 11509}}}, acao("acAbrir")},
        {"Excluir", {{{"ListView", 15511}}}, acao("acExcluir")},
        {"Gravar para entrega", {{{"ListView", 15516}}}, acao("acGravarEntrega")},
        {"Imprimir declaração", {{{"ListView", 15513}}}, acao("acImprimirDeclaracao")},
        {"Imprimir Darf", {{{"ListView", 15522}}}, acao("acImprimirDarf")},
        {"Imprimir recibo", {{{"", 15509}}}, acao("acImprimirRecibo")},
        {"Importar Ganhos de Capital", {{{"", 10501}}}, acao("acImportarGanhoCapital"), true},
        {"Importar Moeda Estrangeira", {{{"", 10503}}}, acao("acImportarMoedaEstrangeira"), true},
        {"Importar Carnê-leão", {{{"", 4010}}}, [&] { ExibirImportacaoCarneLeao(FabricaKIRU::ObterFachada(), chave(), false, true); }, true},
        {"Importar Atividade Rural - Brasil", {{{"", 17508}}}, [&] { ExibirImportacaoAtividadeRural(FabricaKIRU::ObterFachada(), chave(), false, false); }, true},
        {"Importar Atividade Rural - Exterior", {{{"", 14000}}}, [&] { ExibirImportacaoAtividadeRural(FabricaKIRU::ObterFachada(), chave(), false, true); }, true},
        {"Assistente", {{{"", 14010}}}, acao("acAssistente"), true},
        {"Dados da Restituição", {{{"gbNumBanco", 7006}, {"eNumAgencia", 7006}}},
         [&] {
             auto fachada = FabricaKIRU::ObterFachada();
             ObterDadosRestituicao(*fachada, *fachada->RecuperarDeclaracao(chave()));
         },
         true},
        {"CPF dos dependentes", {{{"MEcpf", 4000}, {"SGCpf", 4009}}},
         [&] {
             TfmRendPFCpfDependentes dialogo({}, janela.get());
             dialogo.exec();
         },
         true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.aberta != (janela->GetDeclaracaoAberta() != nullptr))
            janela->SetDeclaracaoAberta(caso.aberta ? chave() : nullptr);
        std::vector<int> esperados;
        for (const std::vector<Campo>& tela : caso.telas)
            for (const Campo& campo : tela) esperados.push_back(campo.contexto);
        std::vector<int> mostrados;
        std::function<void(size_t)> seguinte = [&](size_t i) {
            NoProximoModal([&, i](QDialog* dialogo) {
                for (const Campo& c : caso.telas[i]) {
                    QWidget* campo = *c.nome ? dialogo->findChild<QWidget*>(c.nome) : PrimeiroCampo(dialogo);
                    EXPECT_NE(campo, nullptr) << c.nome;
                    if (!campo)
                        continue;
                    campo->setFocus(Qt::TabFocusReason);
                    const Tecla t = F1();
                    EXPECT_EQ(t.foco, campo) << c.nome;
                    mostrados.push_back(t.mostrado);
                }
                ConferirContextos(dialogo, dialogo->windowTitle());
                if (i + 1 < caso.telas.size())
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
        EXPECT_EQ(mostrados, esperados);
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

// The menu of the main window that holds `acao`, open with that entry highlighted; null when
// no menu holds it or the menu does not open.
QMenu* AbrirMenuNaEntrada(TFMPrincipal& janela, QAction* acao)
{
    QMenu* menu = nullptr;
    for (QMenu* m : janela.findChildren<QMenu*>())
        if (m->actions().contains(acao))
            menu = m;
    if (!menu)
        return nullptr;
    menu->popup(janela.mapToGlobal(QPoint(20, 20)));
    if (!QTest::qWaitForWindowExposed(menu))
        return nullptr;
    menu->setActiveAction(acao);
    return menu;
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
        QMenu* menu = AbrirMenuNaEntrada(*janela, janela->Acao(nome));
        ASSERT_NE(menu, nullptr);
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

// F1 pressed in a running modal window, as the user does; the context of the topic shown. The
// help window is then closed.
int F1NoModal(QDialog* dialogo)
{
    QTest::keyClick(dialogo->windowHandle(), Qt::Key_F1);
    const int mostrado = TAjuda::Janela() ? TAjuda::Janela()->Contexto() : -1;
    delete TAjuda::Janela();
    QApplication::setActiveWindow(dialogo);
    return mostrado;
}

// Clicks the button of a message box that has this caption.
void ClicarNaCaixa(QDialog* caixa, const QString& rotulo)
{
    for (QPushButton* b : caixa->findChildren<QPushButton*>())
        if (b->text() == rotulo) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << rotulo.toStdString();
    caixa->reject();
}

// A window raised without a help context of its own (a message box, the conversion question, the
// quotas, the PDF folder picker) answers F1 with the topic of the field or window that raised it.
TEST_F(AjudaF1, NumaJanelaSemContextoMostraOTopicoDeQuemALevantou)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
    auto fachada = FabricaKIRU::ObterFachada();
    const IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    // 30,000.00 with 3,000.00 withheld: the simplified model is better, and there is tax to pay.
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetRendimentoPJ(30000);
    rendimento->SetImpostoRetidoFonte(3000);
    fachada->IncluirRendimentoPJ(id, std::move(rendimento), false);
    fachada->SalvarRendimentosPJ(id, false);
    std::filesystem::create_directories(pasta.Inicial() + "/GRAVADAS");
    auto janela = Janela();
    // The program's message boxes for the box the case looks at; the recorder again as soon as
    // it is answered.
    const auto reais = std::make_shared<TApresentadorMensagensQt>();
    const auto gravador = TMsgErro::DefinirApresentador(nullptr);
    TMsgErro::DefinirApresentador(gravador);

    // The warning of the voter's title, raised by leaving the field with Tab.
    {
        SCOPED_TRACE("aviso do título eleitoral");
        janela->SetDeclaracaoAberta(id);
        QWidget* titulo = janela->FichaAtual()->findChild<QWidget*>("LBLEDTTituloEleitoral");
        ASSERT_NE(titulo, nullptr);
        titulo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(titulo, "123");
        int mostrado = 0;
        NoProximoModal([&](QDialog* caixa) {
            mostrado = F1NoModal(caixa);
            TMsgErro::DefinirApresentador(gravador);
            caixa->reject();
        });
        TMsgErro::DefinirApresentador(reais);
        QTest::keyClick(titulo, Qt::Key_Tab);
        TMsgErro::DefinirApresentador(gravador);
        EXPECT_EQ(mostrado, 3100);
        janela->SetDeclaracaoAberta(nullptr);
    }

    // The conversion question and the quotas, raised by "Gravar" of the recording dialog.
    {
        SCOPED_TRACE("gravação");
        const auto confirmacao = Conversao::DefinirConfirmacao(nullptr);
        TfrConfirmacaoConversao::Instalar();
        std::vector<int> mostrados;
        NoProximoModal([&](QDialog* d) {
            auto* gravacao = qobject_cast<TfmGravarDeclaracao*>(d);
            if (!gravacao) {
                ADD_FAILURE() << "not the recording dialog";
                d->reject();
                return;
            }
            NoProximoModal([&](QDialog* conversao) {
                mostrados.push_back(F1NoModal(conversao));
                NoProximoModal([&](QDialog* quotas) {
                    mostrados.push_back(F1NoModal(quotas));
                    ShellTeste::Clicar(quotas, "bOK");
                });
                ShellTeste::Clicar(conversao, "bCancelar");
            });
            QTreeWidget* lista = gravacao->Lista()->ListView();
            lista->setCurrentItem(lista->topLevelItem(0));
            lista->topLevelItem(0)->setSelected(true);
            gravacao->bGravar->setFocus(Qt::TabFocusReason);
            gravacao->bGravar->click();
            gravacao->reject();
        });
        janela->Acao("acGravarEntrega")->trigger();
        EXPECT_EQ(mostrados, (std::vector<int>{15516, 15516}));
        Conversao::DefinirConfirmacao(confirmacao);
        if (JanelaPendencias())
            JanelaPendencias()->hide();
    }

    // The PDF folder picker after a printer that does not start, raised from the print dialog.
    {
        SCOPED_TRACE("pasta dos PDF");
        PastaTemporaria saida;
        const auto impressora = SaidaRelatorio::InstalarImpressora([&saida] {
            auto naoInicia = std::make_unique<QPrinter>(QPrinter::HighResolution);
            naoInicia->setOutputFormat(QPrinter::PdfFormat);
            naoInicia->setOutputFileName(QString::fromStdString(saida.Arquivo("naoexiste/saida.pdf")));
            return naoInicia;
        });
        TfrImpressao impressao(janela.get(), fachada, TfrImpressao::Modo::Declaracao);
        impressao.show();
        QApplication::setActiveWindow(&impressao);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&impressao, 5000));
        ASSERT_TRUE(impressao.Escolher(id));
        int mostrado = 0;
        NoProximoModal([&](QDialog* pergunta) {
            NoProximoModal([&](QDialog* seletor) {
                mostrado = F1NoModal(seletor);
                TMsgErro::DefinirApresentador(gravador);
                seletor->reject();
            });
            ClicarNaCaixa(pergunta, "&Sim");
        });
        TMsgErro::DefinirApresentador(reais);
        impressao.BtImprimir()->setFocus(Qt::TabFocusReason);
        impressao.BtImprimir()->click();
        TMsgErro::DefinirApresentador(gravador);
        EXPECT_EQ(mostrado, 15513);
        SaidaRelatorio::InstalarImpressora(impressora);
    }
    for (QPointer<QTimer>& espera : Esperas()) delete espera.data();
    Esperas().clear();
}

// The boxes a command raises answer F1 with the command's topic, also when a sheet's field had
// the focus as the command began: the conversion's question (chosen in the menu "Ferramentas"),
// and the backup's question to close the declaration and its notice (Ctrl+B).
TEST_F(AjudaF1, NasCaixasDeUmComandoMostraOTopicoDoComando)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
    const IdDeclaracaoPtr id = FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf);
    auto janela = Janela();
    const auto gravador = TMsgErro::DefinirApresentador(std::make_shared<TApresentadorMensagensQt>());
    // A box: the start of its text and the button that answers it.
    struct Caixa {
        QString texto;
        QString botao;
    };
    struct Caso {
        const char* nome;
        std::function<void()> comandar; // as the user does, from the sheet's field
        std::vector<Caixa> caixas;      // the boxes it raises, in order
        int contexto;                   // the command's
    };
    const Caso casos[] = {
        {"Converter, pelo menu",
         [&janela] {
             QMenu* menu = AbrirMenuNaEntrada(*janela, janela->Acao("acConverter"));
             ASSERT_NE(menu, nullptr);
             QTest::keyClick(menu, Qt::Key_Return);
         },
         {{"Na conversão da declaração", "Cancelar"}},
         1003},
        {"Gravar cópia de segurança, Ctrl+B",
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier); },
         {{"Para fazer a cópia de segurança", "&Sim"}, {"A função Gravar cópia de segurança", "Cancelar"}},
         16110},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        janela->SetDeclaracaoAberta(id);
        QApplication::setActiveWindow(janela.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), 5000));
        QWidget* campo = janela->FichaAtual()->findChild<QWidget*>("LBLEDTContribuinte");
        ASSERT_NE(campo, nullptr);
        campo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), campo);
        std::vector<std::string> textos;
        std::vector<int> mostrados;
        std::function<void(size_t)> responder = [&](size_t i) {
            NoProximoModal([&, i](QDialog* caixa) {
                auto* mensagem = qobject_cast<QMessageBox*>(caixa);
                textos.push_back(mensagem ? mensagem->text().left(caso.caixas[i].texto.size()).toStdString() : "");
                mostrados.push_back(F1NoModal(caixa));
                if (i + 1 < caso.caixas.size())
                    responder(i + 1);
                ClicarNaCaixa(caixa, caso.caixas[i].botao);
            });
        };
        responder(0);
        caso.comandar();
        QApplication::processEvents();
        std::vector<std::string> esperados;
        for (const Caixa& c : caso.caixas) esperados.push_back(c.texto.toStdString());
        EXPECT_EQ(textos, esperados);
        EXPECT_EQ(mostrados, std::vector<int>(caso.caixas.size(), caso.contexto));
        for (QPointer<QTimer>& espera : Esperas()) delete espera.data();
        Esperas().clear();
    }
    TMsgErro::DefinirApresentador(gravador);
    janela->SetDeclaracaoAberta(nullptr);
}

// A click as the window system delivers it, through the window: a window a modal dialog blocks
// does not get it.
void ClicarPelaJanela(QWidget* alvo, QPoint ponto = {})
{
    if (ponto.isNull())
        ponto = alvo->rect().center();
    QWidget* janela = alvo->window();
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, alvo->mapTo(janela, ponto));
    QApplication::processEvents();
}

// Clicks, through the window, the first link of the topic shown that leads to `destino`.
bool ClicarLink(TfmAjuda* ajuda, const QString& destino)
{
    QTextBrowser* navegador = ajuda->Navegador();
    QTextDocument* documento = navegador->document();
    for (QTextBlock bloco = documento->begin(); bloco.isValid(); bloco = bloco.next())
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment trecho = it.fragment();
            if (!trecho.charFormat().isAnchor() || trecho.charFormat().anchorHref() != destino)
                continue;
            QTextCursor cursor(documento);
            cursor.setPosition(trecho.position() + trecho.length() / 2);
            navegador->setTextCursor(cursor);
            navegador->ensureCursorVisible();
            ClicarPelaJanela(navegador->viewport(), navegador->cursorRect(cursor).center());
            return true;
        }
    return false;
}

// Help opened from inside a running modal dialog (its "Ajuda" button, or F1 on it) takes the
// user's clicks: a link, "Voltar" and "Conteúdo" change the topic shown.
TEST_F(AjudaF1, AAjudaAbertaDeUmDialogoModalRecebeOsCliques)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
    auto janela = Janela();
    auto fachada = FabricaKIRU::ObterFachada();
    struct Caso {
        const char* nome;
        std::function<void()> abrir;             // runs a modal dialog
        std::function<void(QDialog*)> pedirAjuda; // inside it, as the user does
        int contexto;                             // the topic then shown
        QString link;                             // a link of that topic
        int destino;                              // the topic the link leads to
    };
    const auto restituicao = [&] {
        ObterDadosRestituicao(*fachada, *fachada->RecuperarDeclaracao(fachada->RecuperarIdDeclaracao(kCpf)));
    };
    const Caso casos[] = {
        {"botão Ajuda da restituição", restituicao,
         [](QDialog* d) { ClicarPelaJanela(d->findChild<QPushButton*>("BitBtn1")); }, 3506, "7006.html", 7006},
        {"F1 na restituição", restituicao,
         [](QDialog* d) { QTest::keyClick(d->windowHandle(), Qt::Key_F1); }, 7006, "3506.html", 3506},
        {"F1 numa caixa de mensagem",
         [] {
             const auto anterior = TMsgErro::DefinirApresentador(std::make_shared<TApresentadorMensagensQt>());
             TMsgErro::ExibirDialogo("Teste", "", TipoDialogo::Informacao, {BotaoDialogo::Ok}, false, 7004);
             TMsgErro::DefinirApresentador(anterior);
         },
         [](QDialog* d) { QTest::keyClick(d->windowHandle(), Qt::Key_F1); }, 7004, "4501.html", 4501},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::vector<int> vistos;
        NoProximoModal([&](QDialog* dialogo) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo, 5000));
            caso.pedirAjuda(dialogo);
            TfmAjuda* ajuda = TAjuda::Janela();
            if (ajuda && QTest::qWaitForWindowExposed(ajuda, 5000)) {
                vistos.push_back(ajuda->Contexto());
                EXPECT_TRUE(ClicarLink(ajuda, caso.link));
                vistos.push_back(ajuda->Contexto());
                ClicarPelaJanela(ajuda->findChild<QPushButton*>("btVoltar"));
                vistos.push_back(ajuda->Contexto());
                ClicarPelaJanela(ajuda->findChild<QPushButton*>("btConteudo"));
                vistos.push_back(ajuda->Contexto());
                delete ajuda;
            }
            dialogo->reject();
        });
        caso.abrir();
        EXPECT_EQ(vistos, (std::vector<int>{caso.contexto, caso.destino, caso.contexto, 501}));
        for (QPointer<QTimer>& espera : Esperas()) delete espera.data();
        Esperas().clear();
    }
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
