#pragma once
// The refund bank account of both summaries: bank (from the bank table), agency and its check
// digit, account and its check digit, over the declaration's bank record. A declarant abroad
// gets the fixed branch 001/0686-6 in disabled fields.

#include <functional>

#include <QWidget>

#include "model/declaracao/IdDeclaracao.h"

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
    // The five fields into the record, when a refund is held.
    void Gravar();
    void Habilitar(bool habilitado);

    // Runs after a field left by the user was written into the record.
    std::function<void()> AoSairCampo;

    TGridBox* gbBanco;
    QLineEdit* eAgencia;
    QLineEdit* eDVAgencia;
    QLineEdit* eConta;
    QLineEdit* eDVConta;

private:
    void Exibir();

    InformacoesBancarias* registro_ = nullptr;
    double restituir_ = 0;
};
