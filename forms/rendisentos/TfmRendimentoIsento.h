#pragma once
// "Rendimentos Isentos e Não-Tributáveis": thirteen lines and the total. Line 04 is filled
// through the capital-gains dialog, line 06 is computed, four lines have an auxiliary table.

#include "forms/comum/TFicha.h"
#include "forms/comum/TLinhasValor.h"

class QLineEdit;
class QToolButton;
class RendIsentosNaoTributaveis;
class TBevelLabel;
class TCurrencyEdit;

class TfmRendimentoIsento : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Rendimentos Isentos e Não-Tributáveis";

    TfmRendimentoIsento();

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void Salvar() override;

    // The typed lines 01 to 13 (04 and 06 are not typed: null there).
    TCurrencyEdit* Linhas[13] = {};
    TCurrencyEdit* ceIsentoGanhos;
    TCurrencyEdit* ceIsentoAposentadoria;
    QLineEdit* eIsentoDescricao;
    TBevelLabel* blIsentoRural;
    TBevelLabel* blIsentoTotal;
    QToolButton* BtQuadroAuxiliarLucros;
    QToolButton* BtQuadroAuxiliarPoupanca;
    QToolButton* BtQuadroAuxiliarOutros;
    QToolButton* BtQuadroAuxiliarDepend;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    void LinhaSimples(int indice);
    void GravarSimples(int indice, double valor);
    // Saves the sheet and opens the capital-gains dialog; line 04 then shows its total.
    void AbrirGanhosCapital(const std::string& linha = {});
    void GravarAposentadoria(double valor);
    void Transportar(const char* lista, TCurrencyEdit* edit, QLineEdit* descricao);

    TLinhasValor linhas_;
    IdDeclaracaoPtr id_;
    RendIsentosNaoTributaveis* rend_ = nullptr;
    bool abrindoGanhos_ = false;
};
