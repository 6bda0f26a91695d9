#pragma once
// The tooltip an item view shows where the pointer rests, as the window system asks for it.
//
//   EXPECT_EQ(DicaTeste::Em(*arvore, arvore->visualItemRect(item).center()), item->text(0));

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace DicaTeste {

// The text of the tooltip shown after the pointer rests at `ponto` of the view's viewport; empty
// when none is shown.
inline QString Em(QAbstractItemView& vista, const QPoint& ponto)
{
    QHelpEvent pedido(QEvent::ToolTip, ponto, vista.viewport()->mapToGlobal(ponto));
    QApplication::sendEvent(vista.viewport(), &pedido);
    const QString texto = QToolTip::isVisible() ? QToolTip::text() : QString();
    // At once: hideText leaves the tooltip on the screen for a while.
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->inherits("QTipLabel"))
            janela->close();
    return texto;
}

} // namespace DicaTeste
