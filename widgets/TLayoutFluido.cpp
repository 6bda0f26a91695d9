#include "widgets/TLayoutFluido.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include "widgets/TBevelLabel.h"

namespace {

// A form layout's own wrap policy, kept while it is narrowed; set on a caption that wraps only
// while narrowed.
constexpr const char* kQuebraPropria = "kiruQuebraPropria";

// The width an item asks for on a line `livre` wide: its hint, within its limits and the line.
int Preferida(const QLayoutItem& item, int livre)
{
    const int minimo = item.minimumSize().width();
    const int maximo = std::max(minimo, item.maximumSize().width());
    return std::min(std::clamp(item.sizeHint().width(), minimo, maximo), livre);
}

int AlturaDoItem(const QLayoutItem& item, int largura)
{
    if (item.hasHeightForWidth())
        return item.heightForWidth(largura);
    const int altura = std::max(item.sizeHint().height(), item.minimumSize().height());
    // A widget that asks for no height keeps the one it has.
    return altura > 0 || !item.widget() ? altura : item.widget()->height();
}

// Growing items share what their line leaves: the expanding ones, and a text that wraps, which
// flows in the room it is given.
bool Cresce(const QLayoutItem& item)
{
    const auto* rotulo = qobject_cast<QLabel*>(item.widget());
    return (item.expandingDirections() & Qt::Horizontal) || (rotulo && rotulo->wordWrap());
}

// A caption: it names the item after it, and goes to the next line with it.
bool Legenda(const QLayoutItem& item)
{
    return qobject_cast<QLabel*>(item.widget());
}

} // namespace

bool TLayoutFluido::Estreitar(QWidget* raiz, int largura)
{
    const bool estreito = largura > 0;
    bool mudou = false;
    // The captions of a table.
    std::set<const QWidget*> tabelas;
    for (const QLayout* layout : raiz->findChildren<QLayout*>())
        if (const auto* grade = dynamic_cast<const TGradeFluida*>(layout); grade && grade->EhTabela())
            for (int i = 0; i < grade->count(); ++i) tabelas.insert(grade->itemAt(i)->widget());
    for (QLabel* rotulo : raiz->findChildren<QLabel*>()) {
        const bool quebrada = rotulo->property(kQuebraPropria).isValid();
        if (estreito && !quebrada && !rotulo->wordWrap() && !qobject_cast<TBevelLabel*>(rotulo->parentWidget()) &&
            !Qt::mightBeRichText(rotulo->text()) && (rotulo->sizeHint().width() > largura || tabelas.count(rotulo))) {
            rotulo->setProperty(kQuebraPropria, true);
            rotulo->setWordWrap(true);
            mudou = true;
        } else if (!estreito && quebrada) {
            rotulo->setWordWrap(false);
            rotulo->setProperty(kQuebraPropria, QVariant());
            mudou = true;
        }
    }
    for (QLayout* layout : raiz->findChildren<QLayout*>()) {
        // A form's captions stand above their fields.
        if (auto* formulario = qobject_cast<QFormLayout*>(layout)) {
            const QVariant propria = formulario->property(kQuebraPropria);
            if (estreito && !propria.isValid()) {
                formulario->setProperty(kQuebraPropria, static_cast<int>(formulario->rowWrapPolicy()));
                formulario->setRowWrapPolicy(QFormLayout::WrapAllRows);
                mudou = true;
            } else if (!estreito && propria.isValid()) {
                formulario->setRowWrapPolicy(static_cast<QFormLayout::RowWrapPolicy>(propria.toInt()));
                formulario->setProperty(kQuebraPropria, QVariant());
                mudou = true;
            }
            continue;
        }
        auto* fluido = dynamic_cast<TLayoutFluido*>(layout);
        if (!fluido || fluido->estreito_ == estreito)
            continue;
        fluido->estreito_ = estreito;
        mudou = true;
    }
    if (!mudou)
        return false;
    // The sizes every layout and widget item keeps are measured again.
    for (QLayout* layout : raiz->findChildren<QLayout*>()) layout->invalidate();
    for (QWidget* w : raiz->findChildren<QWidget*>())
        if (w->layout())
            w->updateGeometry();
    if (raiz->layout())
        raiz->layout()->invalidate();
    raiz->updateGeometry();
    return true;
}

