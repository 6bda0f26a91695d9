/*
 * A line edit with a drop-down button whose items live only in the cells of a TDropDownGrid table,
 * with contagem_ counting them. Indexes map to grid rows (stRow) or to cells read left to right
 * over DropDownCols columns (stCell). itemIndex_ is the chosen item; AceitarValor is the path that
 * sets it together with the edit's text and fires OnChange. In gsDropDown the text is editable and
 * matched back to an item; the other styles are read-only, typed letters search the items, and the
 * box paints the item itself. Layout setters only raise redimensionar_, and the popup is resized
 * on its next opening.
 */
#include "widgets/TCustomGridBox.h"

#include "model/erros/Excecoes.h"
#include "widgets/TDropDownGrid.h"
#include "widgets/TMenuEdicao.h"
#include "widgets/TTratadorExcecoes.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Lower case without accents: "Bálsamo" and "BALSAMO" compare alike.
QString Dobrado(const QString& texto)
{
    // Decomposing splits accented letters into base letter and mark; dropping the non-spacing
    // marks removes accents before case folding.
    QString semAcentos;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            semAcentos += c;
    return semAcentos.toCaseFolded();
}

// A key that writes a character, not a shortcut.
bool EhDigitacao(const QKeyEvent* e)
{
    // The text must be non-empty and printable, with neither Ctrl nor Alt held.
    return !e->text().isEmpty() && e->text()[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

// Draws the drop-down's cells through the box's owner drawing (gsOwnerDraw only).
class TDelegadoGridBox : public QStyledItemDelegate {
public:
    explicit TDelegadoGridBox(TCustomGridBox& caixa) : QStyledItemDelegate(&caixa), caixa_(caixa) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        // Only gsOwnerDraw paints through the box; other styles use the standard painting.
        if (caixa_.style_ != gsOwnerDraw) {
            QStyledItemDelegate::paint(painter, opcao, indice);
            return;
        }
        const bool selecionado = opcao.state & QStyle::State_Selected;
        const QPalette& pal = caixa_.lista_->palette();
        painter->save();
        painter->setFont(caixa_.lista_->font());
        painter->fillRect(opcao.rect, pal.color(selecionado ? QPalette::Highlight : QPalette::Base));
        painter->setPen(pal.color(selecionado ? QPalette::HighlightedText : QPalette::Text));
        // In stCell the empty tail of the last row maps past contagem_ and gets only the
        // background.
        const int item = caixa_.IndiceDaCelula(indice.row(), indice.column());
        if (item >= 0 && item < caixa_.contagem_) {
            TEstadoItem estado;
            estado.Selecionado = estado.Focado = selecionado;
            // The column is passed only in stRow; a cell item in stCell gets -1.
            caixa_.DesenharItem(*painter, item, caixa_.selectType_ == stRow ? indice.column() : -1, estado, opcao.rect);
        }
        painter->restore();
    }

private:
    TCustomGridBox& caixa_;
};

TCustomGridBox::TCustomGridBox(QWidget* parent) : QLineEdit(parent), items_(*this)
{
    cor_ = palette().color(QPalette::Base);
    lista_ = new TDropDownGrid(this);
    lista_->Grade()->setColumnCount(5);
    lista_->Grade()->setItemDelegate(new TDelegadoGridBox(*this));
    // Returns the item index the click picks, or -1 to refuse it: outside the cells, past the last
    // item, or vetoed by OnClickItem.
    lista_->PodeEscolher = [this](int linha, int coluna) {
        if (linha < 0 || coluna < 0)
            return -1;
        const int indice = IndiceDaCelula(linha, coluna);
        if (indice >= contagem_)
            return -1;
        return ClicarItem(indice, selectType_ == stRow ? coluna : -1) ? indice : -1;
    };
    // The current cell's item, or -1 when there is no current row or the cell lies past the last
    // item.
    lista_->IndiceAtual = [this] {
        const QTableWidget* g = lista_->Grade();
        const int indice = IndiceDaCelula(g->currentRow(), g->currentColumn());
        return g->currentRow() >= 0 && indice < contagem_ ? indice : -1;
    };
    // ListaFechou takes any negative index as a close without a choice.
    lista_->AoFechar = [this](int indice) { ListaFechou(indice); };
    lista_->AoDigitar = [this](QKeyEvent* e) { return TeclaDaListaAberta(e); };

    botao_ = new QToolButton(this);
    botao_->setArrowType(Qt::DownArrow);
    botao_->setFocusPolicy(Qt::NoFocus);
    botao_->setCursor(Qt::ArrowCursor);
    connect(botao_, &QToolButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { AbrirLista(); }); });
    connect(this, &QLineEdit::textChanged, this, [this] { Mudou(); });
    // SetSelectType clears the items, so the box starts empty with one grid row.
    SetSelectType(stRow);
    SetStyle(gsDropDown);
    AjustarAltura();
}

