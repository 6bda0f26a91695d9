/*
 * Runs one carry of text at a time. Iniciar ends any carry under way, keeps the single instance in
 * a static pointer, sets the copy cursor and filters every application event. The filter waits for
 * the mouse event its mode names, ends the carry with Cancelar and hands the text to Entregar,
 * which replays Qt's drag-enter, drag-move and drop on the target.
 */
#include "widgets/TTransporteValor.h"

#include "widgets/TTratadorExcecoes.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

TTransporteValor*& TTransporteValor::Instancia()
{
    static TTransporteValor* instancia = nullptr;
    return instancia;
}

bool TTransporteValor::Ativo()
{
    return Instancia() != nullptr;
}

void TTransporteValor::Iniciar(const QString& texto, TModo modo, QWidget* origem)
{
    Cancelar();
    auto* t = new TTransporteValor;
    t->texto_ = texto;
    t->modo_ = modo;
    t->origem_ = origem;
    Instancia() = t;
    QApplication::setOverrideCursor(Qt::DragCopyCursor);
    qApp->installEventFilter(t);
}

void TTransporteValor::Cancelar()
{
    TTransporteValor* t = Instancia();
    if (!t)
        return;
    Instancia() = nullptr;
    qApp->removeEventFilter(t);
    QApplication::restoreOverrideCursor();
    // deleteLater rather than delete, because Cancelar is also called from inside this object's
    // own eventFilter.
    t->deleteLater();
}

bool TTransporteValor::Entregar(QWidget* alvo, const QPoint& posicaoGlobal, const QString& texto)
{
    // The text goes to the nearest widget up the parents that accepts drops; each of the three
    // events must be accepted, or delivery stops and returns false.
    while (alvo && !alvo->acceptDrops())
        alvo = alvo->parentWidget();
    if (!alvo || !alvo->isEnabled())
        return false;
    QMimeData dados;
    dados.setText(texto);
    const QPoint pos = alvo->mapFromGlobal(posicaoGlobal);
    QDragEnterEvent entrada(pos, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entrada);
    if (!entrada.isAccepted())
        return false;
    QDragMoveEvent movimento(pos, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &movimento);
    if (!movimento.isAccepted())
        return false;
    QDropEvent soltura(QPointF(pos), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &soltura);
    return soltura.isAccepted();
}

bool TTransporteValor::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* widget = qobject_cast<QWidget*>(objeto);
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
            Cancelar();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress: {
        if (!widget || modo_ != TModo::AteOProximoClique)
            return false;
        auto* m = static_cast<QMouseEvent*>(evento);
        // The text is copied before Cancelar, which schedules this object's deletion. The press is
        // consumed whatever the button, so a right click only cancels.
        const QString texto = texto_;
        Cancelar();
        if (m->button() == Qt::LeftButton) {
            const QPoint global = m->globalPosition().toPoint();
            TTratadorExcecoes::Executar([&] { Entregar(widget, global, texto); });
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!widget || modo_ != TModo::AteSoltarOBotao)
            return false;
        auto* m = static_cast<QMouseEvent*>(evento);
        const QString texto = texto_;
        const QPoint global = m->globalPosition().toPoint();
        QWidget* origem = origem_;
        Cancelar();
        // The release goes to the widget that got the press, so the widget under the pointer is
        // looked up. A release on the origin or inside it delivers nothing.
        QWidget* alvo = QApplication::widgetAt(global);
        if (!alvo)
            alvo = widget;
        if (!origem || (alvo != origem && !origem->isAncestorOf(alvo)))
            TTratadorExcecoes::Executar([&] { Entregar(alvo, global, texto); });
        return true;
    }
    default:
        return false;
    }
}
