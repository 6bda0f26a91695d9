// The main window's sheet area: the panels, the sheet tree, the sheet shown and the pending
// items.

#include "shell/TFMPrincipal.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QApplication>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

#include "forms/navegacao/TArvoreFichas.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "widgets/CursorEspera.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

// Screen advice formatted by TMsgErro::FmtMsgErr in AplicarRegraTela, which fills both %s with the
// same name; it is shown only when the screen rule asks for the warning.
const char* const kTextoTela =
    "Para utilizar o programa %s, é aconselhável que o monitor esteja configurado para 800 x 600 pixels ou "
    "maior e fontes pequenas.  Caso queira preencher a declaração de %s com monitor 640 x 480 pixels, siga "
    "rigorosamente as instruções do botão Ajuda.%lSe desejar alterar a configuração (recomendável), abra as "
    "configurações de tela do seu ambiente gráfico e selecione a resolução de 800 por 600 pixels ou superior e "
    "fontes pequenas. ";

// Confirmation asked by AlternarArvore only when the tree is being hidden; if the answer is not
// OK, the tree stays and its check mark is restored.
const char* const kTextoArvore =
    "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones da barra "
    "de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o botão%lCancelar ou, "
    "após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de fichas.";

} // namespace

// Builds a two-page QStackedWidget as the central widget: the plain yellow background and the
// declaration area, which has the tree panel beside a vertical splitter of the sheet (title over
// scroll area) and the pending-item panel. CriarArvore depends on painelArvore_ and areaFichas_
// built here, so this must run first.
void TFMPrincipal::CriarPaineis()
{
    auto* pilha = new QStackedWidget(this);
    fundo_ = new QWidget(pilha);
    fundo_->setObjectName("PanFundo");
    fundo_->setAutoFillBackground(true);
    QPalette paleta = fundo_->palette();
    paleta.setColor(QPalette::Window, QColor(255, 255, 179));
    fundo_->setPalette(paleta);

    areaDeclaracao_ = new QWidget(pilha);
    auto* layout = new QVBoxLayout(areaDeclaracao_);
    layout->setContentsMargins(0, 0, 0, 0);
    divisor_ = new QSplitter(Qt::Horizontal, areaDeclaracao_);
    divisor_->setHandleWidth(4);
    painelArvore_ = new QWidget(divisor_);
    painelArvore_->setObjectName("PanArvore");
    // The layout is not kept in a member: CriarArvore reaches it through painelArvore_->layout()
    // to insert the tree, so it must exist before then.
    new QVBoxLayout(painelArvore_);
    painelArvore_->layout()->setContentsMargins(0, 0, 0, 0);

    auto* direita = new QSplitter(Qt::Vertical, divisor_);
    direita->setHandleWidth(4);
    auto* conteudo = new QFrame(direita);
    conteudo->setFrameShape(QFrame::Panel);
    conteudo->setFrameShadow(QFrame::Sunken);
    auto* colunas = new QVBoxLayout(conteudo);
    colunas->setContentsMargins(0, 0, 0, 0);
    colunas->setSpacing(0);
    painelTitulo_ = new TRotuloCortado(conteudo);
    painelTitulo_->setObjectName("PanTitulo");
    painelTitulo_->setFixedHeight(21);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setBold(true);
    fonte.setPixelSize(16);
    painelTitulo_->setFont(fonte);
    painelTitulo_->setAlignment(Qt::AlignCenter);
    areaFichas_ = new QScrollArea(conteudo);
    areaFichas_->setObjectName("SbFichas");
    areaFichas_->setFrameShape(QFrame::NoFrame);
    // Only the sheet's fields are Tab stops; the area around them shows nothing to act on.
    areaFichas_->setFocusPolicy(Qt::NoFocus);
    areaFichas_->setWidgetResizable(true);
    // With setWidgetResizable(true) this inner widget follows the viewport's size; it is the host
    // each sheet is placed in by Ativar and the host handed to the tree.
    areaFichas_->setWidget(new QWidget());
    new QVBoxLayout(areaFichas_->widget());
    areaFichas_->widget()->layout()->setContentsMargins(0, 0, 0, 0);
    colunas->addWidget(painelTitulo_);
    colunas->addWidget(areaFichas_, 1);
    painelPendencias_ = new QFrame(direita);
    painelPendencias_->setObjectName("PanPendencias");
    // A minimum height of 0 lets the splitter drag the pending panel down to nothing.
    painelPendencias_->setMinimumHeight(0);
    direita->addWidget(conteudo);
    direita->addWidget(painelPendencias_);
    // Initial split of the right side: 386 pixels for the sheet, 140 for the pending items.
    direita->setSizes({386, 140});
    divisor_->addWidget(painelArvore_);
    divisor_->addWidget(direita);
    // Only the right side (index 1) stretches, so when the window widens the tree keeps its width.
    divisor_->setStretchFactor(1, 1);
    layout->addWidget(divisor_);

    // The background is added first, at index 0, so it is the page the stack shows until another
    // is chosen.
    pilha->addWidget(fundo_);
    pilha->addWidget(areaDeclaracao_);
    setCentralWidget(pilha);
}

