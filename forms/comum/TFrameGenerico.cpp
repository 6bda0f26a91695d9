#include "forms/comum/TFrameGenerico.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QTimer>

#include "forms/comum/IHospedeFicha.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TLog.h"
#include "widgets/TGUITools.h"
#include "widgets/TLayoutFluido.h"
#include "widgets/TRegraLayout.h"

namespace {

// The room a sheet's layout leaves at its edges: a span longer than the view may leave that much
// of the view beside it, so that a sheet opened at its edge stays there.
constexpr int kFolga = 20;

// The scrolls of a view `vista` long that show the span from `inicio`, `tamanho` long: wholly, or
// covering the view when it is longer.
std::pair<int, int> Mostram(int inicio, int tamanho, int vista)
{
    return tamanho >= vista ? std::pair(inicio - kFolga, inicio + tamanho - vista + kFolga)
                            : std::pair(inicio + tamanho - vista, inicio);
}

// The scroll nearest to `valor`, from `de` to `ate`, at which the view (`vista` wide) cuts no value
// box of `conteudo` at its left or right edge: each is wholly in view or wholly out of it, as a
// figure cut at its right reads as another number. `valor` when there is none.
int SemCaixaCortada(const QWidget& conteudo, int valor, int de, int ate, int vista)
{
    std::vector<std::pair<int, int>> caixas;
    for (const QWidget* w : conteudo.findChildren<QWidget*>())
        if (TRegraLayout::EhValor(*w) && w->isVisibleTo(&conteudo)) {
            const int x = w->mapTo(&conteudo, QPoint()).x();
            caixas.emplace_back(x, x + w->width());
        }
    const auto semCorte = [&](int rolagem) {
        return std::all_of(caixas.begin(), caixas.end(), [&](const std::pair<int, int>& c) {
            return (c.first >= rolagem && c.second <= rolagem + vista) || c.second <= rolagem ||
                   c.first >= rolagem + vista;
        });
    };
    // Where a box meets an edge, from inside or from outside.
    std::vector<int> candidatas{valor, de, ate};
    for (const auto& [esquerda, direita] : caixas)
        candidatas.insert(candidatas.end(), {esquerda, direita - vista, direita, esquerda - vista});
    std::optional<int> melhor;
    for (const int c : candidatas)
        if (c >= de && c <= ate && semCorte(c) && (!melhor || std::abs(c - valor) < std::abs(*melhor - valor)))
            melhor = c;
    return melhor.value_or(valor);
}

// Scrolls `area` sideways to `valor`, or to the scroll nearest to it, within what the scroll bar
// and [de, ate] allow, that cuts no value box.
void RolarSemCortar(QScrollArea& area, int valor, int de, int ate)
{
    QScrollBar* barra = area.horizontalScrollBar();
    de = std::max(de, barra->minimum());
    ate = std::min(ate, barra->maximum());
    valor = std::clamp(valor, barra->minimum(), barra->maximum());
    barra->setValue(SemCaixaCortada(*area.widget(), valor, de, ate, area.viewport()->width()));
}

} // namespace

void TFrameGenerico::MostrarNaRolagem(QWidget& controle, const QRect& parte)
{
    for (QWidget* w = controle.parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(&controle))
            continue;
        const QRect r(controle.mapTo(area->widget(), parte.topLeft()), parte.size());
        const auto [de, ate] = Mostram(r.x(), r.width(), area->viewport()->width());
        RolarSemCortar(*area, std::clamp(area->horizontalScrollBar()->value(), de, ate), de, ate);
        QScrollBar* vertical = area->verticalScrollBar();
        const auto [acima, abaixo] = Mostram(r.y(), r.height(), area->viewport()->height());
        vertical->setValue(std::clamp(vertical->value(), acima, abaixo));
    }
}

TFrameGenerico::TFrameGenerico(const QString& titulo) : QFrame(nullptr), titulo_(titulo)
{
    resize(443, 277);
    hide();
}

TFrameGenerico::~TFrameGenerico()
{
    // The controls deleted after this move the focus, which must not reach the half-destroyed sheet.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

QLabel* TFrameGenerico::NovoAviso(const QString& texto, QWidget* pai)
{
    auto* aviso = new QLabel(texto, pai);
    TRegraLayout::Aviso(aviso);
    aviso->setProperty(PropriedadeAviso, true);
    return aviso;
}

void TFrameGenerico::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia&)
{
    Carregar(id);
}

void TFrameGenerico::SetModificado(bool modificado)
{
    modificado_ = modificado;
}

