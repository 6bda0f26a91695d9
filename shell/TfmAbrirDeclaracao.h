/*
 * Declares the open-declaration dialog. Executar builds, runs and reads it in one call, and the
 * Lista and BtOK accessors let callers reach the list frame and the OK button directly.
 */
#pragma once
// Chooses one stored declaration to open.

#include <QDialog>

#include <memory>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

class QPushButton;
class TfrListaIdDeclaracoes;

class TfmAbrirDeclaracao : public QDialog {
    Q_OBJECT

public:
    explicit TfmAbrirDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent = nullptr);
    ~TfmAbrirDeclaracao() override;

    // The chosen key, or null.
    static IdDeclaracaoPtr Executar(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);

    TfrListaIdDeclaracoes* Lista() const { return lista_; }
    QPushButton* BtOK() const { return btOK_; }

private:
    void OK();

    TfrListaIdDeclaracoes* lista_;
    QPushButton* btOK_;
};
