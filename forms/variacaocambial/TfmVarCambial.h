/*
 * The subclasses differ in what their Recuperar callback returns and in how PreencherItem casts an
 * item and spreads it over their pages. Listar fills the list and itens_ together. A selection
 * calls MostrarItem, which hands the item at that index to PreencherItem. The Montar* helpers run
 * in the subclass constructors and return widget pointers kept in members. The matching Preencher*
 * helpers refill those widgets for each item and depend on the label order that Montar* created.
 */
#pragma once
// The four foreign-currency statement sheets: operations received in reais, in foreign
// currency, in both, and sales of foreign cash; read-only views of the imported statement.
// This base lists the items and builds the pages the operation sheets share.

#include <functional>
#include <memory>
#include <vector>

#include "forms/comum/TFrameExtrato.h"
#include "model/variacaocambial/IIteratorVariacaoCambial.h"

class ApuracaoVCEstrangeira;
class Especie;
class ApuracaoVCReal;
class IdentificacaoVC;
class QPushButton;

class TfmVarCambial : public TFrameExtrato {
    Q_OBJECT
public:
    using Recuperar = std::function<std::shared_ptr<IIteratorVariacaoCambial>(IFachadaKIRU&, const IdDeclaracaoPtr&)>;

protected:
    // Protected: only the four sheets construct it, each passing a callback that reads its own
    // kind of item.
    TfmVarCambial(const QString& titulo, const QString& coluna, Recuperar recuperar);

    void Listar(const IdDeclaracaoPtr& id) override;
    // indice is the list row, equal to the item's position in itens_; an out-of-range index does
    // nothing.
    void MostrarItem(int indice) override;
    virtual QString TextoLista(VariacaoCambial& item) const = 0;
    // The number shown in column "Item" (the item number; the foreign-cash list shows the row).
    virtual int NumeroLista(VariacaoCambial& item, int posicao) const;
    // Receives the chosen row's item; each subclass static_casts it to its own item type.
    virtual void PreencherItem(VariacaoCambial& item) = 0;

    // The pages shared by the operation sheets.
    struct Identificacao {
        TBevelLabel *nome, *numero, *especificacao, *endereco, *descricao, *aquisicao, *alienacao, *prestacao;
        // One label per entry of the groups given to MontarIdentificacao, in that order.
        std::vector<TBevelLabel*> valores;
    };
    Identificacao MontarIdentificacao(QWidget* pagina, const std::vector<std::pair<QString, QStringList>>& grupos,
                                      const QString& pergunta);
    void PreencherIdentificacao(const Identificacao& campos, const IdentificacaoVC& id, const std::vector<double>& valores);

    struct ApuracaoReais {
        // After a Preencher call, exactly one of these two panels is visible.
        QWidget *pnUnico, *pnPrazo;
        // Eight columns for the reais apuração, ten for the dollar one.
        TXStringGrid* grade;
        std::vector<TBevelLabel*> campos;
    };
    ApuracaoReais MontarApuracaoReais(QWidget* pagina);
    void PreencherApuracaoReais(const ApuracaoReais& a, const ApuracaoVCReal& ap, bool prestacao);
    std::vector<TBevelLabel*> MontarAjuste(QWidget* pagina);
    void PreencherAjuste(const std::vector<TBevelLabel*>& campos, const ApuracaoVCReal& ap);

    using ApuracaoDolar = ApuracaoReais;
    // The dollar apuração reuses the same struct, with nine labels and a ten-column grid.
    ApuracaoDolar MontarApuracaoDolar(QWidget* pagina);
    void PreencherApuracaoDolar(const ApuracaoDolar& a, const ApuracaoVCEstrangeira& ap, bool prestacao);

private:
    // Called on every Listar to get a fresh iterator.
    Recuperar recuperar_;
    std::shared_ptr<IIteratorVariacaoCambial> iterador_;
    // Item pointers in list order: index i is list row i. Rebuilt on each Listar.
    std::vector<VariacaoCambial*> itens_;
};

class TfmVarCambialAlienacaoReais : public TfmVarCambial {
    Q_OBJECT
public:
    TfmVarCambialAlienacaoReais();

protected:
    void AntesDeListar() override;
    QString TextoLista(VariacaoCambial& item) const override;
    void PreencherItem(VariacaoCambial& item) override;

private:
    Identificacao identificacao_;
    ApuracaoReais apuracao_;
    std::vector<TBevelLabel*> ajuste_;
};

class TfmVarCambialAlienacaoMoedaEstrangeira : public TfmVarCambial {
    Q_OBJECT
public:
    TfmVarCambialAlienacaoMoedaEstrangeira();

protected:
    QString TextoLista(VariacaoCambial& item) const override;
    void PreencherItem(VariacaoCambial& item) override;

private:
    Identificacao identificacao_;
    ApuracaoDolar apuracao_;
};

class TfmVarCambialAmbasMoedas : public TfmVarCambial {
    Q_OBJECT
public:
    TfmVarCambialAmbasMoedas();
    TXStringGrid* sgConsolidado;

protected:
    QString TextoLista(VariacaoCambial& item) const override;
    void PreencherItem(VariacaoCambial& item) override;

private:
    Identificacao identificacao_;
    ApuracaoReais reais_;
    std::vector<TBevelLabel*> ajuste_;
    ApuracaoDolar dolar_;
    // The consolidated-tax panels: the grid when the operation is a prestação, the labels
    // otherwise.
    QWidget *pnConsolidado_, *pnConsolidadoUnico_;
    TBevelLabel *lImposto1_, *lImposto2_, *lConsolidado_;
};

class TfmVarCambialAlienacaoEspecie : public TfmVarCambial {
    Q_OBJECT
public:
    TfmVarCambialAlienacaoEspecie();
    QPushButton *btnPrimeiro, *btnAnterior, *btnProximo, *btnUltimo;

protected:
    QString TextoLista(VariacaoCambial& item) const override;
    int NumeroLista(VariacaoCambial& item, int posicao) const override;
    void PreencherItem(VariacaoCambial& item) override;

private:
    void MostrarVenda(int posicao);

    std::vector<TBevelLabel*> venda_;
    TBevelLabel *lGanho_, *lImposto_;
    // Null until the first PreencherItem; the navigation buttons do nothing while it is null.
    Especie* moeda_ = nullptr;
    // Index of the sale on screen; changed only by an accepted MostrarVenda or by PreencherItem.
    int venda_atual_ = 0;
};
