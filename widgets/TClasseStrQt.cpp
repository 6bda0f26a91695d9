/*
 * Paints grid cells in the program's styles with a QPainter. AplicarEstilo fills the cell and sets
 * pen and font. The text then goes either through EscreverNaCelula (left or right aligned, elided)
 * or through DesenharTextoComFlags (text flags). Styles 0 and 1 also get a 3-D edge. AplicarEstilo
 * leaves its changes on the painter; DesenharCelula wraps it in save/restore, and the other
 * painting helpers save and restore too.
 */
#include "widgets/TClasseStrQt.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace {

// The room a right-aligned cell text leaves at the cell's right edge.
constexpr int kMargemDireita = 3;

} // namespace

void TClasseStrQt::DesenharBorda3D(QPainter& painter, const QRect& r)
{
    const QPalette pal = QApplication::palette();
    painter.save();
    painter.setPen(pal.color(QPalette::Light));
    // Light lines take the left and top edges. The dark lines start one pixel right of the
    // bottom-left corner and stop one pixel below the top-right one, so both corners stay light.
    painter.drawLine(r.bottomLeft(), r.topLeft());
    painter.drawLine(r.topLeft(), r.topRight());
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
    painter.drawLine(r.bottomRight(), r.topRight() + QPoint(0, 1));
    painter.restore();
}

void TClasseStrQt::DesenharTextoComFlags(QPainter& painter, const QRect& area, const QString& texto, int flags)
{
    int alinhamento = Qt::AlignLeft;
    // Centre wins over right, and vertical centre over bottom; with neither the text goes to the
    // left and top.
    if (flags & DT_CENTER)
        alinhamento = Qt::AlignHCenter;
    else if (flags & DT_RIGHT)
        alinhamento = Qt::AlignRight;
    if (flags & DT_VCENTER)
        alinhamento |= Qt::AlignVCenter;
    else if (flags & DT_BOTTOM)
        alinhamento |= Qt::AlignBottom;
    else
        alinhamento |= Qt::AlignTop;
    // DT_SINGLELINE cancels DT_WORDBREAK.
    if ((flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE))
        alinhamento |= Qt::TextWordWrap;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawText(area, alinhamento, texto);
    painter.restore();
}

QFont TClasseStrQt::FonteDoEstilo(QFont fonte, int estilo)
{
    switch (estilo) {
    case 0:
    // Styles 0 and 4 turn bold, style 3 clears bold, italic and underline, style 5 underlines, and
    // others keep the font.
    case 4: fonte.setBold(true); break;
    case 3: fonte.setBold(false); fonte.setItalic(false); fonte.setUnderline(false); break;
    case 5: fonte.setUnderline(true); break;
    default: break;
    }
    return fonte;
}

void TClasseStrQt::AplicarEstilo(QPainter& painter, const QRect& celula, int estilo)
{
    const QPalette pal = QApplication::palette();
    // The background is the palette's base and the pen keeps its colour unless the style sets
    // them.
    QColor fundo = pal.color(QPalette::Base);
    QColor cor = painter.pen().color();
    switch (estilo) {
    case 0: fundo = Qt::blue; cor = Qt::white; break;
    case 1: fundo = pal.color(QPalette::Button); cor = pal.color(QPalette::WindowText); break;
    case 2: fundo = pal.color(QPalette::Highlight); cor = pal.color(QPalette::HighlightedText); break;
    case 3:
    case 4: cor = pal.color(QPalette::WindowText); break;
    case 5: cor = Qt::blue; break;
    default: break;
    }
    painter.fillRect(celula, fundo);
    painter.setFont(FonteDoEstilo(painter.font(), estilo));
    painter.setPen(cor);
}

void TClasseStrQt::EscreverNaCelula(QPainter& painter, const QRect& celula, const QString& texto, int alinhamento,
                                    int dx, int dy)
{
    const QFontMetrics medidas = painter.fontMetrics();
    // The 3-pixel margin applies only to right-aligned text.
    const int margemDireita = alinhamento == DT_RIGHT ? kMargemDireita : 0;
    const int livre = celula.width() - dx - margemDireita;
    // Room is the cell width less dx and the margin: a 100-pixel cell with dx 4, right-aligned,
    // leaves 93 pixels, and a wider text is elided to fit.
    const QString visivel =
        medidas.horizontalAdvance(texto) > livre ? medidas.elidedText(texto, Qt::ElideRight, livre) : texto;
    const int x = alinhamento == DT_RIGHT ? celula.right() + 1 - medidas.horizontalAdvance(visivel) - margemDireita
                                          : celula.left() + dx;
    // The line is centred vertically but never starts less than dy below the top.
    const int topo = celula.top() + std::max(dy, (celula.height() - medidas.height()) / 2);
    painter.save();
    painter.setClipRect(celula, Qt::IntersectClip);
    // drawText with a point writes on the baseline, so the ascent is added to the top.
    painter.drawText(QPoint(x, topo + medidas.ascent()), visivel);
    painter.restore();
}

int TClasseStrQt::LarguraNaCelula(const QFontMetrics& medidas, const QString& texto, int dx)
{
    // The right margin is always counted, so the width suffices for either alignment.
    return medidas.horizontalAdvance(texto) + dx + kMargemDireita;
}

void TClasseStrQt::DesenharCelula(QPainter& painter, const QRect& celula, int estilo, int alinhamento,
                                  const QString& texto, int dx, int dy)
{
    painter.save();
    AplicarEstilo(painter, celula, estilo);
    if (alinhamento == DT_LEFT || alinhamento == DT_RIGHT) {
        EscreverNaCelula(painter, celula, texto, alinhamento, dx, dy);
    } else {
        const QFontMetrics medidas = painter.fontMetrics();
        // Wrapped at the room right of dx.
        const int linhas = medidas.horizontalAdvance(texto) > celula.width() - dx ? 2 : 1;
        const int altura = linhas == 2 ? 2 * medidas.height() + 4 : medidas.height();
        const QRect area(celula.left() + dx, celula.top() + (celula.height() - altura) / 2, celula.width() - dx, altura);
        DesenharTextoComFlags(painter, area.intersected(celula), texto, alinhamento);
    }
    painter.restore();
    // Drawn after the restore, so the edge lies over the fill in the palette's colours.
    if (estilo == 0 || estilo == 1)
        DesenharBorda3D(painter, celula);
}