// A negative width hides the tree, 0 shows it at the last width kept, and a positive width is
// stored and used. Example: sizes {200, 600}, width 169 gives total 800 and sizes {169, 631}.
void TFMPrincipal::MostrarArvore(int largura)
{
    if (largura < 0) {
        painelArvore_->hide();
    } else {
        if (largura > 0)
            larguraArvore_ = largura;
        painelArvore_->show();
        QList<int> tamanhos = divisor_->sizes();
        const int total = tamanhos.value(0) + tamanhos.value(1);
        // std::max keeps at least 1 pixel for the right side when the splitter's total is smaller
        // than the tree's width (for instance 0 before layout).
        divisor_->setSizes({larguraArvore_, std::max(total - larguraArvore_, 1)});
    }
    // Keeps the menu check mark in step with visibility, also when AplicarRegraTela calls this.
    Acao("acMostrarArvore")->setChecked(largura >= 0);
}

// Same convention as MostrarArvore: negative hides, 0 shows at the current height, positive also
// sets the height.
void TFMPrincipal::MostrarPainelPendencias(int altura)
{
    painelPendencias_->setVisible(altura >= 0);
    if (altura > 0)
        painelPendencias_->resize(painelPendencias_->width(), altura);
}

void TFMPrincipal::AlternarArvore()
{
    QAction* acao = Acao("acMostrarArvore");
    // The action has already flipped its check mark: it was shown when it is now unchecked.
    const bool estavaVisivel = !acao->isChecked();
    if (estavaVisivel && TMsgErro::ConfirmarOkCancelar(kTextoArvore) != mrOk) {
        acao->setChecked(true);
        return;
    }
    // Showing passes 0, so the tree comes back at the width it had before it was hidden.
    MostrarArvore(estavaVisivel ? -1 : 0);
}

// Returns three flags in declaration order: whether the area is at least 800 x 600, whether it is
// too small or exactly 800 wide or 600 tall, and whether it is too small. 1024x768 gives {true,
// false, false}, 800x600 {true, true, false}, 640x480 {false, true, true}.
TFMPrincipal::RegraTela TFMPrincipal::RegraDaTela(const QSize& area)
{
    // Qt already scales for the screen's resolution: only the logical size counts.
    const bool cabe = area.width() >= 800 && area.height() >= 600;
    return {cabe, !cabe || area.width() == 800 || area.height() == 600, !cabe};
}

void TFMPrincipal::AplicarRegraTela()
{
    // screen() can be null before the window is shown; the primary screen is used instead, and
    // with no screen at all 1024x768 is assumed, which shows the tree at 169 without maximizing or
    // warning.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    // availableGeometry leaves out task bars, so an 800 x 600 screen with a bar usually counts as
    // too small.
    const RegraTela regra = RegraDaTela(tela ? tela->availableGeometry().size() : QSize(1024, 768));
    MostrarArvore(regra.mostrarArvore ? 169 : -1);
    if (regra.maximizar)
        setWindowState(windowState() | Qt::WindowMaximized);
    if (regra.avisar)
        TMsgErro::ExibirDialogo(TMsgErro::FmtMsgErr(kTextoTela, {"KIRU 2005", "KIRU 2005"}), "KIRU 2005",
                                TipoDialogo::Informacao, {BotaoDialogo::Ok}, false, 15505);
}

// The previous sheet is deactivated only when a different one arrives, so placing the same sheet
// again does not deactivate it. A null sheet just clears the current one. Facade and host are set
// before Ativar, and the title is written again after it.
void TFMPrincipal::ColocarFicha(TFrameGenerico* ficha)
{
    if (fichaAtual_ && fichaAtual_ != ficha)
        fichaAtual_->Desativar();
    fichaAtual_ = ficha;
    if (!ficha)
        return;
    painelTitulo_->SetTexto(ficha->GetTitulo());
    ficha->SetFachada(fachada_);
    ficha->SetHospede(this);
    ficha->Ativar(areaFichas_->widget(), declaracaoAberta_);
    painelTitulo_->SetTexto(ficha->GetTitulo());
}

// Runs the action with the sheet deactivated and reactivates it whether the action returns or
// throws; the exception is rethrown. With no sheet the action simply runs.
void TFMPrincipal::ForaDaFicha(TFrameGenerico* ficha, const std::function<void()>& acao)
{
    if (!ficha)
        return acao();
    ficha->Desativar();
    try {
        acao();
    } catch (...) {
        ficha->Ativar(areaFichas_->widget(), declaracaoAberta_);
        throw;
    }
    ficha->Ativar(areaFichas_->widget(), declaracaoAberta_);
}

// Returns false without moving when the tree has no node with that title.
bool TFMPrincipal::IrParaFicha(const QString& titulo)
{
    if (!arvore_->LocalizarNo(titulo))
        return false;
    arvore_->IrParaFicha(titulo);
    return true;
}

void TFMPrincipal::CriarFichas()
{
    arvore_->Montar(declaracaoAberta_);
}

