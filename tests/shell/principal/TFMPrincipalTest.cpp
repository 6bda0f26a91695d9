/*
 * Tests the main window: which commands are enabled in each state, the tool bar's pop-up menus,
 * restoring a backup copy, the high-balance question on closing, a save that fails, the exception
 * handler's messages, the exit question, key routing inside a sheet, hiding the tree, context
 * help, the Carnê-Leão import and real shortcut keys. FichaTeste is a minimal sheet that counts
 * its saves, can throw while saving, and records which navigation hook the window calls. Message
 * boxes are answered by the fixture's recorder and real dialogs by QuandoModal; both are set up
 * before the command, because the command blocks.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QScopeGuard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <filesystem>
#include <map>
#include <set>

#include "exchange/GeradorTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/util/TIni.h"
#include "forms/importacao/OfertasImportacao.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "forms/pendencias/TfmPendencia.h"
#include "widgets/TAjuda.h"
#include "shell/TFMPrincipal.h"
#include "widgets/TTratadorExcecoes.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

const std::string kCpf = "11144477735";
// A second CPF for tests that need two declarations stored at once.
const std::string kOutroCpf = "52998224725";

// A sheet with two fields whose save can be made to fail in the store.
class FichaTeste : public TFrameGenerico {
public:
    // Two line edits and a 2×2 grid stacked one above the other. Enter is tested as moving from
    // one edit to the next, and inside the grid.
    FichaTeste() : TFrameGenerico(QStringLiteral("Ficha de Teste"))
    {
        primeiro = new QLineEdit(this);
        primeiro->setObjectName("edPrimeiro");
        segundo = new QLineEdit(this);
        segundo->setObjectName("edSegundo");
        grade = new QTableWidget(2, 2, this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(primeiro);
        layout->addWidget(segundo);
        layout->addWidget(grade);
    }
    // Names the first edit as the control to focus, so placing the sheet leaves the keyboard
    // there, as the key test checks.
    void Carregar(const IdDeclaracaoPtr&) override { SetControleFoco(primeiro); }
    // Every attempt is counted, even a failing one. The failure test expects exactly one, which
    // shows the close does not try to save again.
    void Salvar() override
    {
        ++gravacoes;
        if (falharGravacao)
            throw ERepositorioXMLError("Repositório XML - Erro gravando o documento da declaração");
    }
    // Each hook appends the key combination expected to reach it, so the key test can compare the
    // calls and their order.
    void ExcluirLinha() override { teclas.push_back("Ctrl+Del"); }
    void IrInicio() override { teclas.push_back("Ctrl+Home"); }
    void IrFim() override { teclas.push_back("Ctrl+End"); }
    void IrPrimeiraLinha() override { teclas.push_back("Ctrl+Up"); }
    void IrUltimaLinha() override { teclas.push_back("Ctrl+Down"); }
    void ProcessarTab() override { teclas.push_back("Tab"); }

    QLineEdit* primeiro;
    QLineEdit* segundo;
    QTableWidget* grade;
    bool falharGravacao = false;
    int gravacoes = 0;
    std::vector<std::string> teclas;
};

class Principal : public ShellTeste::Fixture {
protected:
    // Shown and made active with no declaration open, so shortcuts and focus behave as they do on
    // screen.
    std::unique_ptr<TFMPrincipal> Janela()
    {
        auto janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        janela->show();
        QApplication::setActiveWindow(janela.get());
        return janela;
    }

    // Looks up by CPF in the current facade. After Reiniciar this reads from the disk.
    static IdDeclaracaoPtr Chave(const std::string& cpf)
    {
        return FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(cpf);
    }

    // The folder holding the backup copy of a declaration no longer stored.
    std::string CopiaDeExcluida()
    {
        // Writes a backup copy of a new declaration into a "copias" folder and then deletes the
        // declaration, so the restore finds a copy and an empty store.
        const std::string copias = pasta.Inicial() + "/copias";
        std::filesystem::create_directory(copias);
        ShellTeste::CriarDeclaracao(kCpf, "FULANO DE TAL");
        auto fachada = FabricaKIRU::ObterFachada();
        GeradorTXT(fachada).GravarCopia(Chave(kCpf), copias);
        fachada->ExcluirDeclaracao(Chave(kCpf));
        return copias;
    }

    // The window with a stored declaration open.
    std::unique_ptr<TFMPrincipal> JanelaAberta()
    {
        // CriarDeclaracao's default makes the declaration complete.
        ShellTeste::CriarDeclaracao(kCpf, "FULANO DE TAL");
        auto janela = Janela();
        janela->SetDeclaracaoAberta(Chave(kCpf));
        return janela;
    }
};

// Indexes the array in `habilitados`: Nenhuma 0, Algumas 1, Aberta 2.
enum Estado { Nenhuma, Algumas, Aberta };

TEST_F(Principal, CadaComandoHabilitadoConformeOEstado)
{
    // Enabled with no stored declaration / with stored ones / with one open; any other
    // command stays disabled because its feature is not built yet.
    const std::map<QString, std::array<bool, 3>> habilitados = {
        {"acNova", {true, true, true}},          {"acSair", {true, true, true}},
        {"acCalculadora", {true, true, true}},   {"acMostrarAnimacao", {true, true, true}},
        {"acMostrarQuadro", {true, true, true}}, {"acConteudo", {true, true, true}},
        {"acTutorial", {true, true, true}},      {"acInstrucoes", {true, true, true}},
        {"acComoFazer", {true, true, true}},     {"acErrosFrequentes", {true, true, true}},
        {"acPerguntas", {true, true, true}},     {"acProgramas", {true, true, true}},
        {"acPumito", {true, true, true}},        {"acSobre", {true, true, true}},
        {"acAjudaContexto", {true, true, true}}, {"acAbrir", {false, true, true}},
        {"acExcluir", {false, true, true}},      {"acFechar", {false, false, true}},
        {"acMostrarArvore", {false, false, true}}, {"acConverter", {false, false, true}},
        {"acImprimir", {true, true, true}},      {"acImprimirDeclaracao", {false, true, true}},
        {"acImprimirDarf", {false, true, true}}, {"acImprimirDarfCodigoBarras", {false, true, true}},
        {"acImprimirRecibo", {true, true, true}}, {"acImprimirDarfMulta", {true, true, true}},
        {"acImportarGanhoCapital", {true, true, true}}, {"acImportarMoedaEstrangeira", {true, true, true}},
        {"acAssistente", {true, true, true}},
        // (a hidden command is disabled too: the declaration opened is simplified)
        {"acDeclaracaoCompleta", {true, true, false}}, {"acDeclaracaoSimplificada", {true, true, true}},
        {"acResumo", {true, true, true}},        {"acRuralBrasil", {true, true, true}},
        {"acRuralExterior", {true, true, true}}, {"acGanhosCapital", {true, true, true}},
        {"acMoedaEstrangeira", {true, true, true}}, {"acRendaVariavel", {true, true, true}},
        {"acGravarEntrega", {false, true, true}}, {"acGravarCopia", {false, true, true}},
        {"acTransmitir", {true, true, true}},
        {"acRestaurarCopia", {true, true, true}}, {"acImportarAnterior", {true, true, true}},
        {"acVerificarPendencias", {false, false, true}}, {"acProximaFicha", {false, false, true}},
    };
    // These must stay invisible in every state.
    const std::set<QString> ocultos = {"acMelhorOpcao", "acOitentaAnos", "acBusca", "acImprimirAjuda",
                                       "acTransmitirCertificacao", "acMostrarPendencias"};
    auto janela = Janela();
    auto conferir = [&](Estado estado) {
        SCOPED_TRACE(estado);
        for (QAction* acao : janela->Acoes()) {
            const auto esperado = habilitados.find(acao->objectName());
            // A command missing from the map is expected to be disabled.
            const bool habilitado = esperado != habilitados.end() && esperado->second[estado];
            EXPECT_EQ(acao->isEnabled(), habilitado) << acao->objectName().toStdString();
            if (ocultos.count(acao->objectName())) {
                EXPECT_FALSE(acao->isVisible()) << acao->objectName().toStdString();
            } else if (acao->objectName() != "acDeclaracaoCompleta" && acao->objectName() != "acDeclaracaoSimplificada") {
                EXPECT_TRUE(acao->isVisible()) << acao->objectName().toStdString();
            }
        }
        // Both menus are shown only while a declaration is open.
        EXPECT_EQ(janela->MenuPreenchimento()->menuAction()->isVisible(), estado == Aberta);
        EXPECT_EQ(janela->MenuFichas()->menuAction()->isVisible(), estado == Aberta);
        // The tool-bar buttons follow their commands.
        EXPECT_EQ(janela->Botao("acAbrir")->isEnabled(), estado != Nenhuma);
        EXPECT_EQ(janela->Botao("acGravarEntrega")->isEnabled(), estado != Nenhuma);
        EXPECT_EQ(janela->Botao("acNova")->toolTip(), QStringLiteral("Nova"));
    };
    conferir(Nenhuma);
    // With no declaration open, the title is the program name and a trailing space.
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("KIRU 2005 "));

    // Stored straight through the facade, behind the window, so the window's enabling is refreshed
    // by hand on the next line.
    ShellTeste::CriarDeclaracao(kCpf, "FULANA DE TAL", false);
    janela->AtualizarAtivacao();
    conferir(Algumas);

    janela->SetDeclaracaoAberta(Chave(kCpf));
    conferir(Aberta);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("KIRU 2005 - 111.444.777-35 - FULANA DE TAL"));
    EXPECT_FALSE(janela->Acao("acDeclaracaoCompleta")->isVisible());
    EXPECT_TRUE(janela->Acao("acDeclaracaoSimplificada")->isVisible());
    EXPECT_EQ(janela->Acao("acConverter")->text(), QStringLiteral("Converter Declaração  para Completa"));
}

namespace {

// The visible entries of the pop-up menu `clicar` opens, read once it shows and then closed. A
// menu that does not show within five seconds fails the test, and any pop-up left is closed.
QStringList EntradasDoMenu(const std::function<void()>& clicar)
{
    // A timer polls for the pop-up because the click may not return until the menu closes. The
    // timer still fires inside that nested loop, so it reads the entries and closes the menu,
    // which lets the click return.
    QStringList textos;
    bool esgotado = false;
    QElapsedTimer relogio;
    relogio.start();
    QTimer sonda;
    sonda.setInterval(10);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        // Only visible entries that are not separators are collected.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* acao : menu->actions())
                if (acao->isVisible() && !acao->isSeparator())
                    textos << acao->text();
            sonda.stop();
            menu->close();
        } else if (relogio.elapsed() > 5000) {
            esgotado = true;
            sonda.stop();
        }
    });
    sonda.start();
    clicar();
    // Covers a menu that shows only after the click has returned: the wait lasts until the poll
    // has either read it or given up.
    while (sonda.isActive())
        QTest::qWait(10);
    // Closes any pop-up still open, so the next test does not start inside a menu.
    while (QWidget* aberto = QApplication::activePopupWidget())
        aberto->close();
    EXPECT_FALSE(esgotado) << "o menu não apareceu";
    return textos;
}

} // namespace

// The tool bar's "Imprimir" pop-up names its last two entries in its own words.
TEST_F(Principal, PopupImprimirComSeusRotulos)
{
    auto janela = Janela();
    // A plain click opens this button's menu.
    const QStringList textos = EntradasDoMenu([&] { QTest::mouseClick(janela->Botao("acImprimir"), Qt::LeftButton); });
    EXPECT_EQ(textos, (QStringList{"&Declaração", "Reci&bo", "Dar&f", "Darf com código de barras",
                                   "Darf de multa por atraso na entrega"}));
}

// The arrow of "Próxima ficha" lists the nodes after the one shown: its following siblings,
// then those of its parent, up to the top level.
TEST_F(Principal, SetaDaProximaFichaListaAsFichasSeguintes)
{
    auto janela = JanelaAberta();
    // Lets the first sheet show before its title is read.
    QApplication::processEvents();
    ASSERT_EQ(janela->PainelTitulo()->text(), QStringLiteral("Identificação do Contribuinte"));
    QToolButton* botao = janela->Botao("acProximaFicha");
    ASSERT_NE(botao, nullptr);
    // A click 3 pixels from the right edge lands on the button's arrow, which opens the list
    // instead of moving to the next sheet.
    const QStringList textos = EntradasDoMenu(
        [&] { QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(botao->width() - 3, botao->height() / 2)); });
    EXPECT_EQ(textos, (QStringList{"Rend. Trib. Receb. de PJ", "Rend. Trib. Receb. de PF/Exterior",
                                   "Rend. Isentos e não-tributáveis", "Rend. Sujeitos à Trib. Exclusiva/Definitiva",
                                   "Imposto Pago", "Dependentes", "Pagamentos e Doações Efetuados", "Bens e Direitos",
                                   "Dívidas e Ônus Reais", "Informações do Cônjuge", "Espólio", "Atividade Rural",
                                   "Ganhos de Capital", "Moeda Estrangeira", "Renda Variável", "Resumo da Declaração"}));
}

// After a restore into an empty store the commands that need a stored declaration are enabled
// at once, with no menu shown and no activation of the window.
TEST_F(Principal, RestaurarHabilitaOsComandosSemAtivacao)
{
    // Fixes the values SistemaOperacional reports for this test. They are set back to empty at the
    // end.
    SistemaOperacional::Fixar("", "61");
    const std::string copias = CopiaDeExcluida();
    auto janela = Janela();
    ASSERT_FALSE(janela->Acao("acAbrir")->isEnabled());
    // Types the copy's full path into the file dialog's name field and presses Return. If the
    // dialog is still visible the path was refused, so the test fails and the dialog is rejected
    // to unblock the command.
    ShellTeste::QuandoModal("OpenDialogKIRU", [&copias](QDialog* d) {
        auto* nome = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nome, nullptr);
        nome->setFocus();
        QTest::keyClicks(nome, QString::fromStdString(copias + "/" + kCpf + "-KIRU-2005-2004-ORIGI.DBK"));
        QTest::keyClick(nome, Qt::Key_Return);
        if (d->isVisible()) {
            ADD_FAILURE() << "the file was not accepted";
            d->reject();
        }
    });
    // Ctrl+T is the restore shortcut, as in the shortcut table below.
    QTest::keyClick(janela.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"Restauração realizada com sucesso."});
    for (const char* nome : {"acAbrir", "acExcluir", "acGravarCopia", "acImprimirDeclaracao", "acGravarEntrega"})
        EXPECT_TRUE(janela->Acao(nome)->isEnabled()) << nome;
    // The tool bar's button follows its command without any activation of the window.
    EXPECT_TRUE(janela->Botao("acAbrir")->isEnabled());
    SistemaOperacional::Fixar("", "");
}

// The restore's file list answers the keyboard as desktop lists do: Down selects the copy,
// Enter restores it.
TEST_F(Principal, RestaurarComSetaEEnter)
{
    SistemaOperacional::Fixar("", "61");
    const std::string copias = CopiaDeExcluida();
    auto janela = Janela();
    ShellTeste::QuandoModal("OpenDialogKIRU", [&copias](QDialog* d) {
        // A failed step still closes the dialog.
        const auto fechar = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        static_cast<QFileDialog*>(d)->setDirectory(QString::fromStdString(copias));
        // The file list on the screen: the list or the detailed view, as the dialog shows it.
        QAbstractItemView* lista = nullptr;
        // Picks whichever of the two file views is visible. If both were visible, the last one
        // found would win.
        for (QAbstractItemView* vista : d->findChildren<QAbstractItemView*>())
            if ((vista->objectName() == "listView" || vista->objectName() == "treeView") && vista->isVisible())
                lista = vista;
        ASSERT_NE(lista, nullptr);
        // The file model fills in the background. It waits for exactly one row: the single copy in
        // the folder.
        ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->model()->rowCount(lista->rootIndex()) == 1; }));
        // The list reached as the user does: the dialog in front, the list given the keyboard.
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        lista->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(lista->hasFocus());
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible()) << "the file was not accepted";
    });
    janela->Acao("acRestaurarCopia")->trigger();
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"Restauração realizada com sucesso."});
    SistemaOperacional::Fixar("", "");
}

TEST_F(Principal, PerguntaDoSaldoElevadoNoLimite)
{
    // A balance of 200000.00 or more in size gives its sign (1 or -1); anything below that gives
    // 0. So ±200000.00 asks the question and ±199999.99 does not.
    const std::pair<double, int> casos[] = {{200000.00, 1},  {199999.99, 0}, {-200000.00, -1},
                                            {-199999.99, 0}, {250000.5, 1},  {0, 0}};
    for (const auto& [saldo, pergunta] : casos)
        EXPECT_EQ(TFMPrincipal::PerguntaSaldoElevado(saldo), pergunta) << saldo;
}

// A simplified declaration whose only figure is tax paid: its balance is that refund.
IdDeclaracaoPtr DeclaracaoComRestituicao(const std::string& cpf, double restituicao)
{
    ShellTeste::CriarDeclaracao(cpf, "FULANO DE TAL", false);
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(cpf);
    // The only figure entered is tax paid, which the balance returns as a refund of the same
    // amount.
    fachada->RecuperarRendImpostoPago(id)->SetImpComplementarPFImpPago(restituicao);
    fachada->SalvarRendImpostoPago(id);
    return id;
}

TEST_F(Principal, FecharPerguntaOSaldoElevadoUmaVezPorExecucao)
{
    IdDeclaracaoPtr pequena = DeclaracaoComRestituicao(kOutroCpf, 199999.99);
    IdDeclaracaoPtr grande = DeclaracaoComRestituicao(kCpf, 200000.00);
    auto janela = Janela();

    janela->SetDeclaracaoAberta(pequena);
    janela->Acao("acFechar")->trigger();
    // 199999.99 is under the limit, so closing asks nothing.
    EXPECT_TRUE(caixas->Pedidos().empty());
    EXPECT_EQ(janela->GetDeclaracaoAberta(), nullptr);

    janela->SetDeclaracaoAberta(grande);
    // "Não" keeps the declaration open for correction.
    caixas->Responder(mrNo);
    janela->Acao("acFechar")->trigger();
    ASSERT_EQ(caixas->Textos(), std::vector<std::string>{
                                    "De acordo com os dados digitados, o imposto a restituir é R$ 200.000,00. Confirma "
                                    "esta informação?"});
    ASSERT_NE(janela->GetDeclaracaoAberta(), nullptr);

    // The second close in the same run asks nothing and closes: the number of questions stays at
    // one.
    janela->Acao("acFechar")->trigger();
    EXPECT_EQ(caixas->Pedidos().size(), 1u);
    EXPECT_EQ(janela->GetDeclaracaoAberta(), nullptr);
}

TEST_F(Principal, FalhaAoGravarMostraAsDuasCaixasEFechaSemGravarDeNovo)
{
    auto janela = JanelaAberta();
    FichaTeste ficha;
    // The sheet is placed in the open declaration and marked modified, so closing tries to save
    // it.
    janela->ColocarFicha(&ficha);
    ficha.SetModificado(true);
    ficha.falharGravacao = true;

    janela->Acao("acFechar")->trigger();

    EXPECT_EQ(ficha.gravacoes, 1);
    // The exception's message is shown with a period added, then a second box says the declaration
    // was closed anyway.
    EXPECT_EQ(caixas->Textos(), (std::vector<std::string>{"Repositório XML - Erro gravando o documento da declaração.",
                                                           "A declaração atual foi fechada."}));
    EXPECT_EQ(caixas->Pedidos()[0].Tipo, TipoDialogo::Erro);
    EXPECT_EQ(janela->GetDeclaracaoAberta(), nullptr);
    EXPECT_EQ(janela->FichaAtual(), nullptr);
    EXPECT_FALSE(janela->Acao("acFechar")->isEnabled());
}

TEST_F(Principal, OutrasFalhasMostramSuaMensagemEAbortoSilenciosoNada)
{
    // Without the Status switch the message itself; with it the "unhandled" form.
    for (bool status : {false, true}) {
        SCOPED_TRACE(status);
        // Writes the settings file into the data folder's parent, with or without the Status
        // switch.
        pasta.Gravar("../KIRU2005.INI", status ? "[Excecao]\r\nStatus=1\r\n" : "");
        ASSERT_EQ(TIni::Holders(), 0);
        caixas->Limpar();
        auto janela = Janela();
        // An EAbort and a standard exception with an empty message show no box at all.
        TTratadorExcecoes::Tratar(EAbort());
        TTratadorExcecoes::Tratar(std::runtime_error(""));
        EXPECT_TRUE(caixas->Pedidos().empty());
        TTratadorExcecoes::Tratar(EErroKiru("Valor inválido"));
        // With Status set, the message is prefixed and its lines are separated by "\r".
        const std::string esperado = status ? "Mensagem de exceção não tratada :\r--> Valor inválido." : "Valor inválido.";
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{esperado});
        EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
    }
}

TEST_F(Principal, SairPerguntaELiberaAoConfirmar)
{
    auto janela = Janela();
    caixas->Responder(mrNo);
    // close() returns false and the window stays up after "Não". After "Sim" it returns true, and
    // the question is asked each time.
    EXPECT_FALSE(janela->close());
    EXPECT_TRUE(janela->isVisible());
    caixas->Responder(mrYes);
    EXPECT_TRUE(janela->close());
    EXPECT_EQ(caixas->Textos(), (std::vector<std::string>{"Deseja sair do programa?", "Deseja sair do programa?"}));
}

TEST_F(Principal, FecharPrimeiroAbandonaOComandoSemOSim)
{
    auto janela = JanelaAberta();
    caixas->Responder(mrNo);
    janela->Acao("acNova")->trigger();
    // With a declaration open, a new one first asks to close the current one. "Não" drops the
    // whole command, so the open declaration is kept.
    EXPECT_EQ(caixas->Ultimo().Texto, "Para criar uma nova declaração, é necessário fechar a atual. Deseja fechar?");
    EXPECT_NE(janela->GetDeclaracaoAberta(), nullptr);
}

TEST_F(Principal, EnterComoTabForaDasGradesETeclasDaFicha)
{
    auto janela = JanelaAberta();
    FichaTeste ficha;
    janela->ColocarFicha(&ficha);
    ASSERT_EQ(QApplication::focusWidget(), ficha.primeiro);

    // Outside a grid, Return moves the focus as Tab does.
    QTest::keyClick(ficha.primeiro, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ficha.segundo);
    ficha.grade->setFocus();
    // In a grid, Return keeps the focus in the grid.
    QTest::keyClick(ficha.grade, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ficha.grade);
    // A cell's editor sits inside the grid's viewport: Enter ends the edit in the grid.
    auto* celula = new QTableWidgetItem;
    ficha.grade->setItem(1, 1, celula);
    ficha.grade->editItem(celula);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && ficha.grade->viewport()->isAncestorOf(editor));
    QTest::keyClicks(editor, "12");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the delegate closes its editor by a queued call
    EXPECT_EQ(QApplication::focusWidget(), ficha.grade);
    EXPECT_EQ(celula->text(), "12");

    ficha.segundo->setFocus();
    // Each Ctrl combination calls its sheet hook in place of the line edit's own handling of that
    // key.
    for (Qt::Key tecla : {Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down})
        QTest::keyClick(ficha.segundo, tecla, Qt::ControlModifier);
    QTest::keyClick(ficha.segundo, Qt::Key_Tab);
    // Waits for the six calls, in case a key is handled by a later event.
    EXPECT_TRUE(QTest::qWaitFor([&ficha] { return ficha.teclas.size() == 6u; }));
    EXPECT_EQ(ficha.teclas,
              (std::vector<std::string>{"Ctrl+Del", "Ctrl+Home", "Ctrl+End", "Ctrl+Up", "Ctrl+Down", "Tab"}));
    // `ficha` is destroyed before `janela`, so the declaration is closed first and the window no
    // longer holds the sheet.
    janela->SetDeclaracaoAberta(nullptr);
}

TEST_F(Principal, EsconderAArvorePerguntaECancelarMantem)
{
    auto janela = JanelaAberta();
    ASSERT_TRUE(janela->Acao("acMostrarArvore")->isChecked());
    // Hiding the tree asks first. Cancel keeps it shown and checked.
    caixas->Responder(mrCancel);
    janela->Acao("acMostrarArvore")->trigger();
    EXPECT_TRUE(janela->Acao("acMostrarArvore")->isChecked());
    EXPECT_TRUE(janela->PainelArvore()->isVisible());
    caixas->Responder(mrOk);
    janela->Acao("acMostrarArvore")->trigger();
    EXPECT_FALSE(janela->PainelArvore()->isVisible());
    janela->Acao("acMostrarArvore")->trigger(); // showing again asks nothing
    EXPECT_TRUE(janela->PainelArvore()->isVisible());
    // Only the two hide attempts asked: showing the tree again asks nothing.
    EXPECT_EQ(caixas->Pedidos().size(), 2u);
}

TEST_F(Principal, F1AbreOTopicoDoControleComFocoOu501)
{
    // The help topics are files named by context number in an "Ajuda" folder beside the data
    // folder.
    pasta.Gravar("../Ajuda/501.html", "<p>Conteúdo</p>");
    pasta.Gravar("../Ajuda/502.html", "<p>Instruções</p>");
    pasta.Gravar("../Ajuda/16020.html", "<p>Nova declaração</p>");
    auto janela = Janela();
    auto* proprio = new QLineEdit(janela->centralWidget());
    auto* herdado = new QLineEdit(janela->centralWidget());
    TAjuda::DefinirContexto(proprio, 502);
    TAjuda::DefinirContexto(janela->centralWidget(), 16020);
    auto f1 = [](QLineEdit* campo) {
        campo->show();
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_F1);
        // -1 when no help window was opened.
        return TAjuda::Janela() ? TAjuda::Janela()->Contexto() : -1;
    };
    EXPECT_EQ(f1(proprio), 502);
    EXPECT_EQ(f1(herdado), 16020); // its parent's
    TAjuda::DefinirContexto(janela->centralWidget(), 0);
    EXPECT_EQ(f1(herdado), 501); // none up to the window
    EXPECT_TRUE(TAjuda::Janela()->Navegador()->toPlainText().contains("Conteúdo"));
    // A context with no topic file falls back to 501.
    TAjuda::Exibir(99999); // a context without a topic
    EXPECT_EQ(TAjuda::Janela()->Contexto(), 501);
    // The help window outlives the test, so it is deleted for the next one.
    delete TAjuda::Janela();
}

} // namespace

TEST_F(Principal, ImportarCarneLeaoPeloMenuSaiDaGradeEAMostraDeNovo)
{
    // What each import call received, and whether the current sheet was visible while the import
    // ran.
    struct Chamada {
        bool preenchida;
        bool forcada;
        bool fichaVisivel;
    };
    std::vector<Chamada> chamadas;
    auto janela = JanelaAberta();
    ASSERT_TRUE(janela->Acao("acImportarCarneLeao")->isEnabled());
    // Replaces the first offer with a recorder that also stores a value for month 1, as an import
    // changes the data while the sheet is away.
    OfertasImportacao::Definir({[&](const IdDeclaracaoPtr&, bool preenchida, bool forcada) {
                                    chamadas.push_back({preenchida, forcada, janela->FichaAtual()->isVisible()});
                                    // What an import brings, while the sheet is away.
                                    auto fachada = FabricaKIRU::ObterFachada();
                                    fachada->RecuperarRendimentosPF(Chave(kCpf), false)->RecuperarPorMes(1)->SetRendPF(10);
                                    fachada->SalvarRendimentosPF(Chave(kCpf), false);
                                },
                                [](const IdDeclaracaoPtr&, bool, bool) {}});

    // Another sheet shown stays as it is.
    janela->Acao("acImportarCarneLeao")->trigger();
    // Started from another sheet: not filled, forced, and that sheet stays visible during the
    // import.
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_FALSE(chamadas[0].preenchida);
    EXPECT_TRUE(chamadas[0].forcada);
    EXPECT_TRUE(chamadas[0].fichaVisivel);

    // The titular's grid is left (and hidden) for the import and shown again after.
    auto* arvore = janela->findChild<TArvoreFichas*>();
    ASSERT_NE(arvore, nullptr);
    // Moves to the sheet whose title is RendimentoPFExterior's, by its tree node.
    for (QTreeWidgetItem* no : arvore->Nos())
        if (TFrameGenerico* ficha = arvore->FichaDoNo(no);
            ficha && ficha->GetTitulo() == QString::fromUtf8(RendimentoPFExterior::Ficha))
            arvore->MostrarNo(no);
    ASSERT_EQ(janela->FichaAtual()->GetTitulo(), QString::fromUtf8(RendimentoPFExterior::Ficha));
    janela->Acao("acImportarCarneLeao")->trigger();
    ASSERT_EQ(chamadas.size(), 2u);
    // The first call stored a value, so this call finds the grid filled.
    EXPECT_TRUE(chamadas[1].preenchida);
    // The grid was hidden while the import ran, and afterwards the same sheet is visible again.
    EXPECT_FALSE(chamadas[1].fichaVisivel);
    EXPECT_TRUE(janela->FichaAtual()->isVisible());
    EXPECT_EQ(janela->FichaAtual()->GetTitulo(), QString::fromUtf8(RendimentoPFExterior::Ficha));
    // Closed while `janela` is still alive, so the window lets go of its sheets before the test
    // ends.
    janela->SetDeclaracaoAberta(nullptr);
}

// Real keys reach their commands: each shortcut pressed in the open declaration's sheet fires
// its command and no other (the commands are cut from their work here); F5 opens the pending
// items; a click on the tool bar's "Próxima ficha" moves to the next sheet.
TEST_F(Principal, AtalhosF5EBotaoDaBarraPorTeclasECliques)
{
    auto janela = JanelaAberta();
    QWidget* ficha = janela->FichaAtual();
    ASSERT_NE(ficha, nullptr);
    const struct {
        QKeySequence tecla;
        const char* comando;
    } atalhos[] = {
        {QKeySequence("Ctrl+N"), "acNova"},           {QKeySequence("Ctrl+A"), "acAbrir"},
        {QKeySequence("Ctrl+P"), "acImprimirDeclaracao"}, {QKeySequence("Ctrl+M"), "acImportarAnterior"},
        {QKeySequence("Ctrl+G"), "acGravarEntrega"},  {QKeySequence("Ctrl+I"), "acTransmitir"},
        {QKeySequence("Alt+F4"), "acSair"},           {QKeySequence("Ctrl+B"), "acGravarCopia"},
        {QKeySequence("Ctrl+T"), "acRestaurarCopia"},
    };
    std::map<QString, int> disparos;
    for (const auto& atalho : atalhos) {
        QAction* acao = janela->Acao(atalho.comando);
        ASSERT_NE(acao, nullptr) << atalho.comando;
        // Removes every receiver of the command, so a key only counts and starts none of the
        // command's work.
        QObject::disconnect(acao, &QAction::triggered, nullptr, nullptr);
        QObject::connect(acao, &QAction::triggered, [&disparos, acao] { ++disparos[acao->objectName()]; });
    }
    for (const auto& atalho : atalhos) {
        SCOPED_TRACE(atalho.comando);
        disparos.clear();
        // Made active again each time, so each key is pressed in the same window state.
        QApplication::setActiveWindow(janela.get());
        QWidget* foco = QApplication::focusWidget();
        // The focus must be inside the sheet, where the user types, so each shortcut is checked
        // from there.
        ASSERT_TRUE(foco && ficha->isAncestorOf(foco));
        // Each sequence here has one key combination, split into key and modifiers for keyClick.
        const QKeyCombination tecla = atalho.tecla[0];
        QTest::keyClick(foco, tecla.key(), tecla.keyboardModifiers());
        // Exactly this command, fired once, and no other.
        EXPECT_EQ(disparos, (std::map<QString, int>{{atalho.comando, 1}}));
    }

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_NE(JanelaPendencias(), nullptr);
    EXPECT_TRUE(JanelaPendencias()->isVisible());
    // Deleted so no pending-items window is left behind.
    delete JanelaPendencias();

    QApplication::setActiveWindow(janela.get());
    // A click at the button's centre runs the command itself, not its menu of sheets.
    QTest::mouseClick(janela->Botao("acProximaFicha"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_NE(janela->FichaAtual(), ficha);
    EXPECT_NE(janela->FichaAtual(), nullptr);
    janela->SetDeclaracaoAberta(nullptr);
}