void TFrameGenerico::Ativar(QWidget* pai, const IdDeclaracaoPtr& id)
{
    TLog::Gravar("Ativando " + titulo_.toStdString());
    TGUITools::OcuparPainel(*this, pai);
    SetModificado(false);
    desativando_ = false;
    id_ = id;
    TRegraLayout::Aplicar(this);
    show();
    Carregar(id);
    PrepararRolagem();
    FocarControle();
}

void TFrameGenerico::AtivarPendencia(QWidget* pai, const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    TGUITools::OcuparPainel(*this, pai);
    SetModificado(false);
    desativando_ = false;
    id_ = id;
    TRegraLayout::Aplicar(this);
    CarregarPendencia(id, pendencia);
    show();
    PrepararRolagem();
    if (FocarControle())
        TLog::Gravar("Chamando " + controleFoco_->objectName().toStdString() + ".setFocus");
}

void TFrameGenerico::Desativar()
{
    ConfirmarEdicao();
    if (isAncestorOf(QWidget::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    TLog::Gravar("Desativando " + titulo_.toStdString());
    desativando_ = true;
    if (modificado_)
        Salvar();
    Finalizar();
    hide();
}

void TFrameGenerico::SetControleFoco(QWidget* controle)
{
    controleFoco_ = controle;
}

IFachadaKIRU& TFrameGenerico::Fachada() const
{
    if (!fachada_)
        throw Ekiru("A ficha " + titulo_.toStdString() + " não foi ativada.");
    return *fachada_;
}

IHospedeFicha& TFrameGenerico::Hospede() const
{
    return hospede_ ? *hospede_ : IHospedeFicha::Nenhum();
}

void TFrameGenerico::CampoPendenteNaoTratado() const
{
    throw ECampoPendenteNaoTratado("O campo pendente especificado não foi tratado pela ficha: " +
                                   titulo_.toStdString());
}

bool TFrameGenerico::FocarControle()
{
    return FocarControle(controleFoco_);
}

bool TFrameGenerico::FocarControle(QWidget* controle)
{
    if (!controle || !controle->isVisible() || !controle->isEnabled())
        return false;
    controle->setFocus(Qt::OtherFocusReason);
    // The sizes of what was just shown settle first.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    MostrarNaRolagem(*controle, controle->rect());
    return true;
}

QAbstractScrollArea* TFrameGenerico::Rolagem() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<TFrameGenerico*>(w))
            return nullptr;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && area->viewport()->isAncestorOf(this))
            return area;
    }
    return nullptr;
}

void TFrameGenerico::PrepararRolagem()
{
    QAbstractScrollArea* area = Rolagem();
    if (!area) {
        setFocusPolicy(Qt::NoFocus);
        return;
    }
    area->viewport()->installEventFilter(this);
    // The scroll areas show only a text box's cursor when Tab or a click gives it the focus.
    connect(qApp, &QApplication::focusChanged, this, &TFrameGenerico::FocoMudou, Qt::UniqueConnection);
    connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TFrameGenerico::AjustarAvisos,
            Qt::UniqueConnection);
    AjustarLargura();
    AjustarAvisos();
    // Another sheet shown before may have left the area scrolled. A sheet wider than its view opens
    // at its left edge, or as near it as cuts no value box.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    if (auto* rolagem = qobject_cast<QScrollArea*>(area); rolagem && rolagem->widget()) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        RolarSemCortar(*rolagem, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    } else {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
    }
    const QList<QWidget*> controles = findChildren<QWidget*>();
    const bool temCampo = std::any_of(controles.begin(), controles.end(), [this](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this);
    });
    setFocusPolicy(temCampo ? Qt::NoFocus : Qt::TabFocus);
}

