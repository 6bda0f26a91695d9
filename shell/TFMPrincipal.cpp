/*
 * Runs the main window around its single open declaration. The constructor builds commands, menus,
 * bars, panels and tree, and then matches the enabled states and check marks to the store and the
 * settings. SetDeclaracaoAberta tears down the old declaration's sheets before the new one's are
 * built, and AtualizarEstado derives the title, menus and enabled flags from declaracaoAberta_
 * alone. Commands that replace the open declaration first pass FecharPrimeiro. TratarExcecao is
 * the application-wide handler and picks, by exception type, whether to only show the message,
 * close the declaration without saving, or end the run.
 */
#include "shell/TFMPrincipal.h"

// The window itself: its making, the open declaration, the exception handler and the window's
// events. The commands, the sheet area, the file and exchange commands and the keyboard rules
// are in the files beside this one (TFMPrincipal*.cpp).

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>

#include <cmath>

#include "forms/navegacao/TArvoreFichas.h"
#include "forms/pendencias/TfmPendencia.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/Conversao.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TClasseStr.h"
#include "model/util/TLog.h"
#include "model/util/TIni.h"
#include "shell/TInstanciaUnica.h"
#include "shell/TfmAbrirDeclaracao.h"
#include "shell/TfmNovaDeclaracao.h"
#include "shell/TfrExcluir.h"
#include "widgets/CursorEspera.h"
#include "widgets/TAjuda.h"
#include "widgets/TTratadorExcecoes.h"

TFMPrincipal::TFMPrincipal(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent)
    : QMainWindow(parent), fachada_(std::move(fachada))
{
    setObjectName("FMPrincipal");
    resize(800, 526);
    // The handler is installed before anything is built, so a failure in the steps below already
    // reaches TratarExcecao. The destructor uninstalls it with an empty function.
    TTratadorExcecoes::Instalar([this](const std::exception& e) { TratarExcecao(e); });

    // ini_ must exist before the check marks below and TratarExcecao read it.
    ini_ = TIni::Create();

    // The order matters. Menus, bars and panels place the actions CriarComandos creates, and they
    // find them by name through Acao, which returns null for a name not yet created.
    CriarComandos();
    CriarMenus();
    CriarBarras();
    CriarPaineis();
    CriarArvore();

    // This runs inside the guard, so a store failure while counting declarations is reported
    // instead of escaping the constructor.
    TTratadorExcecoes::Executar([this] { AtualizarMenusDeclaracoes(); });
    AtualizarEstado();
    AjustarMenus();
    AplicarRegraTela();
    MostrarPainelPendencias(-1);
    Acao("acMostrarPendencias")->setChecked(ini_->GetPendenciaAberta());
    // The large-balance question is armed once per window; Fechar disarms it the first time it
    // asks.
    confirmarSaldo_ = true;
    Acao("acMostrarQuadro")->setChecked(ini_->GetMostraTelasMensagens());
    Acao("acMostrarAnimacao")->setChecked(ini_->GetMostraAnimacaoAbertura());

    // An application-wide filter lets eventFilter see keys and events of every widget. The
    // destructor removes it.
    qApp->installEventFilter(this);
    TAjuda::Instalar(); // F1 on a message box or picker shows the topic of what raised it
}

TFMPrincipal::~TFMPrincipal()
{
    // The pendency window is closed before the filter and the handler go, while the window can
    // still receive its events.
    FecharPendencias();
    qApp->removeEventFilter(this);
    TTratadorExcecoes::Instalar({});
    if (ini_)
        ini_->Free();
}

