#pragma once
// Deletes stored declarations chosen in the list, asking for each one.

#include <QDialog>

#include <memory>

class IFachadaKIRU;

class QPushButton;
class TfrListaIdDeclaracoes;

class TfrExcluir : public QDialog {
    Q_OBJECT

public:
    explicit TfrExcluir(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent = nullptr);
    ~TfrExcluir() override;

    TfrListaIdDeclaracoes* Lista() const { return lista_; }
    QPushButton* BtExcluir() const { return btExcluir_; }
    void Excluir();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    TfrListaIdDeclaracoes* lista_;
    QWidget* painel_;
    QPushButton* btExcluir_;
};

// Shows the delete dialog modally.
void ExibirExclusao(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);
