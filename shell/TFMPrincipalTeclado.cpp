// The main window's keyboard rules, shared by every sheet: command shortcuts first, F1 help,
// Enter as Tab, F5 for the pending items and the sheets' Ctrl keys.

#include "shell/TFMPrincipal.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include "forms/pendencias/TPanelLink.h"
#include "widgets/TAjuda.h"
#include "widgets/TTratadorExcecoes.h"

bool TFMPrincipal::EhDestaJanela(const QObject* objeto) const
{
    const auto* w = qobject_cast<const QWidget*>(objeto);
    return w && w->window() == this;
}

bool TFMPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    // A command's shortcut wins over the focused control's own use of the key (Ctrl+A, "Abrir",
    // would select the text of a field).
    if (evento->type() == QEvent::ShortcutOverride && EhDestaJanela(objeto)) {
        const QKeySequence sequencia(static_cast<QKeyEvent*>(evento)->keyCombination());
        for (const QAction* a : acoes_)
            if (a->isEnabled() && a->shortcut() == sequencia)
                return true;
    }
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // F1 in any window of the program: the highlighted menu entry's topic, else the focused control's.
    if (evento->type() == QEvent::KeyPress && tecla->key() == Qt::Key_F1 && qobject_cast<QWidget*>(objeto)) {
        TAjuda::Exibir(TAjuda::ContextoDaTecla(objeto));
        return true;
    }
    if (!EhDestaJanela(objeto) || objeto != QApplication::focusWidget())
        return QMainWindow::eventFilter(objeto, evento);
    bool consumida = false;
    TTratadorExcecoes::Executar([&] { consumida = TeclaPrevia(static_cast<QWidget*>(objeto), tecla); });
    return consumida || QMainWindow::eventFilter(objeto, evento);
}

bool TFMPrincipal::TeclaPrevia(QWidget* alvo, QKeyEvent* tecla)
{
    const bool pressionada = tecla->type() == QEvent::KeyPress;
    if (!pressionada) {
        if (tecla->key() == Qt::Key_F5 && !tecla->isAutoRepeat())
            Acao("acVerificarPendencias")->trigger();
        return false;
    }
    bool grade = false;  // the grid itself or an editor somewhere inside it
    for (const QWidget* w = alvo; w && !grade; w = w->parentWidget())
        grade = qobject_cast<const QAbstractItemView*>(w) != nullptr;
    // The pending-item list in the panel opens its current line on Enter.
    const bool pendencias = qobject_cast<TPanelLink*>(alvo) != nullptr;
    const bool listaAberta = qobject_cast<QComboBox*>(alvo) && static_cast<QComboBox*>(alvo)->view()->isVisible();
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier
        && !grade && !listaAberta && !pendencias) {
        focusNextPrevChild(true);
        return true;
    }
    TFrameGenerico* ficha = declaracaoAberta_ ? fichaAtual_.data() : nullptr;
    if (!ficha)
        return false;
    if (tecla->key() == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier) {
        // After Qt has moved the focus.
        QTimer::singleShot(0, this, [this] {
            if (fichaAtual_)
                TTratadorExcecoes::Executar([this] { fichaAtual_->ProcessarTab(); });
        });
        return false;
    }
    if (tecla->modifiers() == Qt::ControlModifier) {
        switch (tecla->key()) {
        case Qt::Key_Delete: ficha->ExcluirLinha(); break;
        case Qt::Key_Home: ficha->IrInicio(); break;
        case Qt::Key_End: ficha->IrFim(); break;
        case Qt::Key_Up: ficha->IrPrimeiraLinha(); break;
        case Qt::Key_Down: ficha->IrUltimaLinha(); break;
        default: break;
        }
    }
    return false;
}
