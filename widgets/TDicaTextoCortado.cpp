/*
 * Shows an item's whole display text in a tooltip only when its cell cuts it. Instalar parents the
 * filter to the view and installs it on the viewport, so the filter goes away with the view. Each
 * tooltip event over the viewport is tested with Cortado, and only a cut item's tooltip is taken
 * over.
 */
#include "widgets/TDicaTextoCortado.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

TDicaTextoCortado::TDicaTextoCortado(QAbstractItemView* vista) : QObject(vista), vista_(vista) {}

void TDicaTextoCortado::Instalar(QAbstractItemView* vista)
{
    vista->viewport()->installEventFilter(new TDicaTextoCortado(vista));
}

bool TDicaTextoCortado::Cortado(const QAbstractItemView& vista, const QModelIndex& indice)
{
    const QRect celula = vista.visualRect(indice);
    // An invalid index (no item under the mouse), a cell with no visible rectangle, or an empty
    // text never counts as cut.
    if (!indice.isValid() || celula.isEmpty() || indice.data(Qt::DisplayRole).toString().isEmpty())
        return false;
    const QWidget* viewport = vista.viewport();
    // A cell partly scrolled past either side of the viewport counts as cut without asking the
    // delegate.
    if (celula.left() < 0 || celula.right() >= viewport->width())
        return true;
    // The option is built as the view would paint the item, so the delegate's size hint measures
    // the same text and icon; a hint wider than the cell means cut.
    QStyleOptionViewItem opcao;
    opcao.initFrom(&vista);
    opcao.widget = &vista;
    opcao.font = vista.font();
    opcao.fontMetrics = vista.fontMetrics();
    opcao.rect = celula;
    opcao.showDecorationSelected = true;
    const int icone = vista.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &vista);
    opcao.decorationSize = vista.iconSize().isValid() ? vista.iconSize() : QSize(icone, icone);
    const QAbstractItemDelegate* delegado = vista.itemDelegateForIndex(indice);
    return delegado && delegado->sizeHint(opcao, indice).width() > celula.width();
}

bool TDicaTextoCortado::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::ToolTip || objeto != vista_->viewport())
        return false;
    const auto* ajuda = static_cast<QHelpEvent*>(evento);
    const QModelIndex indice = vista_->indexAt(ajuda->pos());
    if (!Cortado(*vista_, indice))
        return false;
    // Returning true consumes the event, so the item's own tooltip is not shown; passing the
    // cell's rectangle hides the tip once the mouse leaves that cell.
    QToolTip::showText(ajuda->globalPos(), indice.data(Qt::DisplayRole).toString(), vista_->viewport(),
                       vista_->visualRect(indice));
    return true;
}
