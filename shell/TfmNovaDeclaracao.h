#pragma once
// The new-declaration dialog: the taxpayer's CPF and name, then the model; OK creates the
// declaration's documents and its index entry.

#include <QDialog>

#include <memory>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

class QLineEdit;
class QPushButton;
class TEditMascara;

class TfmNovaDeclaracao : public QDialog {
    Q_OBJECT

public:
    explicit TfmNovaDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent = nullptr);

    // The key of the new declaration, or null when the user cancelled.
    static IdDeclaracaoPtr Executar(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);

    // Each raises what it finds wrong.
    void ValidarCPF();
    void ValidarNome();
    void CriarDeclaracao();
    const IdDeclaracaoPtr& Chave() const { return chave_; }

    QLineEdit* EdCPF() const;
    QLineEdit* EdNome() const { return edNome_; }
    QPushButton* BtOK() const { return btOK_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void OK();
    // Runs a check; on failure shows it and gives the focus back to the box. True when it passed.
    bool Verificar(QLineEdit* caixa, void (TfmNovaDeclaracao::*verificacao)());

    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr chave_;
    TEditMascara* edCPF_;
    QLineEdit* edNome_;
    QPushButton* btOK_;
    bool verificando_ = false;
};
