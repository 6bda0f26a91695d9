/*
 * Runs the pop-up list of a grid box. Abrir clears the pick and places the frame; clicks and keys
 * end in Fechar, which records the chosen index and hides; hideEvent then reports that index once
 * through AoFechar. A hide that does not come through Fechar, such as a click outside the pop-up,
 * reports -1, because only Fechar sets aceito_. The grid never takes the focus, so keys reach the
 * frame, which sends them to the grid, to the box, or acts on them itself.
 */
#include "widgets/TDropDownGrid.h"

#include "widgets/TTratadorExcecoes.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

TDropDownGrid::TDropDownGrid(QWidget* dono) : QFrame(dono, Qt::Popup)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    grade_ = new QTableWidget(this);
    grade_->setFrameStyle(QFrame::NoFrame);
    grade_->horizontalHeader()->hide();
    grade_->verticalHeader()->hide();
    grade_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without the focus the grid leaves every key to the frame, which forwards only the movement
    // keys to it.
    grade_->setFocusPolicy(Qt::NoFocus);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setRowCount(1);
    // Mouse presses on the cells pass through eventFilter first, so the box decides which click
    // picks.
    grade_->viewport()->installEventFilter(this);
    layout->addWidget(grade_);
}

void TDropDownGrid::Abrir(const QRect& caixa)
{
    // Both indices are cleared so a pick from an earlier opening cannot carry into this one.
    escolhido_ = -1;
    aceito_ = -1;
    move(Posicao(caixa));
    show();
    setFocus(Qt::PopupFocusReason);
}

QPoint TDropDownGrid::Posicao(const QRect& caixa) const
{
    const QScreen* tela = QGuiApplication::screenAt(caixa.center());
    if (!tela)
        tela = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    QPoint p(caixa.left(), caixa.bottom() + 1);
    if (!tela)
        return p;
    const QRect area = tela->availableGeometry();
    // Below the box; above it when it does not fit below and does there; else as low as it fits.
    if (p.y() + height() > area.bottom() + 1)
        p.setY(caixa.top() - height() >= area.top() ? caixa.top() - height() : area.bottom() + 1 - height());
    // The right clamp runs before the left one, so a pop-up wider than the screen starts at its
    // left edge; the top clamp likewise wins over the bottom one.
    p.setX(std::min(p.x(), area.right() + 1 - width()));
    p.setX(std::max(p.x(), area.left()));
    p.setY(std::max(p.y(), area.top()));
    return p;
}

void TDropDownGrid::Fechar(int indice)
{
    aceito_ = indice;
    hide();
}

void TDropDownGrid::hideEvent(QHideEvent* e)
{
    QFrame::hideEvent(e);
    if (fechando_)
        return;
    // fechando_ blocks reentry when AoFechar hides the window again. aceito_ is read and cleared
    // before the call, so a later plain hide reports -1.
    fechando_ = true;
    const int indice = aceito_;
    aceito_ = -1;
    if (AoFechar)
        TTratadorExcecoes::Executar([&] { AoFechar(indice); });
    fechando_ = false;
}

bool TDropDownGrid::event(QEvent* evento)
{
    // Tab never reaches keyPressEvent: a window moves the focus among its own children first.
    if (evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        // Tab with Ctrl or Alt is left to Qt's normal handling.
        if (tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            Fechar(IndiceAtual ? IndiceAtual() : -1);
            // The row taken may have sent the focus elsewhere (and opened another list there):
            // the Tab was spent on the pick.
            if (QApplication::focusWidget() == parentWidget()) {
                QKeyEvent copia(k->type(), k->key(), k->modifiers(), k->text());
                QApplication::sendEvent(parentWidget(), &copia);
            }
            return true;
        }
    }
    return QFrame::event(evento);
}

bool TDropDownGrid::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != grade_->viewport())
        return QFrame::eventFilter(objeto, evento);
    if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(evento);
        // Every press clears the earlier pick, so a release closes only after a press that
        // PodeEscolher accepted; right clicks and button chords pick nothing.
        escolhido_ = -1;
        if (m->button() == Qt::LeftButton && m->buttons() == Qt::LeftButton && PodeEscolher) {
            const QPoint p = m->position().toPoint();
            const int linha = grade_->rowAt(p.y());
            const int coluna = grade_->columnAt(p.x());
            // If PodeEscolher throws, the guard takes the exception and escolhido_ keeps -1, so
            // the click picks nothing.
            TTratadorExcecoes::Executar([&] { escolhido_ = PodeEscolher(linha, coluna); });
            if (escolhido_ >= 0)
                grade_->setCurrentCell(linha, coluna);
        }
        return true; // the box decides what a click selects
    }
    if (evento->type() == QEvent::MouseButtonRelease) {
        // The release closes with the pressed item even when the mouse has moved off that cell.
        if (escolhido_ >= 0)
            Fechar(escolhido_);
        return true;
    }
    return QFrame::eventFilter(objeto, evento);
}

void TDropDownGrid::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Fechar(IndiceAtual ? IndiceAtual() : -1);
        return;
    case Qt::Key_Escape:
        Fechar(-1);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A copy is sent because the grid has no focus; the grid moves its current cell, which
        // IndiceAtual then reads on Enter or Tab.
        QKeyEvent copia(e->type(), e->key(), e->modifiers(), e->text());
        QApplication::sendEvent(grade_, &copia);
        return;
    }
    default:
        // Keys that AoDigitar does not take go to QFrame's handler, which ignores them.
        if (!AoDigitar || !AoDigitar(e))
            QFrame::keyPressEvent(e);
    }
}
