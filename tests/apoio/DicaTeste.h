#pragma once
// The tooltip a widget or an item view shows where the pointer rests, as the window system asks
// for it.
//
//   EXPECT_EQ(DicaTeste::Em(*arvore, arvore->visualItemRect(item).center()), item->text(0));

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace DicaTeste {

// The text of the tooltip shown after the pointer rests at `ponto` of the widget; empty when
// none is shown.
inline QString Em(QWidget& widget, const QPoint& ponto)
{
    QHelpEvent pedido(QEvent::ToolTip, ponto, widget.mapToGlobal(ponto));
    QApplication::sendEvent(&widget, &pedido);
    const QString texto = QToolTip::isVisible() ? QToolTip::text() : QString();
    // At once: hideText leaves the tooltip on the screen for a while.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->inherits("QTipLabel"))
            janela->close();
    return texto;
}

// The same, at `ponto` of the view's viewport.
inline QString Em(QAbstractItemView& vista, const QPoint& ponto)
{
    return Em(*vista.viewport(), ponto);
}

} // namespace DicaTeste
