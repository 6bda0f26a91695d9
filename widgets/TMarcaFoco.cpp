#include "widgets/TMarcaFoco.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>

namespace {

// Grey with the text colour on it: a chosen row of a list without the focus.
const QColor kSelecaoInativa(0xC0, 0xC0, 0xC0);

const QAbstractItemView* Vista(const QWidget* widget)
{
    return qobject_cast<const QAbstractItemView*>(widget);
}

// The boxes whose focus is shown on their frame: lists and text boxes of several lines.
bool MarcaNoQuadro(const QWidget* widget)
{
    return Vista(widget) || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// The view or a cell editor inside it has the focus.
bool FocoDentro(const QWidget& vista)
{
    const QWidget* foco = QApplication::focusWidget();
    return foco && (foco == &vista || vista.isAncestorOf(foco));
}

// The base style chooses the colour group of a chosen item by State_Active.
QStyleOptionViewItem NoGrupo(const QStyleOption* opcao, const QWidget& vista)
{
    QStyleOptionViewItem item;
    if (const auto* original = qstyleoption_cast<const QStyleOptionViewItem*>(opcao))
        item = *original;
    else
        item.QStyleOption::operator=(*opcao);
    const QPalette::ColorGroup grupo = TMarcaFoco::GrupoSelecao(vista);
    if (grupo == QPalette::Active)
        item.state |= QStyle::State_Active;
    else if (grupo == QPalette::Inactive)
        item.state &= ~QStyle::State_Active;
    return item;
}

// Repaints a box's frame when the focus comes or goes.
class TFiltroQuadros : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)
            static_cast<QWidget*>(objeto)->update();
        return false;
    }
};

class TEstiloMarcaFoco : public QProxyStyle {
public:
    explicit TEstiloMarcaFoco(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcao, QPainter* pintor,
                       const QWidget* widget) const override
    {
        const QAbstractItemView* vista = Vista(widget);
        if (vista && (elemento == PE_PanelItemViewItem || elemento == PE_PanelItemViewRow)) {
            const QStyleOptionViewItem item = NoGrupo(opcao, *vista);
            QProxyStyle::drawPrimitive(elemento, &item, pintor, widget);
        } else if (elemento == PE_FrameFocusRect) {
            MarcarFoco(opcao, pintor);
        } else {
            QProxyStyle::drawPrimitive(elemento, opcao, pintor, widget);
        }
    }

    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* pintor,
                     const QWidget* widget) const override
    {
        const QAbstractItemView* vista = Vista(widget);
        if (vista && elemento == CE_ItemViewItem) {
            const QStyleOptionViewItem item = NoGrupo(opcao, *vista);
            QProxyStyle::drawControl(elemento, &item, pintor, widget);
            return;
        }
        QProxyStyle::drawControl(elemento, opcao, pintor, widget);
        if (elemento == CE_ShapedFrame && MarcaNoQuadro(widget) && FocoDentro(*widget))
            MarcarQuadro(opcao, pintor);
        // The default button already wears the focused look of the base style.
        if (elemento == CE_PushButton && (opcao->state & State_HasFocus))
            MarcarFoco(*opcao, subElementRect(SE_PushButtonFocusRect, opcao, widget), pintor);
    }

    void drawComplexControl(ComplexControl controle, const QStyleOptionComplex* opcao, QPainter* pintor,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(controle, opcao, pintor, widget);
        // A raised tool button gets no focus line from the base style; the line goes round its
        // picture, not over a picture's own border.
        if (controle == CC_ToolButton && (opcao->state & State_HasFocus))
            MarcarFoco(*opcao, opcao->rect.adjusted(2, 2, -2, -2), pintor);
    }

    void polish(QPalette& paleta) override
    {
        QProxyStyle::polish(paleta);
        paleta.setColor(QPalette::Inactive, QPalette::Highlight, kSelecaoInativa);
        paleta.setColor(QPalette::Inactive, QPalette::HighlightedText, paleta.color(QPalette::Active, QPalette::Text));
    }

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (MarcaNoQuadro(widget))
            widget->installEventFilter(&filtro_);
    }

    void unpolish(QWidget* widget) override
    {
        widget->removeEventFilter(&filtro_);
        QProxyStyle::unpolish(widget);
    }

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

private:
    static void MarcarFoco(const QStyleOption& opcao, const QRect& area, QPainter* pintor)
    {
        QStyleOptionFocusRect foco;
        foco.QStyleOption::operator=(opcao);
        foco.rect = area;
        MarcarFoco(&foco, pintor);
    }

    // A dotted line around what has the focus (a button's caption, a check's text, a list's
    // current item), dark on a light ground and light on a chosen row.
    static void MarcarFoco(const QStyleOption* opcao, QPainter* pintor)
    {
        const auto* foco = qstyleoption_cast<const QStyleOptionFocusRect*>(opcao);
        const QColor fundo = foco && foco->backgroundColor.isValid() ? foco->backgroundColor
                                                                      : opcao->palette.color(QPalette::Button);
        QPen pontos(fundo.lightness() < 128 ? Qt::white : Qt::black, 1);
        pontos.setDashPattern({1, 1});  // every other pixel
        pintor->save();
        pintor->setPen(pontos);
        pintor->setBrush(Qt::NoBrush);
        pintor->drawRect(opcao->rect.adjusted(0, 0, -1, -1));
        pintor->restore();
    }

    // The box's frame in the selection colour, as a focused edit box's.
    static void MarcarQuadro(const QStyleOption* opcao, QPainter* pintor)
    {
        const auto* quadro = qstyleoption_cast<const QStyleOptionFrame*>(opcao);
        if (!quadro || quadro->frameShape == QFrame::NoFrame)
            return;
        pintor->save();
        pintor->setPen(QPen(opcao->palette.color(QPalette::Active, QPalette::Highlight), 1));
        pintor->setBrush(Qt::NoBrush);
        pintor->drawRect(opcao->rect.adjusted(0, 0, -1, -1));
        pintor->restore();
    }

    mutable TFiltroQuadros filtro_;
};

} // namespace

void TMarcaFoco::Instalar()
{
    if (!qApp || dynamic_cast<TEstiloMarcaFoco*>(QApplication::style()))
        return;
    QApplication::setStyle(new TEstiloMarcaFoco(QStyleFactory::create(QApplication::style()->name())));
}

QPalette::ColorGroup TMarcaFoco::GrupoSelecao(const QWidget& vista)
{
    if (!vista.isEnabled())
        return QPalette::Disabled;
    if (!vista.isActiveWindow())
        return QPalette::Inactive;
    return vista.focusPolicy() == Qt::NoFocus || FocoDentro(vista) ? QPalette::Active : QPalette::Inactive;
}
