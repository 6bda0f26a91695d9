#pragma once
// The painting helpers of TClasseStr, on the Qt side: one grid cell with the program's
// looks, and the pieces TGUITools shares with it (text flags, the raised 3-D edge).

#include <QFont>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

class TClasseStrQt {
public:
    // Text flags with the values of the platform's text drawing.
    enum TFlagsTexto {
        DT_LEFT = 0x0,
        DT_CENTER = 0x1,
        DT_RIGHT = 0x2,
        DT_VCENTER = 0x4,
        DT_BOTTOM = 0x8,
        DT_WORDBREAK = 0x10,
        DT_SINGLELINE = 0x20,
        DT_NOPREFIX = 0x800,
    };

    // Paints one grid cell: style 0 header (blue, white bold, 3-D edge), 1 fixed (button
    // face, 3-D edge), 2 selected, 3 plain, 4 plain bold, 5 blue underlined, other window
    // colour. Alignment DT_LEFT writes dx from the left edge, clipped; DT_RIGHT writes 3
    // pixels from the right edge (both centred in the height); any other value is taken as text
    // flags, centred vertically on one line or, when the text is wider than the room right of
    // dx, on two lines.
    static void DesenharCelula(QPainter& painter, const QRect& celula, int estilo, int alinhamento,
                               const QString& texto, int dx, int dy);

    // The font a cell of the style is written in, from the font it starts with.
    static QFont FonteDoEstilo(QFont fonte, int estilo);
    // Sets the painter's colours and font for the style and fills the cell.
    static void AplicarEstilo(QPainter& painter, const QRect& celula, int estilo);
    // DT_LEFT: dx from the left edge; DT_RIGHT: 3 pixels from the right edge, dx at least from
    // the left one. The line is centred in the cell's height, and at least dy below the top. A
    // text wider than the cell is cut with "…", never clipped so that it reads as another.
    static void EscreverNaCelula(QPainter& painter, const QRect& celula, const QString& texto, int alinhamento,
                                 int dx, int dy);
    // The width a cell needs for EscreverNaCelula to show `texto` whole.
    static int LarguraNaCelula(const QFontMetrics& medidas, const QString& texto, int dx);
    // Button-highlight line along the left and top edges, button-shadow line along the
    // bottom and right edges.
    static void DesenharBorda3D(QPainter& painter, const QRect& r);
    // Writes text inside area with text flags (alignment, vertical placement, word wrap).
    static void DesenharTextoComFlags(QPainter& painter, const QRect& area, const QString& texto, int flags);
};
