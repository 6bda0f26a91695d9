#pragma once
// The balance of tax to pay and the number of quotas (1 to 6) with the value of each. A frame
// without a sheet of its own: the tax-computation sheet and the quota dialog embed it.

#include "forms/comum/TFrameGenerico.h"

class Declaracao;
class QSpinBox;
class TBevelLabel;

class TfrParcelamentoImposto : public TFrameGenerico {
    Q_OBJECT
public:
    TfrParcelamentoImposto();

    void Carregar(const IdDeclaracaoPtr& id) override;
    void Salvar() override;
    // Hosts enable the quota count exactly when there is tax to pay.
    void SetHabilitado(bool habilitado);

    TBevelLabel* blSaldo;
    QSpinBox* eQuotasCompleta;
    TBevelLabel* blValorQuota;

private:
    void Mudou(int valor);

    IdDeclaracaoPtr id_;
    // 0 at creation, 1 after the first change, 2 once the payment notice was shown.
    int aviso_ = 0;
};
