#pragma once
// "Apuração do Resultado - Brasil / - Exterior": how the side's taxable and non-taxable rural
// results are reached, every figure computed by the side's ResultadoAR, and the few amounts the
// user types for the side. A simplified declaration with a rural loss is offered the full
// model; the conversion is asked of the host and runs once the load is over.

#include <array>

#include "forms/comum/TFicha.h"
#include "forms/comum/TLadoRural.h"
#include "forms/comum/TLinhasValor.h"

class ResultadoAR;
class TCurrencyEdit;

class TfmResultadoAR : public TFicha {
    Q_OBJECT
public:
    TfmResultadoAR();

    void Atualizar() override;
    void Salvar() override;

    TCurrencyEdit* ceReceitaBrutaTotal;
    TCurrencyEdit* ceDespesasCusteioInvestimento;
    TCurrencyEdit* ceResultadoI;
    TCurrencyEdit* cePrejuizoExercicioAnterior;
    TCurrencyEdit* ceResultadoAposCompensacaoPrejuizo;
    TCurrencyEdit* ceOpcaoPeloArbitramentoReceitaBruta;
    TCurrencyEdit* ceResultadoTributavel;
    TCurrencyEdit* cePrejuizoCompensar;
    TCurrencyEdit* ceReceitaRecebidaAnoExercicioVenda;
    TCurrencyEdit* ceAdiantamentoAnoBase;
    TCurrencyEdit* ceResultadoNaoTributavel;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    struct Linha;
    static const Linha kLinhas[];
    static constexpr int kQuantidade = 11;

    bool Exterior() const { return lado_.Exterior(); }
    void AplicarLado();
    // Shows every line from the model; saves when something changed.
    void AtualizarLinhas();
    // A typed amount: stored, then every line shown again.
    void Gravar(void (ResultadoAR::*gravar)(const double&), double valor);
    void VerificarPrejuizo();

    TLadoRural lado_;
    TLinhasValor linhas_;
    IdDeclaracaoPtr id_;
    ResultadoAR* resultado_ = nullptr;
    std::array<TCurrencyEdit*, kQuantidade> caixas_{};
};