void TFMPrincipal::LiberarFichas()
{
    // Cleared before the tree is emptied, so ColocarFicha, the pending check and the key handling
    // find no current sheet afterwards.
    fichaAtual_ = nullptr;
    arvore_->Liberar();
}

// Needs CriarPaineis, mnFichas_ and the actions to exist already. The hosting record gives the
// tree the host widget, the sheet menu, the back/forward actions, a callback that writes the
// title, the facade and this window.
void TFMPrincipal::CriarArvore()
{
    arvore_ = new TArvoreFichas(painelArvore_);
    painelArvore_->layout()->addWidget(arvore_);
    arvore_->SetHospedagem({areaFichas_->widget(), mnFichas_, Acao("acFichaAnterior"), Acao("acProximaFicha"),
                            [this](const QString& titulo) { painelTitulo_->SetTexto(titulo); }, fachada_, this});
    // Keeps fichaAtual_ in step when the tree itself shows a sheet.
    connect(arvore_, &TArvoreFichas::FichaMostrada, this, [this](TFrameGenerico* ficha) { fichaAtual_ = ficha; });
    // Each command runs inside TTratadorExcecoes::Executar, so an exception is handled there
    // instead of leaving the Qt slot.
    connect(Acao("acFichaAnterior"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { arvore_->Anterior(); }); });
    connect(Acao("acProximaFicha"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { arvore_->Proxima(); }); });
    connect(Acao("acVerificarPendencias"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { VerificarPendencias(); }); });
    // The arrow part of the two buttons lists the sheets before or after the current one.
    const std::pair<const char*, void (TArvoreFichas::*)(QMenu&)> listas[] = {
        {"acFichaAnterior", &TArvoreFichas::PreencherAnteriores},
        {"acProximaFicha", &TArvoreFichas::PreencherProximas},
    };
    for (const auto& lista : listas) {
        QToolButton* botao = Botao(lista.first);
        // An action with no tool button gets no drop-down list.
        if (!botao)
            continue;
        // The menu belongs to the button and is refilled on every aboutToShow, so it lists the
        // sheets around the one current at that moment.
        auto* menu = new QMenu(botao);
        const auto preencher = lista.second;
        // Through std::invoke: g++ 12 under -fsanitize=vptr miscompiles `(arvore_->*preencher)(*menu)` here.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, preencher] { std::invoke(preencher, *arvore_, *menu); });
        botao->setMenu(menu);
        botao->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

// Does nothing with no declaration open. The sheet's pending edit is confirmed first so the check
// sees it. The list is either embedded in the panel (when the panel command is checked) or shown
// with the last argument false, and the current sheet is refreshed at the end.
void TFMPrincipal::VerificarPendencias()
{
    if (!declaracaoAberta_)
        return;
    CursorEspera espera;
    if (fichaAtual_)
        fichaAtual_->ConfirmarEdicao();
    ::VerificarPendencias(fachada_, declaracaoAberta_);
    if (Acao("acMostrarPendencias")->isChecked()) {
        MostrarPainelPendencias(0);
        TPanelLink* lista = ExibirPendencias(fachada_, declaracaoAberta_, this, true);
        // The panel gets its layout on the first embedded display only; later lists are added to
        // the same layout.
        if (!painelPendencias_->layout())
            new QVBoxLayout(painelPendencias_);
        lista->setParent(painelPendencias_);
        painelPendencias_->layout()->addWidget(lista);
        lista->show();
    } else {
        ExibirPendencias(fachada_, declaracaoAberta_, this, false);
    }
    if (fichaAtual_)
        fichaAtual_->Atualizar();
}

void TFMPrincipal::MostrarCampo(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // A window left from another declaration opens nothing of the one that is open.
    if (!id || (declaracaoAberta_ && !declaracaoAberta_->MesmaDeclaracao(*id)))
        return;
    // With a declaration open, only the current edit is confirmed. With none open, the declaration
    // is looked up by its id, and if the facade finds none nothing is shown.
    TTratadorExcecoes::Executar([&] {
        if (declaracaoAberta_) {
            if (fichaAtual_)
                fichaAtual_->ConfirmarEdicao();
        } else {
            // Listed with no declaration open (a refused recording): its declaration opens first.
            const IdDeclaracaoPtr chave = fachada_->RecuperarIdDeclaracao(id->IDDeclaracao());
            if (!chave)
                return;
            SetDeclaracaoAberta(chave);
        }
        arvore_->MostrarCampo(pendencia);
        // In front of the list, which stays open behind; back from the task bar if minimized.
        TrazerAFrente();
    });
}

void TFMPrincipal::AtualizarPendencias()
{
    // Only when the embedded panel is visible and its command checked; the check is asked for
    // through PedirAcaoAdiada rather than run inside the caller.
    if (declaracaoAberta_ && painelPendencias_->isVisible() && Acao("acMostrarPendencias")->isChecked())
        PedirAcaoAdiada([this] { VerificarPendencias(); });
}

bool TFMPrincipal::LadoExterior() const
{
    return arvore_->LadoExterior();
}
