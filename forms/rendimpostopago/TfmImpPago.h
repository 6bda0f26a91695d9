#pragma once
// "Imposto Pago" of the full model: complementary tax and tax paid abroad, kept on the
// declaration. Tax paid abroad above the legal limit brings up the notice TfrAvisoExterior.

#include "forms/comum/TFicha.h"
#include "forms/comum/TLinhasValor.h"

class DeclaracaoCompleta;
class QLabel;
class TCurrencyEdit;

class TfmImpPago : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Imposto Pago";

    TfmImpPago();

    void Salvar() override;

    TCurrencyEdit* ceImpComplemen;
    TCurrencyEdit* ceImpPagoExt;
    QLabel* lAjudaImpComplemen;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    void VerificarLimiteExterior();

    TLinhasValor linhas_;
    IdDeclaracaoPtr id_;
    DeclaracaoCompleta* declaracao_ = nullptr;
};
