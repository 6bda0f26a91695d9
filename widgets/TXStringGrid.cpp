/*
 * Turns a QTableWidget into a grid whose fixed rows and columns are ordinary cells that cannot be
 * selected, with one column object per grid column kept in step through the model's column
 * signals. The delegate paints each cell from its column object's colours, fonts and alignment,
 * then hands the painter to OnDrawCell, then draws the grid lines itself because the view's own
 * grid is off. AjustarCelula gives each cell an item whose flags depend on whether the cell is
 * fixed, so it runs again whenever rows, columns or fixed counts change. Key, mouse and IrPara
 * moves compare the row before and after and report row changes through OnChangeRow.
 */
#include "widgets/TXStringGrid.h"

#include "widgets/TGUITools.h"
#include "widgets/TMarcaFoco.h"
#include "widgets/TTratadorExcecoes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// Paints every cell by its column's look, then the sheet's painting, then the lines.
class TXStringGridDelegate : public QStyledItemDelegate {
public:
    // Parented to the grid, so the grid owns and deletes the delegate; the reference is valid as
    // long as the delegate exists.
    explicit TXStringGridDelegate(TXStringGrid& grade) : QStyledItemDelegate(&grade), grade_(grade) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const int c = indice.column();
        const int l = indice.row();
        const QRect r = opcao.rect;
        const bool fixa = grade_.EhFixa(c, l);
        // Fixed cells never show as selected, even if the view's state says so.
        const bool selecionada = !fixa && (opcao.state & QStyle::State_Selected);
        p->save();
        // With DefaultDrawing off, the cell gets no fill or text here, only the sheet's painting
        // and the lines.
        if (grade_.defaultDrawing_) {
            const QPalette& pal = grade_.palette();
            QColor fundo = pal.color(QPalette::Button);
            QColor cor = pal.color(QPalette::WindowText);
            QFont fonte = grade_.font();
            // Fixed columns below the header rows keep the button face and window text colour;
            // header rows use the column's header look.
            if (c < grade_.ColumnCount()) {
                const TXStringColumnItem& coluna = grade_.Columns(c);
                if (l < grade_.FixedRows()) {
                    fundo = coluna.HeaderColor();
                    fonte = coluna.HeaderFont();
                } else if (c >= grade_.FixedCols()) {
                    fundo = coluna.Color();
                    fonte = coluna.Font();
                    cor = pal.color(QPalette::Text);
                }
            }
            // The selection colour group comes from TMarcaFoco, so the highlight can differ with
            // the grid's focus state.
            if (selecionada) {
                const QPalette::ColorGroup grupo = TMarcaFoco::GrupoSelecao(grade_);
                fundo = pal.color(grupo, QPalette::Highlight);
                cor = pal.color(grupo, QPalette::HighlightedText);
            }
            p->fillRect(r, fundo);
            p->setFont(fonte);
            p->setPen(cor);
            // A 2-pixel margin on each side; the flags carry alignment and either word wrap or
            // single line, from FlagsTexto.
            p->drawText(r.adjusted(2, 2, -2, -2), grade_.FlagsTexto(c, l), grade_.Cells(c, l));
        }
        if (grade_.OnDrawCell) {
            // A second save/restore keeps pens, fonts or clips set by the sheet's painting from
            // reaching the line drawing below.
            p->save();
            TTratadorExcecoes::Executar([&] { grade_.OnDrawCell(*p, c, l, r, selecionada); });
            p->restore();
        }
        // The lines below and to the right of the cell, and above and left on the edges.
        p->setPen(fixa ? grade_.FixedLineColor() : grade_.GridLineColor());
        // Each extra pixel of width draws one more line shifted up and left inside the cell. With
        // width 2, the bottom line goes on the bottom row and the row above it, and the right line
        // on the last two columns. Width 0 draws no lines.
        for (int i = 0; i < grade_.GridLineWidth(); ++i) {
            const QRect q = r.adjusted(-i, -i, -i, -i);
            p->drawLine(q.bottomLeft(), q.bottomRight());
            p->drawLine(q.topRight(), q.bottomRight());
            // Cells of row 0 and column 0 have no neighbour above or to the left whose bottom or
            // right lines would close the edge, so they draw their own top and left lines.
            if (l == 0)
                p->drawLine(r.topLeft() + QPoint(0, i), r.topRight() + QPoint(0, i));
            if (c == 0)
                p->drawLine(r.topLeft() + QPoint(i, 0), r.bottomLeft() + QPoint(i, 0));
        }
        p->restore();
    }