TCustomGridBox::~TCustomGridBox()
{
    // The list is a child destroyed after this body runs; with AoFechar cleared, a close during
    // that teardown no longer calls ListaFechou.
    lista_->AoFechar = nullptr;
}

// --- items over the grid -------------------------------------------------------------

int TCustomGridBox::DropDownCols() const
{
    return lista_->Grade()->columnCount();
}

int TCustomGridBox::IndiceDaCelula(int linha, int coluna) const
{
    // In stCell an index is row × columns + column: with 5 columns, row 2 column 3 is item 13.
    return selectType_ == stRow ? linha : linha * DropDownCols() + coluna;
}

std::string TCustomGridBox::Celula(int linha, int coluna) const
{
    const QTableWidgetItem* item = lista_->Grade()->item(linha, coluna);
    return item ? item->text().toStdString() : std::string();
}

std::string TCustomGridBox::TextoItem(int indice) const
{
    // In stCell an item is one cell; in stRow it is the whole row joined by MontarTextoVirgulas.
    if (selectType_ == stCell)
        return Celula(indice / DropDownCols(), indice % DropDownCols());
    std::vector<std::string> celulas;
    for (int c = 0; c < DropDownCols(); ++c)
        celulas.push_back(Celula(indice, c));
    return TGridBoxStrings::MontarTextoVirgulas(celulas);
}

void TCustomGridBox::GravarItem(int indice, const std::string& texto)
{
    QTableWidget* g = lista_->Grade();
    const auto gravar = [g](int linha, int coluna, const std::string& s) {
        auto* item = new QTableWidgetItem(QString::fromStdString(s));
        // Cells can be selected but not edited in the list.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        g->setItem(linha, coluna, item);
    };
    if (selectType_ == stCell) {
        gravar(indice / DropDownCols(), indice % DropDownCols(), texto);
        return;
    }
    const std::vector<std::string> celulas = TGridBoxStrings::LerTextoVirgulas(texto);
    // Columns beyond the values given are written empty; values beyond the columns are dropped.
    for (int c = 0; c < DropDownCols(); ++c)
        gravar(indice, c, static_cast<size_t>(c) < celulas.size() ? celulas[static_cast<size_t>(c)] : std::string());
}

void TCustomGridBox::CopiarItem(int de, int para)
{
    if (selectType_ == stCell) {
        GravarItem(para, Celula(de / DropDownCols(), de % DropDownCols()));
        return;
    }
    QTableWidget* g = lista_->Grade();
    for (int c = 0; c < DropDownCols(); ++c) {
        auto* item = new QTableWidgetItem(QString::fromStdString(Celula(de, c)));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        g->setItem(para, c, item);
    }
}

bool TCustomGridBox::AcrescentarLinhaSeNecessario(int contagem)
{
    QTableWidget* g = lista_->Grade();
    // In stCell rows round up: 11 items over 5 columns need 3 rows. Rows are only ever added here,
    // and the result tells whether the grid holds them.
    const int linhas = selectType_ == stRow ? contagem : (contagem + DropDownCols() - 1) / DropDownCols();
    if (linhas > g->rowCount())
        g->setRowCount(linhas);
    return g->rowCount() >= linhas;
}

void TCustomGridBox::EncolherLinhas()
{
    const int linhas = selectType_ == stRow ? contagem_ : (contagem_ + DropDownCols() - 1) / DropDownCols();
    // At least one row stays even with no items.
    lista_->Grade()->setRowCount(std::max(linhas, 1));
}

void TCustomGridBox::LimparItens()
{
    QTableWidget* g = lista_->Grade();
    g->clearContents();
    g->setRowCount(1);
    g->setCurrentCell(0, 0);
    contagem_ = 0;
    redimensionar_ = true;
    // An item chosen before is cleared through AceitarValor, which empties the text and fires
    // OnChange.
    AceitarValor(-1);
    itemIndex_ = -1;
}

