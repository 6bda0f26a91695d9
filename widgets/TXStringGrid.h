#pragma once
// A string grid whose columns are objects with their own captions, colours, fonts,
// alignments and widths. The sheets that list imported statements fill it by program
// and read it only: the in-place editor never opens. Fixed rows and columns are cells of
// the grid itself (row 0 holds the captions). Keys move row-wise and wrap around; Ctrl+Tab and
// Ctrl+Shift+Tab leave the grid.

#include <QTableWidget>

#include <functional>
#include <memory>
#include <vector>

#include "widgets/TXStringColumnItem.h"

class TXStringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TXStringGrid(QWidget* parent = nullptr);
    ~TXStringGrid() override;

    // The column objects, one per grid column.
    int ColumnCount() const { return static_cast<int>(colunas_.size()); }
    TXStringColumnItem& Columns(int indice) { return *colunas_.at(static_cast<size_t>(indice)); }
    // Copies the looks and captions of another grid's columns.
    void SetColumns(TXStringGrid& outra);

    int ColCount() const { return columnCount(); }
    void SetColCount(int n) { setColumnCount(n); }
    int RowCount() const { return rowCount(); }
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    QString Cells(int coluna, int linha) const;
    void SetCells(int coluna, int linha, const QString& texto);
    // Moves a column with its column object.
    void MoverColuna(int de, int para);

    QColor FixedLineColor() const { return fixedLineColor_; }
    void SetFixedLineColor(const QColor& cor);
    QColor GridLineColor() const { return gridLineColor_; }
    void SetGridLineColor(const QColor& cor);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int largura);
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool valor);
    bool ImmediateEditMode() const { return immediateEditMode_; }
    void SetImmediateEditMode(bool valor) { immediateEditMode_ = valor; }
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool valor) { defaultDrawing_ = valor; }
    // The character typed last with ImmediateEditMode (0 when none).
    QChar CaractereDigitado() const { return caractere_; }

    int GetLinhaAtual() const { return currentRow(); }
    // Moves to the row (same column), reporting the change through OnChangeRow.
    void IrParaLinha(int linha);

    // How a cell's text is laid out: alignment, and word wrap with MultiLine.
    int FlagsTexto(int coluna, int linha) const;
    bool EhFixa(int coluna, int linha) const { return coluna < fixedCols_ || linha < fixedRows_; }

    std::function<void(int colunaAntes, int linhaAntes, int colunaAgora, int linhaAgora)> OnChangeRow;
    std::function<void(int coluna, int linha)> OnVK_RIGHTLastRow;
    std::function<void(int coluna, int linha)> OnCtrlDel;
    // Drawn after the grid's own drawing of a cell (the sheet's cell painting).
    std::function<void(QPainter& painter, int coluna, int linha, const QRect& area, bool selecionada)> OnDrawCell;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;

private:
    friend class TXStringGridDelegate;
    void ColunasInseridas(int primeira, int ultima);
    void ColunasRemovidas(int primeira, int ultima);
    void Renumerar();
    void AjustarCelula(int coluna, int linha);
    void AjustarTodas();
    void AvisarMudancaDeLinha(int colunaAntes, int linhaAntes);
    void IrPara(int coluna, int linha);

    std::vector<std::unique_ptr<TXStringColumnItem>> colunas_;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    QColor fixedLineColor_ = Qt::black;
    QColor gridLineColor_ = QColor(0xC0, 0xC0, 0xC0);
    int gridLineWidth_ = 1;
    bool multiLine_ = false;
    bool immediateEditMode_ = false;
    bool defaultDrawing_ = true;
    bool navegacao_ = true;
    bool corrigindo_ = false;
    QChar caractere_;
};
