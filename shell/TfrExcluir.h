#pragma once
// Deletes stored declarations chosen in the list, asking for each one.

#include <QDialog>

class QPushButton;
class TfrListaIdDeclaracoes;

class TfrExcluir : public QDialog {
    Q_OBJECT

public:
    explicit TfrExcluir(QWidget* parent = nullptr);
    ~TfrExcluir() override;

    TfrListaIdDeclaracoes* Lista() const { return lista_; }
    QPushButton* BtExcluir() const { return btExcluir_; }
    void Excluir();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TfrListaIdDeclaracoes* lista_;
    QWidget* painel_;
    QPushButton* btExcluir_;
};

// Shows the delete dialog modally.
void ExibirExclusao(QWidget* dono);