void TCustomGridBox::VerificarIndice(int indice, int limite) const
{
    if (indice < 0 || indice >= limite)
        throw EIndiceInvalido("Índice de lista fora dos limites (" + std::to_string(indice) + ")");
}

std::string TCustomGridBox::ObterTextoCelula(int linha, int coluna) const
{
    // A column in stRow gives that cell; otherwise it gives the item's whole text, one cell in
    // stCell or the joined row in stRow.
    if (selectType_ == stRow && coluna >= 0)
        return Celula(linha, coluna);
    return TextoItem(linha);
}

// --- selection -----------------------------------------------------------------------

void TCustomGridBox::SetItemIndex(int indice)
{
    // Any negative index means none; the same index does nothing; an index at or past contagem_
    // throws EIndiceInvalido.
    if (indice < 0)
        indice = -1;
    if (indice == itemIndex_)
        return;
    if (indice >= contagem_)
        throw EIndiceInvalido("Índice de lista fora dos limites (" + std::to_string(indice) + ")");
    AceitarValor(indice);
    // Also moves the grid's current cell to the new item.
    EnviarValorLista();
    update();
}

void TCustomGridBox::AceitarValor(int indice)
{
    if (indice == itemIndex_)
        return;
    itemIndex_ = indice;
    // textoInterno_ makes Mudou ignore this setText, which would otherwise forget the item just
    // chosen and fire OnChange twice.
    textoInterno_ = true;
    setText(indice < 0 ? QString() : QString::fromStdString(ObterTextoCelula(indice, 0)));
    textoInterno_ = false;
    setModified(true);
    if (OnChange)
        TTratadorExcecoes::Executar(OnChange);
    update();
}

void TCustomGridBox::EnviarValorLista()
{
    // With no item chosen the grid cursor rests on the first cell.
    if (itemIndex_ < 0)
        lista_->Grade()->setCurrentCell(0, 0);
    else
        MostrarNaLista(itemIndex_);
}

void TCustomGridBox::MostrarNaLista(int indice)
{
    QTableWidget* g = lista_->Grade();
    if (indice < 0)
        g->setCurrentCell(-1, -1);
    else if (selectType_ == stRow)
        g->setCurrentCell(indice, 0);
    else
        g->setCurrentCell(indice / DropDownCols(), indice % DropDownCols());
    if (g->currentItem())
        g->scrollToItem(g->currentItem());
}

bool TCustomGridBox::ClicarItem(int indice, int coluna)
{
    // Selection is allowed unless OnClickItem sets the flag false.
    bool podeSelecionar = true;
    if (OnClickItem)
        OnClickItem(indice, coluna, podeSelecionar);
    return podeSelecionar;
}

void TCustomGridBox::Mudou()
{
    // Typed text fires OnChange, forgets the chosen item, and then takes the first item whose
    // TextoItem equals the text ignoring case; empty text leaves none chosen.
    if (textoInterno_)
        return;
    if (OnChange)
        TTratadorExcecoes::Executar(OnChange);
    itemIndex_ = -1;
    const QString t = text();
    if (t.isEmpty())
        return;
    for (int i = 0; i < contagem_; ++i)
        if (QString::fromStdString(TextoItem(i)).compare(t, Qt::CaseInsensitive) == 0) {
            itemIndex_ = i;
            return;
        }
}

void TCustomGridBox::Digitar(const QString& texto)
{
    // Keys typed within the platform's keyboard input interval build one search, so "b" then "a"
    // quickly search "ba"; after a longer pause the search restarts.
    if (!ultimaLetra_.isValid() || ultimaLetra_.elapsed() > QApplication::keyboardInputInterval())
        digitado_.clear();
    ultimaLetra_.start();
    digitado_ += texto;
    const QString procurado = Dobrado(digitado_);
    // The first item whose first-column text, trimmed and folded, starts with the search wins.
    // With the list open only the grid cursor moves; closed, the item is chosen. No match changes
    // nothing.
    for (int i = 0; i < contagem_; ++i) {
        if (!Dobrado(QString::fromStdString(ObterTextoCelula(i, 0)).trimmed()).startsWith(procurado))
            continue;
        if (ListaAberta())
            MostrarNaLista(i);
        else
            AceitarValor(i);
        return;
    }
}

