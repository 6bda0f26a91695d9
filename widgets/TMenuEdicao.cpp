/*
 * Builds and runs a modal Portuguese context menu for a QLineEdit. Each entry is enabled from the
 * edit's current state: read-only, selection, undo, clipboard text and content. Paste runs the
 * caller's `colar` instead of QLineEdit::paste.
 */
#include "widgets/TMenuEdicao.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

void TMenuEdicao::Exibir(QLineEdit* edit, const QPoint& posicaoGlobal, const std::function<void()>& colar)
{
    QMenu menu(edit);
    const bool editavel = !edit->isReadOnly();
    const bool selecao = edit->hasSelectedText();
    menu.addAction("&Desfazer", edit, &QLineEdit::undo)->setEnabled(editavel && edit->isUndoAvailable());
    menu.addSeparator();
    menu.addAction("Recor&tar", edit, &QLineEdit::cut)->setEnabled(editavel && selecao);
    menu.addAction("&Copiar", edit, &QLineEdit::copy)->setEnabled(selecao);
    menu.addAction("C&olar", edit, colar)
        ->setEnabled(editavel && !QApplication::clipboard()->text().isEmpty());
    menu.addAction("&Excluir", edit, &QLineEdit::del)->setEnabled(editavel && selecao);
    menu.addSeparator();
    menu.addAction("Selecionar tu&do", edit, &QLineEdit::selectAll)->setEnabled(!edit->text().isEmpty());
    // exec blocks until an entry is chosen or the menu is dismissed. The menu lives on the stack
    // and goes when Exibir returns.
    menu.exec(posicaoGlobal);
}