private:
    // The grid that owns the delegate; read through the friend access for defaultDrawing_.
    TXStringGrid& grade_;
};

TXStringGrid::TXStringGrid(QWidget* parent) : QTableWidget(parent)
{
    // The headers are hidden because captions live in fixed row 0 as real cells.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 0 lets a column or row be set to width or height 0.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setItemDelegate(new TXStringGridDelegate(*this));
    // These connections must exist before setColumnCount below, so the first five columns already
    // get their column objects.
    connect(model(), &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex&, int primeira, int ultima) { ColunasInseridas(primeira, ultima); });
    connect(model(), &QAbstractItemModel::columnsRemoved, this,
            [this](const QModelIndex&, int primeira, int ultima) { ColunasRemovidas(primeira, ultima); });
    setColumnCount(5);
    SetRowCount(5);
    // Starts on the first non-fixed cell, (1, 1) with the default one fixed row and column.
    setCurrentCell(fixedRows_, fixedCols_);
}

TXStringGrid::~TXStringGrid()
{
    // Members such as colunas_ are destroyed before the QTableWidget base; disconnecting first
    // stops model signals sent during the base's teardown from reaching ColunasRemovidas.
    disconnect(model(), nullptr, this, nullptr);
}

// --- columns -------------------------------------------------------------------------

void TXStringGrid::ColunasInseridas(int primeira, int ultima)
{
    // Each new object is inserted at its own index in turn. With five columns and columns 1..2
    // inserted, the new objects land at 1 and 2 and the old ones at 1..4 move to 3..6; Renumerar
    // then corrects their stored indices.
    for (int c = primeira; c <= ultima; ++c)
        colunas_.insert(colunas_.begin() + c, std::make_unique<TXStringColumnItem>(*this, c));
    Renumerar();
    AjustarTodas();
}

void TXStringGrid::ColunasRemovidas(int primeira, int ultima)
{
    // The model's range is inclusive, hence ultima + 1 as the end iterator.
    colunas_.erase(colunas_.begin() + primeira, colunas_.begin() + ultima + 1);
    Renumerar();
}

void TXStringGrid::Renumerar()
{
    // Keeps each column object's index equal to its position after inserts, removals and moves.
    for (size_t i = 0; i < colunas_.size(); ++i)
        colunas_[i]->indice_ = static_cast<int>(i);
}

void TXStringGrid::SetColumns(TXStringGrid& outra)
{
    // Changing the count fires the insert or remove handlers, so both grids have the same number
    // of column objects before copying.
    setColumnCount(outra.ColCount());
    for (int c = 0; c < ColumnCount(); ++c) {
        Columns(c).Assign(outra.Columns(c));
        // The width is set on its own after Assign.
        Columns(c).SetWidth(outra.Columns(c).Width());
    }
}

void TXStringGrid::MoverColuna(int de, int para)
{
    // Out-of-range or equal indices leave the grid unchanged.
    if (de == para || de < 0 || para < 0 || de >= columnCount() || para >= columnCount())
        return;
    // The cells of the moving column are taken out first, so shifting the others can overwrite its
    // slot.
    std::vector<QTableWidgetItem*> celulas;
    for (int l = 0; l < rowCount(); ++l)
        celulas.push_back(takeItem(l, de));
    const int largura = columnWidth(de);
    const int passo = para > de ? 1 : -1;
    // Each column between shifts one step toward de, with its width. For de = 1 and para = 3,
    // column 2 goes to 1, column 3 goes to 2, and the saved cells go to 3.
    for (int c = de; c != para; c += passo) {
        for (int l = 0; l < rowCount(); ++l)
            setItem(l, c, takeItem(l, c + passo));
        setColumnWidth(c, columnWidth(c + passo));
    }
    for (int l = 0; l < rowCount(); ++l)
        setItem(l, para, celulas[static_cast<size_t>(l)]);
    setColumnWidth(para, largura);
    // The column object makes the same move as the cells, so colunas_ stays parallel to the grid
    // columns.
    auto item = std::move(colunas_[static_cast<size_t>(de)]);
    colunas_.erase(colunas_.begin() + de);
    colunas_.insert(colunas_.begin() + para, std::move(item));
    Renumerar();
    // Fixed status depends on position, so flags are set again for every cell.
    AjustarTodas();
}

