#pragma once
// Small pieces the program's dialogs share: a button with its caption, a help button that opens
// the dialog's help context, and running a dialog action through the exception guard.

#include <QPushButton>
#include <QString>

#include <functional>

class QDialog;
class QHBoxLayout;

namespace TDialogos {

QPushButton* Botao(QWidget* pai, const QString& rotulo, const QString& nome);
// "&Ajuda": opens the dialog's help context.
QPushButton* BotaoAjuda(QDialog* dialogo);
// Sets the caption, the fixed client size and the help context.
void Preparar(QDialog* dialogo, const QString& titulo, int largura, int altura, int contextoAjuda);
// A row of buttons pushed to the right.
QHBoxLayout* Linha(std::initializer_list<QWidget*> botoes);
// Connects a click to an action run inside the exception guard.
void AoClicar(QPushButton* botao, std::function<void()> acao);

} // namespace TDialogos
