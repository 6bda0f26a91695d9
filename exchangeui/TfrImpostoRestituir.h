#pragma once
// "Dados da Restituição": the bank, branch and account that receive the refund, edited in the
// declaration's bank data in place: each edit is stored when left, and a cancel keeps what was
// typed (it only stops the recording).

#include <QDialog>

#include "model/identificacao/InformacoesBancarias.h"

class Declaracao;
class IFachadaKIRU;
class QLineEdit;
class QPushButton;
class TBevelLabel;
class TGridBox;

class TfrImpostoRestituir : public QDialog {
    Q_OBJECT
public:
    TfrImpostoRestituir(IFachadaKIRU& fachada, InformacoesBancarias& dados, QWidget* parent = nullptr);

    TGridBox* gbNumBanco;
    TBevelLabel* bvlNomeBanco;
    QLineEdit* eNumAgencia;
    QLineEdit* eDVAgencia;
    QLineEdit* eNumConta;
    QLineEdit* eDVConta;
    QPushButton* bOK;
    QPushButton* bCancelar;

    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Looks the typed code up: found, the code is stored and OK enabled.
    bool VerificarBanco();
    void SairBanco();

    // The four edits as typed.
    void GuardarDigitado();

    InformacoesBancarias& dados_;
};

// The bank data for a refund: abroad, the Banco do Brasil's New York branch without asking;
// otherwise the dialog. The data are saved either way; true when they are settled (OK).
bool ObterDadosRestituicao(IFachadaKIRU& fachada, Declaracao& declaracao);
