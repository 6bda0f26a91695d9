#pragma once
// The summary sheets of the complete model: "Rendimentos Tributáveis e Deduções", "Cálculo do
// Imposto" (with the refund bank account and the instalments frame) and "Outras informações".
// Their figures come from one CalculosResumoCompleta filled by the model on every load.

#include <memory>

#include "forms/comum/TFichaResumo.h"
#include "model/resumos/CalculosResumoCompleta.h"

class QLabel;
class TBlocoBanco;
class TfrParcelamentoImposto;

// The figures of one load; the lines read them until the next load.
class TFichaResumoCompleta : public TFichaResumo {
    Q_OBJECT
public:
    using TFichaResumo::TFichaResumo;

protected:
    using Figura = double (CalculosResumoCompleta::*)() const;
    void Calcular(const IdDeclaracaoPtr& id) override;
    // A read-only line showing one figure.
    void Linha(const char* rotulo, const char* nome, Figura figura);

    std::unique_ptr<CalculosResumoCompleta> calculos_;
};

class TfmResumoCompleta : public TFichaResumoCompleta {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Rendimentos Tributáveis e Deduções";
    TfmResumoCompleta();
};

class TfmResumoOutras : public TFichaResumoCompleta {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Outras informações";
    TfmResumoOutras();
};

class TfmResumoCalculo : public TFichaResumoCompleta {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Cálculo do Imposto";

    TfmResumoCalculo();
    ~TfmResumoCalculo() override;

    void Finalizar() override;
    void Salvar() override;
    void HabilitarBanco(bool habilitado);

    TBlocoBanco* Banco;
    QWidget* pnPagamento;
    TfrParcelamentoImposto* Parcelamento() const { return parcelamento_; }

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    void LiberarParcelamento();

    TfrParcelamentoImposto* parcelamento_ = nullptr;
    IdDeclaracaoPtr id_;
};
