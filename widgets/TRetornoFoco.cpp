#include "widgets/TRetornoFoco.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "widgets/TFiltroAplicacao.h"

namespace {

// The nearest visible window up the parents of `janela`; none when there is none.
QWidget* JanelaDeBaixo(const QWidget* janela)
{
    for (QWidget* acima = janela->parentWidget(); acima; acima = acima->parentWidget()) {
        QWidget* candidata = acima->window();
        if (candidata->isVisible())
            return candidata;
        acima = candidata;
    }
    return nullptr;
}

class TFiltroRetorno : public TFiltroAplicacao {
public:
    using TFiltroAplicacao::TFiltroAplicacao;

protected:
    void Observar(QWidget* widget, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn && !qobject_cast<QMenuBar*>(widget) && !qobject_cast<QMenu*>(widget))
            campo_ = widget;
        if (evento->type() == QEvent::Hide && qobject_cast<QMenu*>(widget))
            DevolverDaBarra();
        if (!widget->isWindow() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
            return;
        switch (evento->type()) {
        case QEvent::Show:
            ++mostradas_;
            break;
        case QEvent::WindowActivate:
            ultima_ = widget;
            // The keyboard given to a window already closed is given to nothing.
            if (!widget->isVisible())
                Devolver(widget, mostradasAoFechar_);
            break;
        case QEvent::Hide:
            mostradasAoFechar_ = mostradas_;
            // Only the window that had the keyboard last, or one closing right after it, hands it
            // on: a window closing while the user works elsewhere takes nothing.
            if (!ultima_ || ultima_ == widget || !ultima_->isVisible())
                Devolver(widget, mostradas_);
            break;
        default:
            break;
        }
    }

private:
    // Once the closing is over, the keyboard goes to the nearest visible window under `fechada`,
    // unless a visible window has it by then or one was shown since the closing (a message after
    // a dialog, a list brought back): `mostradas` is the count of windows shown then.
    void Devolver(QWidget* fechada, unsigned mostradas)
    {
        QPointer<QWidget> baixo = JanelaDeBaixo(fechada);
        if (!baixo)
            return;
        QTimer::singleShot(0, this, [this, baixo, mostradas] {
            const QWidget* ativa = QApplication::activeWindow();
            if (mostradas != mostradas_ || (ativa && ativa->isVisible()))
                return;
            QWidget* alvo = baixo;
            while (alvo && !alvo->isVisible())
                alvo = JanelaDeBaixo(alvo);
            if (alvo)
                alvo->activateWindow();
        });
    }

    // A menu closed by Escape leaves the menu bar with the keyboard and no title drawn current,
    // where letters go nowhere: once no menu is open, the keyboard goes back to the control that
    // had it before the menu bar.
    void DevolverDaBarra()
    {
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activePopupWidget() || !campo_ || !campo_->isVisible() || !campo_->isEnabled())
                return;
            if (qobject_cast<const QMenuBar*>(campo_->window()->focusWidget()))
                campo_->setFocus(Qt::MenuBarFocusReason);
        });
    }

    QPointer<QWidget> ultima_;
    QPointer<QWidget> campo_;  // the control that last got the keyboard, menus aside
    // Windows shown so far, and when a window last closed.
    unsigned mostradas_ = 0;
    unsigned mostradasAoFechar_ = 0;
};

} // namespace

void TRetornoFoco::Instalar() { TFiltroAplicacao::Instalar<TFiltroRetorno>(); }
