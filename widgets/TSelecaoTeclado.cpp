/*
 * Makes item views select the row that keyboard navigation lands on. Instalar turns off Tab
 * navigation inside the view and installs an event filter owned by the view that catches only
 * navigation keys. With nothing chosen yet, the filter selects the current row without moving;
 * otherwise it lets the view move first and then selects where it stopped. AoEscolher reports the
 * chosen row to a callback through the selection model.
 */
#include "widgets/TSelecaoTeclado.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {

class TFiltroSelecao : public QObject {
public:
    explicit TFiltroSelecao(QAbstractItemView* vista) : QObject(vista), vista_(vista) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != vista_ || evento->type() != QEvent::KeyPress || !Navegacao(static_cast<QKeyEvent*>(evento)->key()))
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Nothing chosen yet: the first arrow chooses the row the view is on (the first one, as
        // the view makes it current on entering) instead of moving past it.
        if ((tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down) && NadaEscolhido()) {
            Escolher(tecla->modifiers());
            return true;
        }
        // The view moves first; then the row it is on is chosen.
        static_cast<QObject*>(vista_)->event(evento);
        Escolher(static_cast<QKeyEvent*>(evento)->modifiers());
        return true;
    }

private:
    static bool Navegacao(int tecla)
    {
        switch (tecla) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
        }
    }

    bool NadaEscolhido() const
    {
        const QItemSelectionModel* selecao = vista_->selectionModel();
        return selecao && vista_->currentIndex().isValid() && !selecao->hasSelection() &&
               vista_->selectionMode() != QAbstractItemView::NoSelection;
    }

    void Escolher(Qt::KeyboardModifiers modificadores)
    {
        QItemSelectionModel* selecao = vista_->selectionModel();
        const QModelIndex atual = vista_->currentIndex();
        if (!selecao || !atual.isValid() || vista_->selectionMode() == QAbstractItemView::NoSelection)
            return;
        // NoUpdate adds no flag, so views that select cells select only the current cell, while
        // views that select rows widen it to the whole row.
        const QItemSelectionModel::SelectionFlags linhas =
            vista_->selectionBehavior() == QAbstractItemView::SelectRows ? QItemSelectionModel::Rows
                                                                         : QItemSelectionModel::NoUpdate;
        const bool varias = vista_->selectionMode() == QAbstractItemView::ExtendedSelection ||
                            vista_->selectionMode() == QAbstractItemView::MultiSelection;
        // Ctrl adds the reached row, Shift adds it without clearing, and otherwise it replaces the
        // selection. A row that is already selected is left as it is, so Down on the last row
        // keeps the current selection.
        if (varias && (modificadores & Qt::ControlModifier))
            selecao->select(atual, QItemSelectionModel::Select | linhas);
        else if (!selecao->isSelected(atual))
            selecao->select(atual, (varias && (modificadores & Qt::ShiftModifier) ? QItemSelectionModel::Select
                                                                                  : QItemSelectionModel::ClearAndSelect) |
                                       linhas);
    }

    QAbstractItemView* vista_;
};

} // namespace

void TSelecaoTeclado::Instalar(QAbstractItemView* vista)
{
    vista->setTabKeyNavigation(false);
    vista->installEventFilter(new TFiltroSelecao(vista));
}

void TSelecaoTeclado::AoEscolher(QAbstractItemView* vista, std::function<void(int linha)> acao)
{
    QObject::connect(vista->selectionModel(), &QItemSelectionModel::selectionChanged, vista,
                     [vista, acao = std::move(acao)] {
                         const QModelIndexList escolhidos = vista->selectionModel()->selectedIndexes();
                         // A cleared selection calls nothing; with several rows chosen, only the
                         // row of the first entry of selectedIndexes is reported.
                         if (!escolhidos.isEmpty())
                             acao(escolhidos.front().row());
                     });
}
