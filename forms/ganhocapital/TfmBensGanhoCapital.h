#pragma once
// The three capital-gains sheets (real estate, movable assets, shareholdings): read-only views
// of the imported statement. This base lists the items and builds the pages they share (the
// buyer, the sale computation and the tax computation); each sheet adds its own pages.

#include <functional>
#include <memory>
#include <vector>

#include "forms/comum/TFrameExtrato.h"
#include "model/ganhocapital/IIteratorGanhoCapital.h"

class TfmBensGanhoCapital : public TFrameExtrato {
    Q_OBJECT
public:
    using Recuperar = std::function<std::shared_ptr<IIteratorGanhoCapital>(IFachadaKIRU&, const IdDeclaracaoPtr&)>;

    TXStringGrid* sgCalculo = nullptr;
    QWidget* pnPrazo = nullptr;

protected:
    TfmBensGanhoCapital(const QString& titulo, const QString& coluna, Recuperar recuperar);

    void Listar(const IdDeclaracaoPtr& id) override;
    void MostrarItem(int indice) override;

    // The list text of an item and the filling of the sheet's own pages.
    virtual QString TextoLista(BemGanhoCapital& bem) const { return Texto(bem.GetDescricaoBem()); }
    virtual void PreencherItem(BemGanhoCapital& bem) = 0;

    QFormLayout* MontarAdquirente(QWidget* pagina);
    void MontarApuracao(QWidget* pagina);
    void MontarCalculo(QWidget* pagina);
    void PreencherComum(BemGanhoCapital& bem, const char* textoSim);
    // The twelve months and the totals row of a sale in instalments.
    void PreencherGradeCalculoPrazo(BemGanhoCapital& bem);

    TBevelLabel* lPrazo = nullptr;
    TBevelLabel* lApuracaoResultado1 = nullptr;

private:
    Recuperar recuperar_;
    std::shared_ptr<IIteratorGanhoCapital> iterador_;
    std::vector<BemGanhoCapital*> itens_;
    TBevelLabel *lNome_ = nullptr, *lCpfCnpj_ = nullptr;
    TBevelLabel *lAlienacao_ = nullptr, *lCusto_ = nullptr;
    TBevelLabel *lGanho_ = nullptr, *lAliquota_ = nullptr, *lDevido_ = nullptr, *lPago_ = nullptr, *lIsento_ = nullptr,
                *lExclusivo_ = nullptr, *lIsentoPrazo_ = nullptr, *lExclusivoPrazo_ = nullptr;
    QWidget* pnUnico_ = nullptr;
};

// "Ganhos de Capital - Bens Imóveis".
class TfmBensImoveis : public TfmBensGanhoCapital {
    Q_OBJECT
public:
    TfmBensImoveis();
    QWidget* pnPermuta;
    QWidget* pnReducaoDiferida;
    TXStringGrid* sgReducaoDiferida;

protected:
    void AntesDeListar() override;
    void PreencherItem(BemGanhoCapital& bem) override;

private:
    TBevelLabel *lEspecificacao_, *lLogradouro_, *lNumero_, *lComplemento_, *lBairro_, *lCEP_, *lMunicipio_, *lUF_,
        *lDescricao_, *lAquisicao_, *lDataAlienacao_, *lValorAlienacao_, *lCustoPermuta_;
    TBevelLabel *lPassivel_, *lPercentual_, *lValorReducao_, *lResultado2_;
};

// "Ganhos de Capital - Bens Móveis".
class TfmBensMoveis : public TfmBensGanhoCapital {
    Q_OBJECT
public:
    TfmBensMoveis();

protected:
    void PreencherItem(BemGanhoCapital& bem) override;

private:
    TBevelLabel *lEspecificacao_, *lDescricao_, *lAquisicao_, *lDataAlienacao_, *lValorAlienacao_;
};

// "Ganhos de Capital - Participações Societárias".
class TfmBensParticipacoes : public TfmBensGanhoCapital {
    Q_OBJECT
public:
    TfmBensParticipacoes();
    TXStringGrid* sgCustoAquisicao;

protected:
    QString TextoLista(BemGanhoCapital& bem) const override;
    void PreencherItem(BemGanhoCapital& bem) override;

private:
    TBevelLabel *lSociedade_, *lCNPJ_, *lCidade_, *lUF_, *lDataAlienacao_, *lValorAlienacao_, *lTotalCusto_;
};
