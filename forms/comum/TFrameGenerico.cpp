#include "forms/comum/TFrameGenerico.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include "forms/comum/IHospedeFicha.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TLog.h"
#include "widgets/TGUITools.h"
#include "widgets/TRegraLayout.h"

namespace {

// Focusing a control by code does not scroll as Tab does: every scroll area that holds it,
// innermost first, brings it into view once the sizes of what was just shown are settled.
void MostrarNaRolagem(QWidget& controle)
{
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* w = controle.parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() && area->widget()->isAncestorOf(&controle))
            area->ensureWidgetVisible(&controle);
}

} // namespace

TFrameGenerico::TFrameGenerico(const QString& titulo) : QFrame(nullptr), titulo_(titulo)
{
    resize(443, 277);
    hide();
}

TFrameGenerico::~TFrameGenerico() = default;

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
    MostrarNaRolagem(*controle);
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
    connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TFrameGenerico::AjustarAvisos,
            Qt::UniqueConnection);
    AjustarAvisos();
    // Another sheet shown before may have left the area scrolled.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    const QList<QWidget*> controles = findChildren<QWidget*>();
    const bool temCampo = std::any_of(controles.begin(), controles.end(), [this](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this);
    });
    setFocusPolicy(temCampo ? Qt::NoFocus : Qt::TabFocus);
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

bool TFrameGenerico::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::Resize) {
        const QAbstractScrollArea* area = Rolagem();
        if (area && alvo == area->viewport())
            AjustarAvisos();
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
