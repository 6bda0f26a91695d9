#pragma once
// "Dívidas e Ônus Reais": one debt at a time; code, description and the values at the end of
// both years, with their totals.

#include "forms/comum/TFichaRegistros.h"
#include "model/dividas/IIteratorDivida.h"

class QPlainTextEdit;
class TBevelLabel;
class TCurrencyEdit;
class TGridBox;

class TfmDividas : public TFichaRegistros {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Dívidas e Ônus Reais";
    static constexpr int ContextoAjuda = 8001;

    TfmDividas();

    TGridBox* gbTipoDivida;
    TBevelLabel* bvlTipoDivida;
    QPlainTextEdit* meDiscriminacao;
    TCurrencyEdit* ceValorAnoAnt;
    TCurrencyEdit* ceValorAnoBase;
    TBevelLabel* bvlTotalanoant;
    TBevelLabel* bvlTotalanobase;

protected:
    IListaRegistros& Registros() override { return lista_; }
    void CarregarRegistros(const IdDeclaracaoPtr& id) override;
    void ExibirTotais() override;

private:
    static TConfigRegistros Config(TfmDividas& ficha);
    Divida& Atual() const { return *lista_.Atual(); }
    // Marks the shown debt changed in the store's cache.
    void AtualizarDivida();

    IdDeclaracaoPtr id_;
    TListaRegistros<IIteratorDivida> lista_;
};
