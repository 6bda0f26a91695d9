#pragma once
// The summaries of the simplified model: "Resumo da Declaração" (figures, quotas of the tax to
// pay, refund bank account) and "Transportes" (the totals the statements carry, read-only).

#include <memory>

#include "forms/comum/TFichaResumo.h"
#include "model/resumos/CalculosResumoSimples.h"
#include "model/resumos/CalculosTransporte.h"

class Declaracao;
class QSpinBox;
class TBevelLabel;
class TBlocoBanco;

class TfmResumoSimples : public TFichaResumo {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Resumo da Declaração";

    TfmResumoSimples();

    void Salvar() override;
    void HabilitarBanco(bool habilitado);
    void HabilitarQuotas(bool habilitado);

    QSpinBox* seQuotasSimples;
    TBevelLabel* blValorQuota;
    TBlocoBanco* Banco;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;
    void Calcular(const IdDeclaracaoPtr& id) override;

private:
    void MudouQuotas(int valor);

    std::unique_ptr<CalculosResumoSimples> calculos_;
    IdDeclaracaoPtr id_;
    // 0 at creation, 1 after the first change, 2 once the payment notice was shown.
    int aviso_ = 0;
    // The asset and debt totals asked of the facade at load.
    double bens_[2] = {};
    double dividas_[2] = {};
};

class TfmTransportes : public TFichaResumo {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Transportes";

    TfmTransportes();

protected:
    void Calcular(const IdDeclaracaoPtr& id) override;

private:
    std::unique_ptr<CalculosTransporte> calculos_;
};
