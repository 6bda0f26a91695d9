/*
 * Keeps a column's colours, fonts and alignments in the item and redraws the grid's viewport on
 * each change. The caption and width live in the grid itself (the column's row 0 cell and its
 * column width), so they are read and written through grade_.
 */
#include "widgets/TXStringColumnItem.h"

#include "widgets/TXStringGrid.h"

// The header colour starts from the grid palette's Button role and the cell colour from Base; both
// fonts start from the grid's font.
TXStringColumnItem::TXStringColumnItem(TXStringGrid& grade, int indice)
    : grade_(grade),
      indice_(indice),
      headerColor_(grade.palette().color(QPalette::Button)),
      headerFont_(grade.font()),
      color_(grade.palette().color(QPalette::Base)),
      font_(grade.font())
{
}

void TXStringColumnItem::Repintar()
{
    grade_.viewport()->update();
}

void TXStringColumnItem::SetHeaderColor(const QColor& cor)
{
    headerColor_ = cor;
    Repintar();
}

void TXStringColumnItem::SetHeaderFont(const QFont& fonte)
{
    headerFont_ = fonte;
    Repintar();
}

void TXStringColumnItem::SetHeaderAlignment(Qt::Alignment alinhamento)
{
    headerAlignment_ = alinhamento;
    Repintar();
}

QString TXStringColumnItem::Caption() const
{
    return grade_.Cells(indice_, 0);
}

void TXStringColumnItem::SetCaption(const QString& texto)
{
    grade_.SetCells(indice_, 0, texto);
}

void TXStringColumnItem::SetColor(const QColor& cor)
{
    color_ = cor;
    Repintar();
}

int TXStringColumnItem::Width() const
{
    return grade_.columnWidth(indice_);
}

void TXStringColumnItem::SetWidth(int largura)
{
    grade_.setColumnWidth(indice_, largura);
}

void TXStringColumnItem::SetFont(const QFont& fonte)
{
    font_ = fonte;
    Repintar();
}

void TXStringColumnItem::SetAlignment(Qt::Alignment alinhamento)
{
    alignment_ = alinhamento;
    Repintar();
}

// The index and the width are not copied; the caption is written into this column's own row 0
// cell.
void TXStringColumnItem::Assign(const TXStringColumnItem& outro)
{
    headerColor_ = outro.headerColor_;
    headerFont_ = outro.headerFont_;
    headerAlignment_ = outro.headerAlignment_;
    color_ = outro.color_;
    font_ = outro.font_;
    alignment_ = outro.alignment_;
    SetCaption(outro.Caption());
    Repintar();
}
