#pragma once
// "Receitas e Despesas - Exterior": the rural activity of one country at a time, revenue and
// expenses in the country's currency and the result the taxpayer converted to US dollars,
// with the total of those results. Offers the import of the rural cash-book export file.

#include "forms/comum/TFichaRegistros.h"
#include "model/rural/receitas/IIteratorReceitasDespesasExteriorAR.h"

class QPushButton;
class TBevelLabel;
class TCurrencyEdit;
class TGridBox;

class TFMReceitasDespesasExteriorAR : public TFichaRegistros {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Receitas e Despesas - Exterior";
    static constexpr int ContextoAjuda = 14002;

    TFMReceitasDespesasExteriorAR();

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;

    TGridBox* gbPaisesExt;
    TBevelLabel* bvPaisExt;
    TCurrencyEdit* eReceitaBruta;
    TCurrencyEdit* eDespesasCusteio;
    TCurrencyEdit* eResultadoME;
    TCurrencyEdit* eResultadoDolar;
    TBevelLabel* bvlTotalResultadoDolar;
    QPushButton* Button1;

protected:
    IListaRegistros& Registros() override { return lista_; }
    void CarregarRegistros(const IdDeclaracaoPtr& id) override;
    void ExibirTotais() override;

private:
    ReceitaDespesaExteriorAR& Atual() const { return *lista_.Atual(); }
    // Marks the shown country changed in the store's cache.
    void AtualizarLinha();
    void DigitarPais();
    // Shows the import's first screen, then the sheet again when the import brought data.
    void Importar(bool sempreRecarregar);

    IdDeclaracaoPtr id_;
    TListaRegistros<IIteratorReceitasDespesasExteriorAR> lista_;
    bool semOferta_ = false;
};
