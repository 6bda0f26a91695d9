#pragma once
// Asks whether to delete one declaration: Sim, Todos, Não or Cancelar.

#include <QDialog>

class QLabel;
class QPushButton;

class TfmConfirmarExcluir : public QDialog {
    Q_OBJECT

public:
    // The modal result of "&Todos" (the others are mrYes, mrNo and mrCancel).
    static constexpr int mrAll = 8;

    explicit TfmConfirmarExcluir(QWidget* parent = nullptr);
    int Perguntar(bool todos, const QString& nome, const QString& cpf);

private:
    QLabel* cpf_;
    QLabel* nome_;
    QPushButton* todos_;
};
