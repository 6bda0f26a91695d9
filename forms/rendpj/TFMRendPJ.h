#pragma once
// Taxable income received from legal entities, one paying source at a time, by the titular
// (TFMRendPJ) or by the dependants (TFMRendPjDependentes, which adds the dependant's CPF). The
// official contribution and the 13th salary exist only in the complete model. Unlike most
// sheets these are created anew each time the sheet tree is built.

#include "forms/comum/TFichaRegistros.h"
#include "model/rendpj/IIteratorRendPJ.h"

class QLabel;
class QLineEdit;
class TBevelLabel;
class TCurrencyEdit;
class TEditMascara;

class TFMRendPJ : public TFichaRegistros {
    Q_OBJECT
public:
    TFMRendPJ() : TFMRendPJ(false) {}

    void Finalizar() override;

    TEditMascara* leCpfDependente = nullptr;
    QLineEdit* leNomeFonte;
    QLineEdit* leNIFonte;
    TCurrencyEdit* eRendimentos;
    TCurrencyEdit* ePrevidenciaOficial;
    TCurrencyEdit* eImpostoFonte;
    TCurrencyEdit* eDecimoTerceiro;
    TBevelLabel* bvlPrincipalFonte;
    TBevelLabel* bvlTotalRendimentos;
    TBevelLabel* bvlTotalPrevidencia;
    TBevelLabel* bvlTotalImposto;
    TBevelLabel* bvlTotalDecimoTerceiro;

protected:
    explicit TFMRendPJ(bool dependentes);

    IListaRegistros& Registros() override { return lista_; }
    void CarregarRegistros(const IdDeclaracaoPtr& id) override;
    void ExibirTotais() override;
    bool PodeNavegar() override;

private:
    RendPJ& Atual() const { return *lista_.Atual(); }
    bool ConfirmarImpostoSemRendimento();

    const bool dependentes_;
    bool avisoPendente_ = true;
    bool completa_ = true;
    IdDeclaracaoPtr id_;
    TListaRegistros<IIteratorRendPJ> lista_;
    std::vector<QWidget*> soCompleta_;
};

class TFMRendPjDependentes : public TFMRendPJ {
    Q_OBJECT
public:
    TFMRendPjDependentes() : TFMRendPJ(true) {}
};
