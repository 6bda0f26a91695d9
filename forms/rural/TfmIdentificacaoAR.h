#pragma once
// "Dados e Identificação do Imóvel Explorado - Brasil / - Exterior": one rural property at a
// time, with its activity code, name, location, number (Brazil only), area, participation and
// exploitation condition; the opening notice on every second load.

#include "forms/comum/TFichaRegistrosAR.h"
#include "model/rural/imoveis/IIteratorIdentificacaoAR.h"

class QLabel;
class QLineEdit;
class TBevelLabel;
class TCurrencyEdit;
class TEditMascara;
class TGridBox;

class TfmIdentificacaoAR : public TFichaRegistrosAR {
    Q_OBJECT
public:
    TfmIdentificacaoAR();

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;

    TGridBox* gbCodImovel;
    TBevelLabel* bvlCodImovel;
    QLineEdit* eNomeImovel;
    QLineEdit* eLocalizacao;
    QLabel* lNumeroKLT;
    TEditMascara* eNumeroKLT;
    TCurrencyEdit* meArea;
    TCurrencyEdit* meParticipacao;
    TGridBox* gbCondExploracao;
    TBevelLabel* bvlCondExploracao;

protected:
    IListaRegistros& Registros() override { return lista_; }
    void PrepararLado() override;
    void CarregarLista() override;

private:
    static TConfigRegistros Config(TfmIdentificacaoAR& ficha);
    IdentificacaoAR& Atual() const { return *lista_.Atual(); }
    // Marks the shown property changed in the store's cache.
    void AtualizarImovel();
    // Codes 10, 11 and 12 require the property's name, location and area.
    bool ExigeDados() const;
    void DigitarCodigo();
    void DigitarCondicao();
    void MostrarAviso();

    TListaRegistros<IIteratorIdentificacaoAR> lista_;
    int avisos_ = 0;
    bool naPendencia_ = false;
};
