#pragma once
// The sheets' layouts, as the layout rule lays them in a view narrower than they are. While the
// view holds a sheet's natural width, a TGradeFluida is a QGridLayout and a TLinhaFluida a
// QHBoxLayout, untouched. Narrowed (Estreitar), each keeps its own arrangement while it has the
// room that arrangement needs with its inner layouts narrowed; with less, its rows flow:
// - their items stand side by side while they fit, then go on to the next line;
// - a caption stays beside the box that follows it while both fit, else it stands above it; in a
//   grid, the rows of a caption and its box put their boxes on one edge, the one the widest of
//   those captions needs, and a row whose box does not fit beside that edge flows on its own;
// - each item is no wider than the line (a text box scrolls its text, a description wraps) and
//   the ones that grow share what the line leaves;
// - in a grid, rows of boxes that share groups of columns (each year's caption, box and total)
//   keep them: the groups side by side while they fit, else each group wholly above the next.
// So a narrowed layout is no wider than its widest item. A form layout's captions stand above
// their fields, and a caption wider than the view wraps its words.

#include <QGridLayout>
#include <QHBoxLayout>

#include <map>
#include <set>
#include <utility>
#include <vector>

class TLayoutFluido {
public:
    virtual ~TLayoutFluido() = default;

    // Narrows every fluid layout below `raiz` for a view `largura` wide (0: widens them back); a
    // caption wider than the view wraps its words meanwhile. True when any changed.
    static bool Estreitar(QWidget* raiz, int largura);
    // Whether any fluid layout lies below `raiz`.
    static bool Existe(const QWidget* raiz);

protected:
    bool Estreito() const { return estreito_; }
    // The rows of items to flow, each in its order.
    virtual std::vector<std::vector<QLayoutItem*>> Linhas() const = 0;
    virtual const QLayout& Layout() const = 0;
    virtual int EspacoHorizontal() const = 0;
    virtual int EspacoVertical() const = 0;

    QSize MinimoEstreito() const;
    int AlturaEstreita(int largura) const;
    void ArrumarEstreito(const QRect& r);
    void Esquecer() { alturas_ = {-1, -1}; }

    // Lays the rows in `r` (only measures when `aplicar` is false); the height they take.
    virtual int Fluir(const QRect& r, bool aplicar) const;
    // Flows `linhas` in `area` (no margins) from its top; the height they take.
    int FluirLinhas(const std::vector<std::vector<QLayoutItem*>>& linhas, const QRect& area, bool aplicar) const;

private:

    bool estreito_ = false;
    mutable std::pair<int, int> alturas_{-1, -1};  // the last width asked and its height
};

// A Qt layout `Base` that flows its Linhas when narrowed, and is `Base` otherwise.
template <class Base>
class TFluido : public Base, public TLayoutFluido {
public:
    using Base::Base;

    QSize minimumSize() const override { return Estreito() ? MinimoEstreito() : Base::minimumSize(); }
    bool hasHeightForWidth() const override { return Estreito() || Base::hasHeightForWidth(); }
    int heightForWidth(int largura) const override { return Altura(largura, false); }
    int minimumHeightForWidth(int largura) const override { return Altura(largura, true); }
    // Its own layout while it has room for it, else its rows flow.
    void setGeometry(const QRect& r) override
    {
        if (!Estreito() || r.width() >= Base::minimumSize().width())
            return Base::setGeometry(r);
        QLayout::setGeometry(r);
        ArrumarEstreito(r);
    }
    void invalidate() override
    {
        Esquecer();
        Base::invalidate();
    }

protected:
    const QLayout& Layout() const override { return *this; }

private:
    int Altura(int largura, bool minima) const
    {
        const auto propria = [&] {
            return minima ? Base::minimumHeightForWidth(largura) : Base::heightForWidth(largura);
        };
        if (!Estreito())
            return propria();
        if (largura < Base::minimumSize().width())
            return AlturaEstreita(largura);
        return Base::hasHeightForWidth() ? propria() : Base::sizeHint().height();
    }
};

class TGradeFluida : public TFluido<QGridLayout> {
public:
    using TFluido::TFluido;

    // A table (captions beside columns of boxes under headings): narrowed, its captions wrap, so
    // that it keeps its columns while they fit; with less room each caption stands above the boxes
    // of its row, which keep their columns.
    void Tabela() { tabela_ = true; }
    bool EhTabela() const { return tabela_; }

protected:
    std::vector<std::vector<QLayoutItem*>> Linhas() const override;
    int EspacoHorizontal() const override { return horizontalSpacing(); }
    int EspacoVertical() const override { return verticalSpacing(); }
    int Fluir(const QRect& r, bool aplicar) const override;

private:
    struct Celula {
        QLayoutItem* item;
        int coluna;
        int colunas;
    };
    // The items shown, by row, each row in its columns' order.
    std::map<int, std::vector<Celula>> Celulas() const;
    // A run of rows, and the columns where its groups of columns start after the first (none: rows
    // that flow each on its own).
    struct Trecho {
        std::vector<std::vector<Celula>> linhas;
        std::vector<int> divisas;
    };
    std::vector<Trecho> Trechos() const;
    static std::set<int> Divisas(const std::vector<Celula>& celulas, int colunas);
    int FluirTabela(const QRect& r, bool aplicar) const;
    int FluirColunas(const Trecho& trecho, const QRect& area, bool aplicar) const;
    static bool LegendaECaixa(const std::vector<Celula>& celulas);
    // Flows `linhas` each on its own, the boxes beside their captions on one edge.
    int FluirAlinhadas(const std::vector<std::vector<Celula>>& linhas, const QRect& area, bool aplicar) const;

    bool tabela_ = false;
};

class TLinhaFluida : public TFluido<QHBoxLayout> {
public:
    using TFluido::TFluido;

protected:
    std::vector<std::vector<QLayoutItem*>> Linhas() const override;
    int EspacoHorizontal() const override { return spacing(); }
    int EspacoVertical() const override { return spacing(); }
};