bool TLayoutFluido::Existe(const QWidget* raiz)
{
    for (QLayout* layout : raiz->findChildren<QLayout*>())
        if (dynamic_cast<TLayoutFluido*>(layout) || qobject_cast<QFormLayout*>(layout))
            return true;
    return false;
}

QSize TLayoutFluido::MinimoEstreito() const
{
    const QMargins margens = Layout().contentsMargins();
    int largura = 0;
    for (const auto& linha : Linhas())
        for (const QLayoutItem* item : linha) largura = std::max(largura, item->minimumSize().width());
    largura += margens.left() + margens.right();
    return {largura, AlturaEstreita(largura)};
}

int TLayoutFluido::AlturaEstreita(int largura) const
{
    if (alturas_.first != largura)
        alturas_ = {largura, Fluir(QRect(0, 0, largura, 0), false)};
    return alturas_.second;
}

void TLayoutFluido::ArrumarEstreito(const QRect& r)
{
    Fluir(r, true);
}

int TLayoutFluido::Fluir(const QRect& r, bool aplicar) const
{
    const QRect area = r.marginsRemoved(Layout().contentsMargins());
    const QMargins margens = Layout().contentsMargins();
    return FluirLinhas(Linhas(), area, aplicar) + margens.top() + margens.bottom();
}

int TLayoutFluido::FluirLinhas(const std::vector<std::vector<QLayoutItem*>>& linhas, const QRect& area,
                               bool aplicar) const
{
    const int livre = std::max(area.width(), 1);
    const int espacoH = std::max(EspacoHorizontal(), 0);
    const int espacoV = std::max(EspacoVertical(), 0);
    int y = area.y();
    bool primeira = true;

    // Lays one line: each item its width, the growing ones sharing what is left, all as high as
    // the highest (within their own limits), centred in it.
    const auto assentar = [&](const std::vector<QLayoutItem*>& linha) {
        if (linha.empty())
            return;
        std::vector<int> larguras;
        int usada = espacoH * static_cast<int>(linha.size() - 1);
        int crescem = 0;
        for (const QLayoutItem* item : linha) {
            larguras.push_back(Preferida(*item, livre));
            usada += larguras.back();
            crescem += Cresce(*item);
        }
        for (size_t i = 0; i < linha.size() && usada < livre && crescem > 0; ++i) {
            if (!Cresce(*linha[i]))
                continue;
            const int parte = (livre - usada) / crescem--;
            const int nova = std::min(larguras[i] + parte, std::max(linha[i]->maximumSize().width(), larguras[i]));
            usada += nova - larguras[i];
            larguras[i] = nova;
        }
        int altura = 0;
        for (size_t i = 0; i < linha.size(); ++i) altura = std::max(altura, AlturaDoItem(*linha[i], larguras[i]));
        if (!primeira)
            y += espacoV;
        primeira = false;
        if (aplicar) {
            int x = area.x();
            for (size_t i = 0; i < linha.size(); ++i) {
                const int h = std::min(altura, std::max(linha[i]->maximumSize().height(), AlturaDoItem(*linha[i], larguras[i])));
                linha[i]->setGeometry(QRect(x, y + (altura - h) / 2, larguras[i], h));
                x += larguras[i] + espacoH;
            }
        }
        y += altura;
    };

    for (const std::vector<QLayoutItem*>& itens : linhas) {
        std::vector<QLayoutItem*> linha;
        int x = 0;
        for (QLayoutItem* item : itens) {
            const int largura = Preferida(*item, livre);
            if (!linha.empty() && x + espacoH + largura > livre) {
                // A caption goes on with the item it names, unless it is alone on its line.
                std::vector<QLayoutItem*> seguinte;
                if (linha.size() > 1 && Legenda(*linha.back())) {
                    seguinte.push_back(linha.back());
                    linha.pop_back();
                }
                assentar(linha);
                linha = seguinte;
                x = linha.empty() ? 0 : Preferida(*linha.back(), livre);
                if (!linha.empty() && x + espacoH + largura > livre) {
                    assentar(linha);
                    linha.clear();
                    x = 0;
                }
            }
            x += (linha.empty() ? 0 : espacoH) + largura;
            linha.push_back(item);
        }
        assentar(linha);
    }
    return y - area.y();
}