void TFMPrincipal::AtualizarEstado()
{
    const bool aberta = declaracaoAberta_ != nullptr;
    const bool completa = aberta && declaracaoAberta_->GetCompleta();
    static_cast<QStackedWidget*>(centralWidget())->setCurrentWidget(aberta ? areaDeclaracao_ : fundo_);
    mnPreenchimento_->menuAction()->setVisible(aberta);
    mnFichas_->menuAction()->setVisible(aberta);
    for (const char* nome : {"acFechar", "acVerificarPendencias", "acFichaAnterior", "acProximaFicha", "acMostrarArvore",
                             "acConverter"})
        Habilitar(nome, aberta);
    // With a declaration open, exactly one of the two fill-mode commands shows, the one matching
    // its type. With none open, both show.
    Exibir("acDeclaracaoCompleta", !aberta || completa);
    Exibir("acDeclaracaoSimplificada", !aberta || !completa);
    Habilitar("acImportarCarneLeao", completa);
    // The caption names the opposite type. A complete declaration offers conversion to simplified,
    // and so does the no-declaration state.
    Acao("acConverter")->setText(!aberta || completa ? QStringLiteral("Converter Declaração para Simplificada")
                                                     : QStringLiteral("Converter Declaração  para Completa"));
    if (aberta) {
        setWindowTitle(QStringLiteral("KIRU 2005 - %1 - %2")
                           .arg(QString::fromStdString(TClasseStr::PontuarCpfCnpj(declaracaoAberta_->GetCPF())),
                                QString::fromStdString(declaracaoAberta_->GetNome())));
    } else {
        setWindowTitle(QStringLiteral("KIRU 2005 "));
        painelTitulo_->SetTexto({});
        mnFichas_->clear();
    }
}

void TFMPrincipal::SetDeclaracaoAberta(const IdDeclaracaoPtr& id)
{
    CursorEspera espera;
    if (declaracaoAberta_) {
        TLog::Gravar("Fechando declaração " + declaracaoAberta_->GetCPF());
        // Focus moves to the tree before the sheet is deactivated, so the sheet is left (saving
        // what changed) while it no longer holds the focus. After that the pending items, sheets
        // and id are dropped, the screen is updated with none open, and the caches are cleared.
        painelArvore_->setFocus();
        if (fichaAtual_)
            fichaAtual_->Desativar();
        EsquecerPendencias(declaracaoAberta_);
        LiberarFichas();
        declaracaoAberta_.reset();
        AtualizarEstado();
        // The caches are cleared only when a declaration was actually closed, and only after its
        // sheet has been left.
        fachada_->LimparCaches(0);
    }
    if (id) {
        TLog::Gravar("Abrindo declaração " + id->GetCPF());
        declaracaoAberta_ = id;
        CriarFichas();
        AtualizarEstado();
        MostrarPainelPendencias(-1);
        // After the sheets are built, the tree shows its node at index 1, so the tree built by
        // CriarFichas must hold at least two nodes.
        arvore_->MostrarNo(arvore_->Nos()[1]);
    }
}

void TFMPrincipal::FecharSemSalvar()
{
    if (!declaracaoAberta_)
        return;
    // Unlike SetDeclaracaoAberta, no sheet is deactivated here, so nothing the sheet holds is
    // saved.
    TLog::Gravar("Fechando declaração " + declaracaoAberta_->GetCPF());
    EsquecerPendencias(declaracaoAberta_);
    LiberarFichas();
    declaracaoAberta_.reset();
    // What the failed save left in the store's caches is dropped, not written later.
    try {
        fachada_->LimparCaches(0);
    } catch (const std::exception& e) {
        // TratarExcecao calls this method while it is already handling a failure. A cache failure
        // is therefore only logged, so the state update below still runs.
        TLog::Gravar(std::string("EXCEÇÃO ---> ") + e.what());
    }
    AtualizarEstado();
}

bool TFMPrincipal::FecharPrimeiro(const std::string& acao)
{
    if (!declaracaoAberta_)
        return true;
    // Any answer other than yes keeps the declaration, and the caller abandons its command.
    if (TMsgErro::Confirmar("Para %s, é necessário fechar a atual. Deseja fechar?", {acao}) != mrYes)
        return false;
    SetDeclaracaoAberta(nullptr);
    return true;
}

