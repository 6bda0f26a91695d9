#pragma once
// "Dívidas Vinculadas à Atividade Rural - Brasil / - Exterior": one debt of the rural activity
// at a time, with its description and the amounts contracted and paid.

#include "forms/comum/TFichaRegistrosAR.h"
#include "model/rural/dividas/IIteratorDividasAR.h"

class QPlainTextEdit;
class TCurrencyEdit;

class TfmDividasAR : public TFichaRegistrosAR {
    Q_OBJECT
public:
    TfmDividasAR();

    QPlainTextEdit* meDiscriminacao;
    TCurrencyEdit* ceContraidasAnoAnt;
    TCurrencyEdit* ceContraidasAnoBase;
    TCurrencyEdit* CEPagasAnoBase;

protected:
    IListaRegistros& Registros() override { return lista_; }
    void CarregarLista() override;

private:
    DividaAR& Atual() const { return *lista_.Atual(); }
    // Marks the shown debt changed in the store's cache.
    void AtualizarDivida();

    TListaRegistros<IIteratorDividasAR> lista_;
};