// TGradeFluida

std::map<int, std::vector<TGradeFluida::Celula>> TGradeFluida::Celulas() const
{
    std::map<int, std::vector<Celula>> linhas;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (!item || item->isEmpty())
            continue;
        int linha = 0, coluna = 0, nLinhas = 0, nColunas = 0;
        getItemPosition(i, &linha, &coluna, &nLinhas, &nColunas);
        linhas[linha].push_back({item, coluna, nColunas});
    }
    for (auto& [linha, celulas] : linhas)
        std::sort(celulas.begin(), celulas.end(), [](const Celula& a, const Celula& b) { return a.coluna < b.coluna; });
    return linhas;
}

std::vector<std::vector<QLayoutItem*>> TGradeFluida::Linhas() const
{
    std::vector<std::vector<QLayoutItem*>> linhas;
    for (const auto& [numero, celulas] : Celulas()) {
        linhas.emplace_back();
        for (const Celula& c : celulas) linhas.back().push_back(c.item);
    }
    return linhas;
}

// The columns between which no item of the row stands across (1 to `colunas` - 1); any, in a row
// of captions only, which read as headings of what follows. Empty for a row of captions and boxes.
std::set<int> TGradeFluida::Divisas(const std::vector<Celula>& celulas, int colunas)
{
    const bool legendas = std::all_of(celulas.begin(), celulas.end(), [](const Celula& c) { return Legenda(*c.item); });
    const bool caixas = std::none_of(celulas.begin(), celulas.end(), [](const Celula& c) { return Legenda(*c.item); });
    std::set<int> divisas;
    for (int d = 1; d < colunas && (legendas || caixas); ++d)
        if (legendas || std::none_of(celulas.begin(), celulas.end(),
                                     [d](const Celula& c) { return c.coluna < d && d < c.coluna + c.colunas; }))
            divisas.insert(d);
    return divisas;
}

std::vector<TGradeFluida::Trecho> TGradeFluida::Trechos() const
{
    std::vector<Trecho> trechos;
    std::set<int> comuns;
    for (const auto& [numero, celulas] : Celulas()) {
        const std::set<int> divisas = Divisas(celulas, columnCount());
        std::set<int> ambas;
        std::set_intersection(comuns.begin(), comuns.end(), divisas.begin(), divisas.end(), std::inserter(ambas, ambas.end()));
        if (trechos.empty() || ambas.empty()) {
            trechos.push_back({});
            ambas = divisas;
        }
        trechos.back().linhas.push_back(celulas);
        trechos.back().divisas.assign(ambas.begin(), ambas.end());
        comuns = ambas;
    }
    // A group of columns holds boxes of two rows at least, else it joins the group before it (the
    // first, the one after it); columns are then rows of boxes, two at least, in more than one group.
    for (Trecho& trecho : trechos) {
        std::vector<int>& divisas = trecho.divisas;
        for (size_t g = divisas.size() + 1; g-- > 0 && !divisas.empty();) {
            const int inicio = g == 0 ? 0 : divisas[g - 1];
            const int fim = g == divisas.size() ? columnCount() : divisas[g];
            const int linhas = static_cast<int>(std::count_if(trecho.linhas.begin(), trecho.linhas.end(), [&](const auto& celulas) {
                return !Legenda(*celulas.front().item) && std::any_of(celulas.begin(), celulas.end(), [&](const Celula& c) {
                           return c.coluna >= inicio && c.coluna < fim;
                       });
            }));
            if (linhas < 2)
                divisas.erase(divisas.begin() + static_cast<std::ptrdiff_t>(g == 0 ? 0 : g - 1));
        }
        int repartidas = 0;
        for (const auto& celulas : trecho.linhas) {
            std::set<size_t> grupos;
            for (const Celula& c : celulas)
                grupos.insert(std::upper_bound(trecho.divisas.begin(), trecho.divisas.end(), c.coluna) - trecho.divisas.begin());
            repartidas += grupos.size() > 1 && !Legenda(*celulas.front().item);
        }
        if (repartidas < 2)
            trecho.divisas.clear();
    }
    return trechos;
}