void TFMPrincipal::AtualizarAtivacao()
{
    if (declaracaoAberta_ && fichaAtual_)
        fichaAtual_->Atualizar();
    AtualizarMenusDeclaracoes();
}

void TFMPrincipal::TrazerAFrente()
{
    // showNormal() would also drop a maximized state kept under the minimized one.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TFMPrincipal::AtenderOutrasPartidas(TInstanciaUnica& instancia)
{
    // The QPointer makes a request that arrives after the window is destroyed do nothing.
    instancia.AoPedirFrente([janela = QPointer<TFMPrincipal>(this)] {
        if (janela)
            janela->TrazerAFrente();
    });
}

// ---- declaration commands

void TFMPrincipal::Nova()
{
    if (!FecharPrimeiro("criar uma nova declaração"))
        return;
    // A null result from the dialog leaves no declaration open. The activation update then
    // refreshes the commands that depend on how many declarations exist.
    SetDeclaracaoAberta(TfmNovaDeclaracao::Executar(this, fachada_));
    AtualizarAtivacao();
}

void TFMPrincipal::Abrir()
{
    if (!FecharPrimeiro("abrir uma declaração"))
        return;
    SetDeclaracaoAberta(TfmAbrirDeclaracao::Executar(this, fachada_));
}

void TFMPrincipal::Excluir()
{
    if (!FecharPrimeiro("excluir uma declaração"))
        return;
    ExibirExclusao(this, fachada_);
    // A deleted declaration's pending items are forgotten with it.
    if (TfmPendencia* janela = JanelaPendencias(); janela && janela->GetDeclaracao()
        && !fachada_->RecuperarIdDeclaracao(janela->GetDeclaracao()->IDDeclaracao()))
        EsquecerPendencias(janela->GetDeclaracao());
    AtualizarAtivacao();
}

int TFMPrincipal::PerguntaSaldoElevado(double saldo)
{
    // The balance is rounded to cents before comparing, so the limit is 200000.00 in either
    // direction. For example, 200000.00 gives 20000000 cents and returns 1, -250000.00 returns -1,
    // and 150000.50 gives 15000050 and returns 0.
    const long long centavos = std::llround(saldo * 100.0);
    if (centavos >= 20000000LL)
        return 1;
    if (centavos <= -20000000LL)
        return -1;
    return 0;
}

void TFMPrincipal::Fechar()
{
    if (!declaracaoAberta_)
        return;
    // The question is asked at most once per window. confirmarSaldo_ is cleared before the box is
    // shown, so later closings skip it whatever the answer was.
    if (confirmarSaldo_) {
        const double saldo = fachada_->RecuperarDeclaracao(declaracaoAberta_)->CalcularSaldoImposto();
        int resposta = mrYes;
        switch (PerguntaSaldoElevado(saldo)) {
        case 1:
            confirmarSaldo_ = false;
            resposta = TMsgErro::Confirmar(
                "De acordo com os dados digitados, o imposto a pagar é %m. Confirma esta informação?", {saldo});
            break;
        case -1:
            confirmarSaldo_ = false;
            resposta = TMsgErro::Confirmar(
                "De acordo com os dados digitados, o imposto a restituir é %m. Confirma esta informação?",
                {std::fabs(saldo)});
            break;
        default: break;
        }
        // An answer other than yes keeps the declaration open and shows the tax calculation sheet
        // (complete) or the summary sheet (simplified) instead.
        if (resposta != mrYes) {
            IrParaFicha(declaracaoAberta_->GetCompleta() ? QStringLiteral("Cálculo do Imposto")
                                                         : QStringLiteral("Resumo da Declaração"));
            return;
        }
    }
    SetDeclaracaoAberta(nullptr);
}

void TFMPrincipal::ConverterDeclaracao()
{
    // The id is copied first because SetDeclaracaoAberta(nullptr) resets the member. The
    // declaration is closed, which saves its sheet, before the conversion, and reopened afterwards
    // so its sheets are rebuilt for the new type.
    const IdDeclaracaoPtr id = declaracaoAberta_;
    if (!id || !Conversao::PodeConverter(*fachada_, id))
        return;
    CursorEspera espera;
    SetDeclaracaoAberta(nullptr);
    Conversao::Converter(*fachada_, id);
    SetDeclaracaoAberta(id);
}

// ---- what the sheets ask of their host

void TFMPrincipal::MostrarAjuda(int contexto) { TAjuda::Exibir(contexto); }

void TFMPrincipal::PedirAcaoAdiada(std::function<void()> acao)
{
    // A zero-delay single shot runs after the current event is finished. Its context is this, so
    // it is dropped if the window goes first.
    QTimer::singleShot(0, this, [acao = std::move(acao)] { TTratadorExcecoes::Executar(acao); });
}

// ---- the exception handler

void TFMPrincipal::TratarExcecao(const std::exception& e)
{
    const std::string mensagem = e.what();
    TLog::Gravar("EXCEÇÃO ---> " + mensagem);
    // tratando_ is set while a failure is being shown or handled. A second exception raised during
    // that handling is logged above and nothing more.
    if (tratando_) // a failure inside the handler's own closing: logged only
        return;
    tratando_ = true;
    try {
        // A store failure closes the declaration without leaving its sheet, so nothing further is
        // written through the failing store.
        if (dynamic_cast<const ERepositorioXMLError*>(&e)) {
            TMsgErro::MostrarErro(mensagem);
            FecharSemSalvar();
            TMsgErro::MostrarAviso("A declaração atual foi fechada.");
        } else if (dynamic_cast<const EInOutBasesError*>(&e)) {
            TMsgErro::MostrarErro("Arquivo corrompido: %s", {mensagem});
            // Through the event loop, so the facade is released and its caches written; before
            // the loop runs, the start-up sees the flag and does not enter it.
            terminando_ = true;
            // loopLevel() > 0 means the event loop is running and can be left with exit code 1.
            // Before the loop starts, only the flag is set.
            if (QThread::currentThread()->loopLevel() > 0)
                QCoreApplication::exit(1);
        } else if (!mensagem.empty()) {
            if (ini_->GetStatusExcecao())
                TMsgErro::MostrarErro("Mensagem de exceção não tratada :%l--> %s", {mensagem});
            else
                TMsgErro::MostrarErro(mensagem);
        }
    } catch (const std::exception& falha) {
        TLog::Gravar(std::string("EXCEÇÃO ---> ") + falha.what());
    }
    // The flag is cleared on every path, including after a failure inside the handling, so the
    // next exception is handled normally.
    tratando_ = false;
}

// ---- window events

void TFMPrincipal::closeEvent(QCloseEvent* e)
{
    if (TMsgErro::Confirmar("Deseja sair do programa?") != mrYes) {
        // Declining keeps the program running with the declaration still open.
        e->ignore();
        return;
    }
    // The close runs in the guard. If it throws, the handler may have closed the declaration
    // without saving, and the check below closes it if the handler did not.
    TTratadorExcecoes::Executar([this] { SetDeclaracaoAberta(nullptr); });
    if (declaracaoAberta_) // the close failed and the handler did not close it
        FecharSemSalvar();
    // The program ends with this window: every other window of its own goes with it, whatever is
    // open (help, tutorial, the pending list, a box), or it would keep the program running.
    // Hidden, not closed: closing a box left open would answer its question.
    FecharPendencias();
    // Hidden windows are skipped. Those marked delete-on-close are also deleted, later, through
    // the event loop.
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela == this || !janela->isVisible())
            continue;
        janela->hide();
        if (janela->testAttribute(Qt::WA_DeleteOnClose))
            janela->deleteLater();
    }
    e->accept();
}

void TFMPrincipal::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // Each time the window becomes active, the shown sheet and the declaration commands are
    // refreshed, so changes made in another window appear.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        TTratadorExcecoes::Executar([this] { AtualizarAtivacao(); });
}
