/*
 * A tool button of TKIRUNavigator identified by its index, which sets its object name and its
 * drawn 16x16 glyph. A press first reports the index to the navigator, then runs the normal press.
 * Painting adds a two-pixel highlight frame while the navigator has the focus and names this
 * button as its focused one.
 */
#include "widgets/TNavButton.h"

#include "widgets/TKIRUNavigator.h"

#include <QPainter>
#include <QPainterPath>

TNavButton::TNavButton(TKIRUNavigator& navegador, int indice)
    : QToolButton(&navegador), navegador_(navegador), indice_(indice)
{
    // The index goes straight into this table, so it must lie in 0..9. For example, 2 gives
    // "DBN_NEXT".
    static const char* const nomes[] = {"FIRST", "PRIOR", "NEXT", "LAST", "INSERT",
                                        "DELETE", "EDIT", "POST", "CANCEL", "REFRESH"};
    setObjectName(QString("DBN_") + nomes[indice]);
    setFocusPolicy(Qt::NoFocus);
    setIcon(Glifo(indice));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// The pictures of the ten buttons, drawn once each.
QIcon TNavButton::Glifo(int indice)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    // Triangles come out filled black with no outline, since the pen is NoPen here.
    const auto triangulo = [&g](QPointF a, QPointF b, QPointF c) { g.drawPolygon(QPolygonF({a, b, c})); };
    switch (indice) {
    case TKIRUNavigator::nbFirst:
        g.drawRect(3, 4, 2, 8);
        triangulo({11, 3}, {11, 13}, {6, 8});
        break;
    case TKIRUNavigator::nbPrior: triangulo({10, 3}, {10, 13}, {5, 8}); break;
    case TKIRUNavigator::nbNext: triangulo({6, 3}, {6, 13}, {11, 8}); break;
    case TKIRUNavigator::nbLast:
        triangulo({5, 3}, {5, 13}, {10, 8});
        g.drawRect(11, 4, 2, 8);
        break;
    case TKIRUNavigator::nbInsert:
        g.drawRect(3, 7, 10, 2);
        g.drawRect(7, 3, 2, 10);
        break;
    case TKIRUNavigator::nbDelete: g.drawRect(3, 7, 10, 2); break;
    case TKIRUNavigator::nbEdit: triangulo({8, 4}, {13, 12}, {3, 12}); break;
    case TKIRUNavigator::nbPost:
        g.setPen(QPen(Qt::black, 2));
        g.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(6, 12), QPointF(13, 4)}));
        break;
    case TKIRUNavigator::nbCancel:
        g.setPen(QPen(Qt::black, 2));
        g.drawLine(4, 4, 12, 12);
        g.drawLine(12, 4, 4, 12);
        break;
    // Any index not matched above draws the refresh glyph. It is an arc starting at 90 degrees and
    // spanning 270 degrees (Qt counts in sixteenths of a degree), with an arrowhead at its top.
    default: {
        g.setPen(QPen(Qt::black, 2));
        g.setBrush(Qt::NoBrush);
        g.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::black);
        triangulo({7, 0}, {7, 6}, {11, 3});
        break;
    }
    }
    return QIcon(p);
}

void TNavButton::mousePressEvent(QMouseEvent* e)
{
    // The navigator learns which button was pressed before QToolButton handles the press.
    navegador_.BotaoPressionado(indice_);
    QToolButton::mousePressEvent(e);
}

// The focused button of a focused navigator wears a frame in the highlight colour 3 pixels
// inside its edge, moved with the glyph while pressed: seen in every style.
void TNavButton::paintEvent(QPaintEvent* e)
{
    QToolButton::paintEvent(e);
    if (!navegador_.hasFocus() || navegador_.BotaoFocado() != indice_)
        return;
    QPainter p(this);
    // A 1-pixel drawRect covers one pixel more on the right and bottom, hence -4 there. For a
    // 24x24 button the frame spans pixels 3..20, leaving 3 free on each side.
    QRect moldura = rect().adjusted(3, 3, -4, -4);
    if (isDown())
        moldura.translate(1, 1);
    p.setPen(palette().color(QPalette::Active, QPalette::Highlight));
    p.drawRect(moldura);
    // A second rectangle one pixel further in makes the frame two pixels thick.
    p.drawRect(moldura.adjusted(1, 1, -1, -1));
}