int TGradeFluida::Fluir(const QRect& r, bool aplicar) const
{
    if (tabela_)
        return FluirTabela(r, aplicar);
    // Rows that share groups of columns (a year's caption, box and total) keep them: side by side
    // while they fit, else each group's items wholly above the next group's; other rows flow.
    const QRect area = r.marginsRemoved(contentsMargins());
    const int espacoV = std::max(verticalSpacing(), 0);
    int y = area.y();
    bool primeira = true;
    // Consecutive runs of rows that flow each on its own flow together.
    std::vector<Trecho> trechos;
    for (Trecho& trecho : Trechos())
        if (trecho.divisas.empty() && !trechos.empty() && trechos.back().divisas.empty())
            trechos.back().linhas.insert(trechos.back().linhas.end(), trecho.linhas.begin(), trecho.linhas.end());
        else
            trechos.push_back(std::move(trecho));
    for (const Trecho& trecho : trechos) {
        const int topo = primeira ? y : y + espacoV;
        const QRect resto(area.x(), topo, area.width(), 0);
        const int altura =
            trecho.divisas.empty() ? FluirAlinhadas(trecho.linhas, resto, aplicar) : FluirColunas(trecho, resto, aplicar);
        if (altura > 0) {
            y = topo + altura;
            primeira = false;
        }
    }
    return y - area.y() + contentsMargins().top() + contentsMargins().bottom();
}

// Whether a row is a caption (one that does not wrap) with its box after it, in the grid's first
// columns.
bool TGradeFluida::LegendaECaixa(const std::vector<Celula>& celulas)
{
    return celulas.size() > 1 && celulas[0].coluna == 0 && Legenda(*celulas[0].item) && !Cresce(*celulas[0].item) &&
           celulas[1].coluna == celulas[0].colunas && !Legenda(*celulas[1].item);
}

