#pragma once
// "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva": six lines carried from other
// sheets and statements, three typed lines (each with its auxiliary table) and the total.

#include "forms/comum/TFicha.h"
#include "forms/comum/TLinhasValor.h"

class QLineEdit;
class QToolButton;
class RendTribExclusiva;
class TBevelLabel;
class TCurrencyEdit;

class TfmTribExcl : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva";

    TfmTribExcl();

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void Salvar() override;

    TCurrencyEdit* eAplicacoesFinanc;
    QLineEdit* eDescOutros;
    TCurrencyEdit* eValorOutros;
    TCurrencyEdit* eRendDependentes;
    TBevelLabel* blTotal;
    QToolButton* BtQuadroAuxiliarAplicacoes;
    QToolButton* BtQuadroAuxiliarOutros;
    QToolButton* BtQuadroAuxiliarRendTribExc;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    // Opens the auxiliary table of a line and runs the line's exit with the value carried.
    void Transportar(const char* lista, TCurrencyEdit* edit, QLineEdit* descricao);

    TLinhasValor linhas_;
    IdDeclaracaoPtr id_;
    RendTribExclusiva* rend_ = nullptr;
};
