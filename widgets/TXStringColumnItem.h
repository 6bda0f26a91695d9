#pragma once
// One column of a column string grid: its caption (the cell in row 0), header and cell
// colours, fonts and alignments, and its width.

#include <QColor>
#include <QFont>
#include <QString>

class TXStringGrid;

class TXStringColumnItem {
public:
    TXStringColumnItem(TXStringGrid& grade, int indice);

    int Index() const { return indice_; }
    QColor HeaderColor() const { return headerColor_; }
    void SetHeaderColor(const QColor& cor);
    QFont HeaderFont() const { return headerFont_; }
    void SetHeaderFont(const QFont& fonte);
    Qt::Alignment HeaderAlignment() const { return headerAlignment_; }
    void SetHeaderAlignment(Qt::Alignment alinhamento);
    QString Caption() const;
    void SetCaption(const QString& texto);
    QColor Color() const { return color_; }
    void SetColor(const QColor& cor);
    int Width() const;
    void SetWidth(int largura);
    QFont Font() const { return font_; }
    void SetFont(const QFont& fonte);
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alinhamento);

    // Copies colours, fonts, alignments and caption (no cell editor is ever copied).
    void Assign(const TXStringColumnItem& outro);

private:
    friend class TXStringGrid;
    void Repintar();

    TXStringGrid& grade_;
    int indice_;
    QColor headerColor_;
    QFont headerFont_;
    Qt::Alignment headerAlignment_ = Qt::AlignLeft;
    QColor color_;
    QFont font_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};