int TGradeFluida::FluirAlinhadas(const std::vector<std::vector<Celula>>& linhas, const QRect& area, bool aplicar) const
{
    const int livre = std::max(area.width(), 1);
    const int espacoH = std::max(horizontalSpacing(), 0);
    const int espacoV = std::max(verticalSpacing(), 0);
    // The items of cells `de` on.
    const auto itens = [](const std::vector<Celula>& celulas, size_t de) {
        std::vector<QLayoutItem*> resto;
        for (size_t i = de; i < celulas.size(); ++i) resto.push_back(celulas[i].item);
        return resto;
    };
    // The rows of a caption and its box put their boxes on one edge: the one, of those their
    // captions need, that the most of them fit beside, the widest among equals.
    const auto cabe = [&](const std::vector<Celula>& celulas, int borda) {
        return LegendaECaixa(celulas) && Preferida(*celulas[0].item, livre) + espacoH <= borda &&
               borda + Preferida(*celulas[1].item, livre) <= livre;
    };
    int borda = 0;
    size_t alinhadas = 0;
    for (const auto& celulas : linhas) {
        if (!LegendaECaixa(celulas))
            continue;
        const int candidata = Preferida(*celulas[0].item, livre) + espacoH;
        const auto quantas = static_cast<size_t>(
            std::count_if(linhas.begin(), linhas.end(), [&](const auto& l) { return cabe(l, candidata); }));
        if (quantas > alinhadas || (quantas == alinhadas && candidata > borda)) {
            borda = candidata;
            alinhadas = quantas;
        }
    }
    // A row left out of the edge flows as it would alone, as do all with one such row at most.
    const bool alinhar = alinhadas > 1;
    int y = area.y();
    bool primeira = true;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const std::vector<Celula>& celulas = linhas[i];
        const int topo = primeira ? y : y + espacoV;
        const QRect resto(area.x(), topo, area.width(), 0);
        int altura = 0;
        if (!alinhar || !cabe(celulas, borda)) {
            altura = FluirLinhas({itens(celulas, 0)}, resto, aplicar);
        } else {
            // The caption beside the first line of its boxes, which flow from the edge.
            QLayoutItem& legenda = *celulas[0].item;
            const int largura = Preferida(legenda, livre);
            const QRect caixas = resto.adjusted(borda, 0, 0, 0);
            int larguraCaixas = -espacoH;
            for (size_t c = 1; c < celulas.size(); ++c) larguraCaixas += espacoH + Preferida(*celulas[c].item, caixas.width());
            const int alturaLegenda = AlturaDoItem(legenda, largura);
            const int alturaCaixas = FluirLinhas({itens(celulas, 1)}, caixas, false);
            // On one line both are centred in it; else the caption is centred on the first box.
            const int alturaPrimeira = larguraCaixas <= caixas.width()
                                     ? std::max(alturaLegenda, alturaCaixas)
                                     : AlturaDoItem(*celulas[1].item, Preferida(*celulas[1].item, caixas.width()));
            const int topoLegenda = std::max(0, (alturaPrimeira - alturaLegenda) / 2);
            const int topoCaixas = larguraCaixas <= caixas.width() ? (alturaPrimeira - alturaCaixas) / 2
                                                                    : std::max(0, (alturaLegenda - alturaPrimeira) / 2);
            altura = std::max(topoLegenda + alturaLegenda, topoCaixas + alturaCaixas);
            if (aplicar) {
                // As high as its line, as a caption flowed on its line is, within its own limit.
                const int h = std::max(alturaLegenda, std::min(alturaPrimeira, legenda.maximumSize().height()));
                legenda.setGeometry(QRect(area.x(), topo + std::max(0, (alturaPrimeira - h) / 2), largura, h));
                FluirLinhas({itens(celulas, 1)}, caixas.translated(0, topoCaixas), true);
            }
        }
        if (altura > 0) {
            y = topo + altura;
            primeira = false;
        }
    }
    return y - area.y();
}

int TGradeFluida::FluirColunas(const Trecho& trecho, const QRect& area, bool aplicar) const
{
    const int espacoH = std::max(horizontalSpacing(), 0);
    const int espacoV = std::max(verticalSpacing(), 0);
    const size_t nGrupos = trecho.divisas.size() + 1;
    const auto grupo = [&](const Celula& c) {
        return static_cast<size_t>(std::upper_bound(trecho.divisas.begin(), trecho.divisas.end(), c.coluna) -
                                   trecho.divisas.begin());
    };
    const auto atravessa = [&](const Celula& c) { return grupo(c) != grupo({c.item, c.coluna + c.colunas - 1, 1}); };
    // Each group as wide as its widest item (a text that wraps, its narrowest).
    std::vector<int> larguras(nGrupos, 0);
    for (const auto& celulas : trecho.linhas)
        for (const Celula& c : celulas)
            if (!atravessa(c))
                larguras[grupo(c)] = std::max(larguras[grupo(c)], Cresce(*c.item) ? c.item->minimumSize().width()
                                                                                  : Preferida(*c.item, area.width()));
    int precisa = espacoH * static_cast<int>(nGrupos - 1);
    for (const int largura : larguras) precisa += largura;
    if (precisa > area.width()) {
        // One group above the other.
        std::vector<std::vector<QLayoutItem*>> partes;
        for (size_t g = 0; g < nGrupos; ++g)
            for (const auto& celulas : trecho.linhas) {
                partes.emplace_back();
                for (const Celula& c : celulas)
                    if (grupo(c) == g)
                        partes.back().push_back(c.item);
            }
        return FluirLinhas(partes, area, aplicar);
    }
    int y = area.y();
    bool primeira = true;
    // Side by side, each group from where the ones before it end, the last one to the right edge;
    // a row that stands across groups takes the whole width.
    for (const auto& celulas : trecho.linhas) {
        const bool inteira = std::any_of(celulas.begin(), celulas.end(), atravessa);
        const int topo = primeira ? y : y + espacoV;
        int altura = 0;
        int x = area.x();
        for (size_t g = 0; g < nGrupos && (!inteira || g == 0); ++g) {
            std::vector<QLayoutItem*> itens;
            for (const Celula& c : celulas)
                if (inteira || grupo(c) == g)
                    itens.push_back(c.item);
            const int largura = inteira || g + 1 == nGrupos ? area.right() + 1 - x : larguras[g];
            altura = std::max(altura, FluirLinhas({itens}, QRect(x, topo, largura, 0), aplicar));
            x += largura + espacoH;
        }
        if (altura > 0) {
            y = topo + altura;
            primeira = false;
        }
    }
    return y - area.y();
}