int TCustomGridBox::ItemDoTexto() const
{
    if (itemIndex_ >= 0)
        return itemIndex_;
    // With no item chosen, the first item whose trimmed first column equals the trimmed text,
    // ignoring case, is taken.
    const QString t = text().trimmed();
    if (t.isEmpty())
        return -1;
    for (int i = 0; i < contagem_; ++i)
        if (QString::fromStdString(ObterTextoCelula(i, 0)).trimmed().compare(t, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TCustomGridBox::TeclaDaListaAberta(QKeyEvent* e)
{
    // In the list styles printable keys search, and every other key goes back to the list (false).
    if (style_ != gsDropDown) {
        if (!EhDigitacao(e))
            return false;
        TTratadorExcecoes::Executar([&] { Digitar(e->text()); });
        return true;
    }
    // In gsDropDown only typing, Backspace and Delete are taken; other keys stay with the list.
    if (!EhDigitacao(e) && e->key() != Qt::Key_Backspace && e->key() != Qt::Key_Delete)
        return false;
    // The text typed goes into the box, and the row it names becomes the one Enter accepts.
    QLineEdit::keyPressEvent(e);
    TTratadorExcecoes::Executar([this] { MostrarNaLista(ItemDoTexto()); });
    return true;
}

// --- drop-down -----------------------------------------------------------------------

bool TCustomGridBox::ListaAberta() const
{
    return lista_->isVisible();
}

void TCustomGridBox::AbrirLista()
{
    // Does nothing while the list is already open or the box is disabled.
    if (ListaAberta() || !isEnabled())
        return;
    digitado_.clear();
    // The list styles paint their highlight only while the list is closed, so they are repainted.
    if (style_ != gsDropDown)
        update();
    if (redimensionar_)
        Redimensionar();
    QTableWidget* g = lista_->Grade();
    if (selectType_ == stRow && DropDownCols() > 1) {
        g->setCurrentCell(g->currentRow() < 0 ? 0 : g->currentRow(), 1);
        g->setCurrentCell(g->currentRow(), 0);
    }
    EnviarValorLista();
    if (g->currentItem())
        g->scrollToItem(g->currentItem());
    // The list opens against the box's rectangle in screen coordinates.
    lista_->Abrir(QRect(mapToGlobal(QPoint(0, 0)), size()));
}

void TCustomGridBox::Redimensionar()
{
    QTableWidget* g = lista_->Grade();
    // The grid is hidden while its rows and columns are resized and shown again once the popup has
    // its size.
    g->hide();
    const int linhas = g->rowCount();
    // At most dropDownRows_ rows show, and the vertical scroll bar appears only when there are
    // more.
    const int visiveis = std::min(dropDownRows_, linhas);
    const bool rolagem = linhas > visiveis;
    const bool horizontais = gridLines_ == glHorizontal || gridLines_ == glBoth;
    const bool verticais = gridLines_ == glVertical || gridLines_ == glBoth;
    // Each automatic row height or column width includes the grid line width only when lines are
    // drawn in that direction.
    const int linhaH = horizontais ? gridLineWidth_ : 0;
    const int linhaV = verticais ? gridLineWidth_ : 0;
    g->setShowGrid(gridLines_ != glNone);
    if (alturasAutomaticas_)
        for (int r = 0; r < linhas; ++r)
            g->setRowHeight(r, defaultRowHeight_ + linhaH);
    if (largurasAutomaticas_)
        for (int c = 0; c < DropDownCols(); ++c)
            g->setColumnWidth(c, defaultColWidth_ + linhaV);
    int altura = 0;
    for (int r = 0; r < visiveis; ++r)
        altura += g->rowHeight(r);
    int largura = 0;
    for (int c = 0; c < DropDownCols(); ++c)
        largura += g->columnWidth(c);
    const int borda = 2 * lista_->lineWidth();
    const int barra = rolagem ? g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g) : 0;
    g->setVerticalScrollBarPolicy(rolagem ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The popup is the visible rows and all columns plus both frame widths and any scroll bar,
    // with 1 more pixel in a direction without lines. For example, 3 rows of 18 with horizontal
    // lines and a 1-pixel frame give 54 + 2 = 56.
    altura += borda + (horizontais ? 0 : 1);
    largura += barra + borda + (verticais ? 0 : 1);
    lista_->setFixedSize(largura, altura);
    g->show();
    redimensionar_ = false;
}

void TCustomGridBox::ListaFechou(int indice)
{
    digitado_.clear();
    // A close without a choice leaves item and text as they were.
    if (indice >= 0) {
        AceitarValor(indice);
        if (autoSelect_)
            selectAll();
    }
    update();
}

void TCustomGridBox::SetLarguraColunaGrade(int coluna, int largura)
{
    lista_->Grade()->setColumnWidth(coluna, largura);
    // A column width set here turns automatic widths off until SetDefaultColWidth.
    largurasAutomaticas_ = false;
    redimensionar_ = true;
}

// --- properties ----------------------------------------------------------------------

void TCustomGridBox::SetStyle(TGridBoxStyle estilo)
{
    style_ = estilo;
    // Only the chosen index is dropped: the text stays and OnChange does not fire.
    if (itemIndex_ != -1) {
        itemIndex_ = -1;
        update();
    }
    const bool lista = estilo != gsDropDown;
    // The list styles are read-only, with no context menu and the arrow cursor.
    setReadOnly(lista);
    setContextMenuPolicy(lista ? Qt::NoContextMenu : Qt::DefaultContextMenu);
    setCursor(lista ? Qt::ArrowCursor : Qt::IBeamCursor);
    AjustarAltura();
    update();
}

void TCustomGridBox::SetSelectType(TGridBoxSelectType tipo)
{
    // Items are cleared first because an index means something else under the other type.
    LimparItens();
    selectType_ = tipo;
    lista_->Grade()->setSelectionBehavior(tipo == stRow ? QAbstractItemView::SelectRows
                                                        : QAbstractItemView::SelectItems);
}

void TCustomGridBox::SetDropDownCols(int colunas)
{
    // A negative count becomes one column.
    lista_->Grade()->setColumnCount(colunas < 0 ? 1 : colunas);
    redimensionar_ = true;
}

void TCustomGridBox::SetDropDownRows(int linhas)
{
    // A negative count becomes one row.
    dropDownRows_ = linhas < 0 ? 1 : linhas;
    redimensionar_ = true;
}

void TCustomGridBox::SetGridLines(TGridLines linhas)
{
    gridLines_ = linhas;
    redimensionar_ = true;
}

void TCustomGridBox::SetGridLineWidth(int largura)
{
    gridLineWidth_ = largura;
    redimensionar_ = true;
}

void TCustomGridBox::SetDefaultColWidth(int largura)
{
    defaultColWidth_ = largura;
    largurasAutomaticas_ = true;
    redimensionar_ = true;
}

void TCustomGridBox::SetDefaultRowHeight(int altura)
{
    defaultRowHeight_ = altura;
    alturasAutomaticas_ = true;
    redimensionar_ = true;
}

void TCustomGridBox::SetFlat(bool plano)
{
    flat_ = plano;
    setFrame(!plano);
    botao_->setAutoRaise(plano);
    update();
}

void TCustomGridBox::SetColor(const QColor& cor)
{
    cor_ = cor;
    AplicarCor();
}

void TCustomGridBox::AplicarCor()
{
    QPalette p = palette();
    // A disabled box shows the button colour; cor_ is kept for when it is enabled again.
    p.setColor(QPalette::Base, isEnabled() ? cor_ : p.color(QPalette::Button));
    setPalette(p);
}

void TCustomGridBox::changeEvent(QEvent* e)
{
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        AplicarCor();
    else if (e->type() == QEvent::FontChange)
        AjustarAltura();
}

void TCustomGridBox::AjustarAltura()
{
    // gsOwnerDraw leaves the height to the caller; the other styles take the font height plus 8.
    if (style_ != gsOwnerDraw)
        setFixedHeight(fontMetrics().height() + 8);
}

void TCustomGridBox::PosicionarBotao()
{
    // The button is a scroll-bar width plus 2 pixels wide, inset 2 pixels unless flat, and the
    // text margin keeps text from under it.
    const int largura = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2;
    const int margem = flat_ ? 0 : 2;
    botao_->setGeometry(width() - largura - margem, margem, largura, height() - 2 * margem);
    setTextMargins(0, 0, largura, 0);
}

void TCustomGridBox::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    PosicionarBotao();
}

// --- keyboard, mouse and painting ----------------------------------------------------

void TCustomGridBox::keyPressEvent(QKeyEvent* e)
{
    const int tecla = e->key();
    // Alt+Down or a plain F4 opens the list.
    if ((tecla == Qt::Key_Down && e->modifiers() == Qt::AltModifier) || (tecla == Qt::Key_F4 && e->modifiers() == Qt::NoModifier)) {
        TTratadorExcecoes::Executar([this] { AbrirLista(); });
        return;
    }
    if (style_ != gsDropDown && EhDigitacao(e)) {
        TTratadorExcecoes::Executar([&] { Digitar(e->text()); });
        return;
    }
    const bool semModificador = (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    // Keys with modifiers, Enter, Esc, Tab and Backtab: in gsDropDown the edit handles them; the
    // list styles ignore them so they reach the parent.
    if (!semModificador || tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Escape ||
        tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab) {
        if (style_ == gsDropDown)
            QLineEdit::keyPressEvent(e);
        else
            e->ignore();
        return;
    }
    // Up (and PageUp or Left in the list styles) goes to the previous item, Down (and PageDown or
    // Right) to the next, stopping at either end. With no item chosen, Down picks item 0 and Up
    // does nothing.
    const bool anterior = tecla == Qt::Key_Up || (style_ != gsDropDown && (tecla == Qt::Key_PageUp || tecla == Qt::Key_Left));
    const bool proximo = tecla == Qt::Key_Down || (style_ != gsDropDown && (tecla == Qt::Key_PageDown || tecla == Qt::Key_Right));
    TTratadorExcecoes::Executar([&] {
        if (anterior && itemIndex_ > 0)
            AceitarValor(itemIndex_ - 1);
        else if (proximo && itemIndex_ < contagem_ - 1)
            AceitarValor(itemIndex_ + 1);
    });
    if (anterior || proximo) {
        // In gsDropDown the new text is selected whole.
        if (style_ == gsDropDown)
            selectAll();
        return;
    }
    if (style_ == gsDropDown)
        QLineEdit::keyPressEvent(e);
    // The list styles consume every other key.
}

void TCustomGridBox::mousePressEvent(QMouseEvent* e)
{
    // In the list styles a left click takes the focus and opens the list instead of placing a
    // cursor.
    if (style_ != gsDropDown && e->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        TTratadorExcecoes::Executar([this] { AbrirLista(); });
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void TCustomGridBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    update();
    const Qt::FocusReason r = e->reason();
    // OnExit fires only when the focus leaves by Tab, Backtab or a click, not when another window
    // is activated.
    if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) && OnExit)
        TTratadorExcecoes::Executar(OnExit);
}

void TCustomGridBox::contextMenuEvent(QContextMenuEvent* e)
{
    // Only gsDropDown has a context menu, whose paste goes through the edit's paste().
    if (style_ == gsDropDown)
        TMenuEdicao::Exibir(this, e->globalPos(), [this] { paste(); });
}

void TCustomGridBox::DesenharItem(QPainter& painter, int indice, int coluna, const TEstadoItem& estado, const QRect& area)
{
    // OnDrawItem replaces the default drawing entirely and is called even with no item (-1).
    if (OnDrawItem) {
        OnDrawItem(painter, indice, coluna, area, estado);
        return;
    }
    if (indice < 0)
        return;
    painter.save();
    painter.setClipRect(area);
    painter.drawText(area.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(ObterTextoCelula(indice, coluna)));
    painter.restore();
}

void TCustomGridBox::paintEvent(QPaintEvent* e)
{
    if (style_ == gsDropDown) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &p, this);
    // The item area lies inside a 2-pixel frame, left of the button.
    const QRect area = rect().adjusted(2, 2, -botao_->width() - 2, -2);
    TEstadoItem estado;
    estado.Desabilitado = !isEnabled();
    // The item is highlighted only while the box has the focus and its list is closed.
    const bool realce = hasFocus() && !ListaAberta();
    estado.Selecionado = estado.Focado = realce;
    p.fillRect(area, palette().color(realce ? QPalette::Highlight : QPalette::Base));
    p.setPen(palette().color(estado.Desabilitado ? QPalette::Disabled : QPalette::Active,
                             realce ? QPalette::HighlightedText : QPalette::Text));
    if (style_ == gsOwnerDraw) {
        // Owner drawing runs even with no item chosen; the other list style writes the text only
        // when an item is chosen.
        DesenharItem(p, itemIndex_, -1, estado, area);
    } else if (itemIndex_ >= 0) {
        p.drawText(area.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (realce) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = area;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &p, this);
    }
}
