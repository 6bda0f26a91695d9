#pragma once
// "Bens da Atividade Rural - Brasil / - Exterior": one asset of the rural activity at a time,
// with its code, its country (abroad only), description and value.

#include "forms/comum/TFichaRegistrosAR.h"
#include "model/rural/bens/IIteratorBensAR.h"

class IFonteTabelasGUI;
class QLabel;
class QPlainTextEdit;
class TBevelLabel;
class TCurrencyEdit;
class TGridBox;

class TfmBensAR : public TFichaRegistrosAR {
    Q_OBJECT
public:
    TfmBensAR();

    // The tables of the boxes (none: the facade's); the asset-code table may have no rows.
    void SetFonteTabelas(IFonteTabelasGUI* fonte) { fonteTabelas_ = fonte; }

    TGridBox* gbTipobemAR;
    TBevelLabel* bvlTipobem;
    QLabel* lPais;
    TGridBox* gbPaises;
    TBevelLabel* bvPais;
    QPlainTextEdit* meDiscriminacao;
    TCurrencyEdit* ceValor;

protected:
    IListaRegistros& Registros() override { return lista_; }
    void PrepararLado() override;
    void CarregarLista() override;

private:
    static TConfigRegistros Config(TfmBensAR& ficha);
    IFonteTabelasGUI* fonteTabelas_ = nullptr;
    BemAR& Atual() const { return *lista_.Atual(); }
    // Marks the shown asset changed in the store's cache.
    void AtualizarBem();
    void DigitarCodigo();
    // Shows the asset code and its description; the model's check decides whether the code is
    // valid (the table may have no rows). True when it is.
    bool ExibirTipo(const std::string& codigo);
    bool ExibirPais(const std::string& codigo);

    TListaRegistros<IIteratorBensAR> lista_;
};
