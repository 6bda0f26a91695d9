#pragma once
// "Demais Rendimentos e Imposto Pago" of the simplified model, of the titular and of the
// dependants: one sheet over two tables of the five accessor pairs of RendImpostoPago. Every
// field saves the record at once.

#include "forms/comum/TFicha.h"
#include "forms/comum/TLinhasValor.h"

class RendImpostoPago;
class TCurrencyEdit;

class TfmRendImpPago : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Demais Rendimentos e Imposto Pago do Titular";

    TfmRendImpPago();

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void Salvar() override;

    // The five edits in the order of the rows 01 to 05.
    TCurrencyEdit* Linhas[5] = {};
    TCurrencyEdit* ceTotRendTribPFImpPago;
    TCurrencyEdit* ceCarneLeaoPFImpPago;

protected:
    explicit TfmRendImpPago(bool dependentes);
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    void GravarLinha(int linha, double valor);
    bool ConfirmarCarneLeao(double valor);

    TLinhasValor linhas_;
    bool dependentes_;
    IdDeclaracaoPtr id_;
    RendImpostoPago* registro_ = nullptr;
};

class TfmRendImpPagoDependente : public TfmRendImpPago {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Demais Rendimentos e Imposto Pago dos Dependentes";

    TfmRendImpPagoDependente() : TfmRendImpPago(true) {}
};