void TFrameGenerico::AjustarLargura()
{
    const QAbstractScrollArea* area = Rolagem();
    if (!area || ajustando_ || !TLayoutFluido::Existe(this))
        return;
    const int vista = area->viewport()->width();
    // A caption is no wider than the view less the sheet's edges.
    const int legenda = std::max(vista - 2 * kFolga, 1);
    // Laying the sheet again resizes the view, which asks again.
    ajustando_ = true;
    if (larguraNatural_ > vista) {
        // Still narrow: the captions the narrower view cuts wrap too.
        TLayoutFluido::Estreitar(this, legenda);
        ajustando_ = false;
        return;
    }
    TLayoutFluido::Estreitar(this, 0);
    larguraNatural_ = 0;
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int natural = minimumSizeHint().width();
    if (natural > vista) {
        TLayoutFluido::Estreitar(this, legenda);
        if (minimumSizeHint().width() < natural)
            larguraNatural_ = natural;
        else
            TLayoutFluido::Estreitar(this, 0);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    ajustando_ = false;
}

void TFrameGenerico::AjustarAvisos()
{
    const QAbstractScrollArea* area = Rolagem();
    if (!area)
        return;
    // The notice's own left margin, kept while the scroll adds to it.
    constexpr const char* kMargemPropria = "kiruMargemAviso";
    const int vista = area->viewport()->width();
    const int margemDireita = contentsMargins().right() + (layout() ? layout()->contentsMargins().right() : 0);
    // The part of the sheet scrolled out of view on the left: each notice's text starts that much
    // further right, where it is in view.
    const int rolado = std::max(0, -mapTo(area->viewport(), QPoint()).x());
    // Only a sheet wider than its view is touched; on every other the layout alone places them.
    const bool larga = minimumSizeHint().width() > vista;
    for (QLabel* aviso : findChildren<QLabel*>()) {
        if (!aviso->property(PropriedadeAviso).toBool())
            continue;
        QMargins margens = aviso->contentsMargins();
        const QVariant propria = aviso->property(kMargemPropria);
        margens.setLeft(propria.isValid() ? propria.toInt() : margens.left());
        if (!larga) {
            if (propria.isValid()) {
                aviso->setContentsMargins(margens);
                aviso->setMinimumSize(0, 0);
                aviso->setMaximumWidth(QWIDGETSIZE_MAX);
                aviso->setProperty(kMargemPropria, QVariant());
            }
            continue;
        }
        aviso->setProperty(kMargemPropria, margens.left());
        // The width it asks for at no scroll stays its minimum, so the scroll never widens the sheet.
        aviso->setContentsMargins(margens);
        aviso->setMinimumWidth(0);
        const int minima = aviso->minimumSizeHint().width();
        margens.setLeft(margens.left() + rolado);
        aviso->setContentsMargins(margens);
        aviso->setMinimumWidth(minima);
        const int largura = rolado + std::max(minima, vista - margemDireita - aviso->mapTo(this, QPoint()).x());
        aviso->setMaximumWidth(largura);
        // Layouts ask a label its height for the width they have, not for the narrower one it takes.
        aviso->setMinimumHeight(std::max(0, aviso->heightForWidth(largura)));
    }
}

void TFrameGenerico::FocoMudou(QWidget* antes, QWidget* agora)
{
    // Focus coming back with the window (after help, a dialog, another program) keeps the user's scroll.
    if (!antes || !agora || !isVisible() || !isAncestorOf(agora))
        return;
    // After the scroll area has shown the text cursor, which may leave a long box half out.
    QTimer::singleShot(0, this, [this, controle = QPointer<QWidget>(agora)] {
        if (controle && controle->hasFocus() && isAncestorOf(controle))
            MostrarNaRolagem(*controle, controle->rect());
    });
}

bool TFrameGenerico::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::Resize) {
        const QAbstractScrollArea* area = Rolagem();
        if (area && alvo == area->viewport()) {
            AjustarLargura();
            AjustarAvisos();
        }
    }
    return QFrame::eventFilter(alvo, evento);
}

void TFrameGenerico::keyPressEvent(QKeyEvent* evento)
{
    QAbstractScrollArea* area = focusPolicy() & Qt::TabFocus ? Rolagem() : nullptr;
    if (!area || (evento->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QFrame::keyPressEvent(evento);
    QScrollBar* vertical = area->verticalScrollBar();
    QScrollBar* horizontal = area->horizontalScrollBar();
    switch (evento->key()) {
    case Qt::Key_Up: vertical->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_PageUp: vertical->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: vertical->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Home: vertical->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Qt::Key_End: vertical->triggerAction(QAbstractSlider::SliderToMaximum); break;
    case Qt::Key_Left: horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Right: horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    default: return QFrame::keyPressEvent(evento);
    }
}

void TFrameGenerico::paintEvent(QPaintEvent* evento)
{
    QFrame::paintEvent(evento);
    if (!hasFocus())
        return;
    QPainter pintor(this);
    QStyleOptionFocusRect foco;
    foco.initFrom(this);
    foco.rect = rect().adjusted(1, 1, -1, -1);
    foco.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &pintor, this);
}

QVariant TFrameGenerico::inputMethodQuery(Qt::InputMethodQuery consulta) const
{
    const QAbstractScrollArea* area = consulta == Qt::ImCursorRectangle ? Rolagem() : nullptr;
    if (!area)
        return QFrame::inputMethodQuery(consulta);
    const QRect vista(mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
    const QRect emVista = vista & rect();
    return emVista.isEmpty() ? QFrame::inputMethodQuery(consulta) : QVariant(emVista);
}