// --- cells ---------------------------------------------------------------------------

void TXStringGrid::AjustarCelula(int coluna, int linha)
{
    // Creates the item when missing, so each cell has flags and SetCells can write its text.
    QTableWidgetItem* item = this->item(linha, coluna);
    if (!item) {
        item = new QTableWidgetItem;
        setItem(linha, coluna, item);
    }
    // Fixed cells are enabled but not selectable, so selection and the calculator's drop test skip
    // them.
    item->setFlags(EhFixa(coluna, linha) ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
}

void TXStringGrid::AjustarTodas()
{
    for (int l = 0; l < rowCount(); ++l)
        for (int c = 0; c < columnCount(); ++c)
            AjustarCelula(c, l);
}

void TXStringGrid::SetRowCount(int n)
{
    setRowCount(n);
    AjustarTodas();
}

void TXStringGrid::SetFixedCols(int n)
{
    // Negative counts become 0. All flags are set again, since cells change between fixed and
    // non-fixed.
    fixedCols_ = std::max(n, 0);
    AjustarTodas();
    viewport()->update();
}

void TXStringGrid::SetFixedRows(int n)
{
    fixedRows_ = std::max(n, 0);
    AjustarTodas();
    viewport()->update();
}

QString TXStringGrid::Cells(int coluna, int linha) const
{
    const QTableWidgetItem* i = item(linha, coluna);
    // A cell with no item reads as an empty string.
    return i ? i->text() : QString();
}

void TXStringGrid::SetCells(int coluna, int linha, const QString& texto)
{
    // Makes sure the item exists before its text is set.
    AjustarCelula(coluna, linha);
    item(linha, coluna)->setText(texto);
}

void TXStringGrid::SetFixedLineColor(const QColor& cor)
{
    fixedLineColor_ = cor;
    viewport()->update();
}

void TXStringGrid::SetGridLineColor(const QColor& cor)
{
    gridLineColor_ = cor;
    viewport()->update();
}

void TXStringGrid::SetGridLineWidth(int largura)
{
    gridLineWidth_ = largura;
    viewport()->update();
}

void TXStringGrid::SetMultiLine(bool valor)
{
    multiLine_ = valor;
    viewport()->update();
}

int TXStringGrid::FlagsTexto(int coluna, int linha) const
{
    Qt::Alignment alinhamento = Qt::AlignLeft;
    if (coluna >= 0 && coluna < ColumnCount()) {
        const TXStringColumnItem& c = *colunas_[static_cast<size_t>(coluna)];
        // Rows above fixedRows_ use the header alignment. A column with right alignment and
        // MultiLine off gives AlignRight | AlignVCenter | TextSingleLine.
        alinhamento = linha < fixedRows_ ? c.HeaderAlignment() : c.Alignment();
    }
    int flags = static_cast<int>(alinhamento) | Qt::AlignVCenter;
    if (multiLine_)
        flags |= Qt::TextWordWrap;
    else
        flags |= Qt::TextSingleLine;
    return flags;
}

// --- rows and keys -------------------------------------------------------------------

void TXStringGrid::AvisarMudancaDeLinha(int colunaAntes, int linhaAntes)
{
    // Only a row change is reported; moving within the same row does not call OnChangeRow.
    if (currentRow() != linhaAntes && OnChangeRow)
        TTratadorExcecoes::Executar([&] { OnChangeRow(colunaAntes, linhaAntes, currentColumn(), currentRow()); });
}

void TXStringGrid::IrPara(int coluna, int linha)
{
    const int colunaAntes = currentColumn();
    const int linhaAntes = currentRow();
    setCurrentCell(linha, coluna);
    AvisarMudancaDeLinha(colunaAntes, linhaAntes);
}

void TXStringGrid::IrParaLinha(int linha)
{
    IrPara(currentColumn(), linha);
}

void TXStringGrid::currentChanged(const QModelIndex& atual, const QModelIndex& anterior)
{
    QTableWidget::currentChanged(atual, anterior);
    // The current cell never rests on a fixed cell.
    if (corrigindo_ || !atual.isValid() || !EhFixa(atual.column(), atual.row()))
        return;
    // Moves to the nearest non-fixed cell down and right. With one fixed row and column, landing
    // on (row 0, column 3) moves to (1, 3).
    const int linha = std::max(atual.row(), fixedRows_);
    const int coluna = std::max(atual.column(), fixedCols_);
    if (linha < rowCount() && coluna < columnCount()) {
        // Guards against re-entry, since setCurrentCell calls currentChanged again. If the grid
        // has no non-fixed row or column, the current cell stays.
        corrigindo_ = true;
        setCurrentCell(linha, coluna);
        corrigindo_ = false;
    }
}

void TXStringGrid::keyPressEvent(QKeyEvent* e)
{
    // Tab moves among the cells; Ctrl+Tab leaves. The view's own focusNextPrevChild would turn
    // it into a move among the cells again.
    if (const std::optional<bool> proximo = TGUITools::SaidaDaGrade(*e)) {
        // The grid keeps the optional's value: true goes to the next widget, false to the previous
        // one.
        QWidget::focusNextPrevChild(*proximo);
        return;
    }
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const int primeiraColuna = fixedCols_;
    const int ultimaColuna = columnCount() - 1;
    const int primeiraLinha = fixedRows_;
    const int ultimaLinha = rowCount() - 1;
    // Records a single printable character or clears it to a null QChar, for CaractereDigitado.
    if (immediateEditMode_)
        caractere_ = (e->text().size() == 1 && e->text()[0].isPrint()) ? e->text()[0] : QChar();
    if (navegacao_) {
        const int tecla = e->key();
        const bool voltar = tecla == Qt::Key_Backtab || (tecla == Qt::Key_Tab && shift) || (tecla == Qt::Key_Left && !ctrl);
        const bool avancar = (tecla == Qt::Key_Tab && !shift) || (tecla == Qt::Key_Right && !ctrl);
        // Backwards from the first non-fixed column goes to the last column of the previous row,
        // and from the first row wraps to the last row. With one fixed column and five rows, Left
        // at (column 1, row 1) goes to (column 4, row 4).
        if (voltar && currentColumn() <= primeiraColuna) {
            const int linha = currentRow() <= primeiraLinha ? ultimaLinha : currentRow() - 1;
            IrPara(ultimaColuna, linha);
            return;
        }
        // Home and End without Ctrl change the row, to the first non-fixed or the last, keeping
        // the column.
        if ((tecla == Qt::Key_Home || tecla == Qt::Key_End) && !ctrl) {
            IrPara(currentColumn(), tecla == Qt::Key_Home ? primeiraLinha : ultimaLinha);
            return;
        }
        if (avancar && currentColumn() >= ultimaColuna) {
            // On the last row, forward from the last column stays on that row, goes to its first
            // column, and then calls OnVK_RIGHTLastRow with the new position.
            if (currentRow() >= ultimaLinha) {
                IrPara(primeiraColuna, currentRow());
                if (OnVK_RIGHTLastRow)
                    TTratadorExcecoes::Executar([&] { OnVK_RIGHTLastRow(currentColumn(), currentRow()); });
            } else {
                IrPara(primeiraColuna, currentRow() + 1);
            }
            return;
        }
        // No return after OnCtrlDel, so the key also reaches the base handler below.
        if (tecla == Qt::Key_Delete && ctrl && OnCtrlDel)
            TTratadorExcecoes::Executar([&] { OnCtrlDel(currentColumn(), currentRow()); });
    }
    const int colunaAntes = currentColumn();
    const int linhaAntes = currentRow();
    // Other keys, and Ctrl with Left or Right, use the view's own navigation; the row before and
    // after are compared to report a change.
    QTableWidget::keyPressEvent(e);
    AvisarMudancaDeLinha(colunaAntes, linhaAntes);
}

void TXStringGrid::mousePressEvent(QMouseEvent* e)
{
    const int colunaAntes = currentColumn();
    const int linhaAntes = currentRow();
    // A click that changes the row is reported the same way as a key.
    QTableWidget::mousePressEvent(e);
    AvisarMudancaDeLinha(colunaAntes, linhaAntes);
}
