#pragma once
// The refund bank account of both summaries: bank (from the bank table), agency and its check
// digit, account and its check digit, over the declaration's bank record. A declarant abroad
// gets the fixed branch 001/0686-6 in disabled fields.

#include <vector>

#include <QWidget>

#include "forms/comum/TFicha.h"
#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;
class InformacoesBancarias;
class QLineEdit;
class TGridBox;

class TBlocoBanco : public QWidget {
    Q_OBJECT
public:
    explicit TBlocoBanco(QWidget* pai = nullptr);

    // Takes the record for a refund of `restituir`: with a refund, an address abroad fixes the
    // branch in disabled fields, otherwise the fields are enabled and the fixed branch left
    // from an address abroad (no account) is cleared; without a refund the fields are disabled
    // and the record cleared.
    void Carregar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, double restituir);
    // The five typed fields over the record, for the host sheet to bind (after a load).
    std::vector<TCampo> Campos();
    void Habilitar(bool habilitado);

    TGridBox* gbBanco;
    QLineEdit* eAgencia;
    QLineEdit* eDVAgencia;
    QLineEdit* eConta;
    QLineEdit* eDVConta;

private:
    void Exibir();

    InformacoesBancarias* registro_ = nullptr;
};