int TGradeFluida::FluirTabela(const QRect& r, bool aplicar) const
{
    const QRect area = r.marginsRemoved(contentsMargins());
    const int espacoH = std::max(horizontalSpacing(), 0);
    const int espacoV = std::max(verticalSpacing(), 0);
    // The rows, and the width of each column of boxes (the first column holds the captions).
    const std::map<int, std::vector<Celula>> linhas = Celulas();
    std::map<int, int> larguras;
    for (const auto& [numero, celulas] : linhas)
        for (const Celula& c : celulas)
            if (c.coluna > 0 && c.colunas == 1)
                larguras[c.coluna] = std::max(larguras[c.coluna], Preferida(*c.item, area.width()));
    std::map<int, int> inicio;
    int x = area.x();
    for (const auto& [coluna, largura] : larguras) {
        inicio[coluna] = x;
        x += largura + espacoH;
    }
    if (x - espacoH - area.x() > area.width())
        return TLayoutFluido::Fluir(r, aplicar);
    int y = area.y();
    bool primeira = true;
    const auto linha = [&](const std::vector<Celula>& celulas, bool legendas) {
        int altura = 0;
        std::vector<QRect> lugares;
        for (const Celula& c : celulas) {
            if ((c.coluna == 0) != legendas)
                continue;
            QRect lugar(area.x(), 0, area.width(), 0);
            if (!legendas) {
                const auto ultima = larguras.upper_bound(c.coluna + c.colunas - 1);
                const int fim = ultima == larguras.begin() ? area.right() + 1 : inicio[std::prev(ultima)->first] + std::prev(ultima)->second;
                lugar = QRect(inicio.count(c.coluna) ? inicio[c.coluna] : area.x(), 0, 0, 0);
                lugar.setRight(fim - 1);
            }
            lugar.setHeight(AlturaDoItem(*c.item, lugar.width()));
            altura = std::max(altura, lugar.height());
            lugares.push_back(lugar);
        }
        if (lugares.empty())
            return;
        if (!primeira)
            y += espacoV;
        primeira = false;
        size_t i = 0;
        for (const Celula& c : celulas)
            if ((c.coluna == 0) == legendas && aplicar) {
                QRect lugar = lugares[i++];
                lugar.moveTop(y + (altura - lugar.height()) / 2);
                c.item->setGeometry(lugar);
            }
        y += altura;
    };
    for (const auto& [numero, celulas] : linhas) {
        linha(celulas, true);
        linha(celulas, false);
    }
    return y - area.y() + contentsMargins().top() + contentsMargins().bottom();
}

// TLinhaFluida

std::vector<std::vector<QLayoutItem*>> TLinhaFluida::Linhas() const
{
    std::vector<QLayoutItem*> itens;
    for (int i = 0; i < count(); ++i)
        if (QLayoutItem* item = itemAt(i); item && !item->isEmpty() && !item->spacerItem())
            itens.push_back(item);
    return {itens};
}
