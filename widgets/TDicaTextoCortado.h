#pragma once
// The whole text of an item that its cell of a list, tree or grid does not show whole (cut with
// "…", or running out of the view's sight) in a tooltip over it. Items whose text is shown whole
// keep their own tooltip, if any.

#include <QObject>

class QAbstractItemView;
class QModelIndex;

class TDicaTextoCortado : public QObject {
public:
    // From now on the view shows the whole text of its cut items in a tooltip.
    static void Instalar(QAbstractItemView* vista);
    // Whether the view does not show the item's text whole: its delegate asks for more width than
    // its cell has, or the cell runs past the view's sides.
    static bool Cortado(const QAbstractItemView& vista, const QModelIndex& indice);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit TDicaTextoCortado(QAbstractItemView* vista);

    QAbstractItemView* vista_;
};
