/*
 * Draws the label's text cut to its width with a trailing ellipsis, while text() keeps the whole
 * string. The tooltip holds the whole text only while it is cut, and is worked out again when the
 * text is set through SetTexto and whenever the label is resized.
 */
#include "widgets/TRotuloCortado.h"

#include <QPainter>
#include <QStyle>

TRotuloCortado::TRotuloCortado(QWidget* parent) : QLabel(parent) {}

void TRotuloCortado::SetTexto(const QString& texto)
{
    setText(texto);
    AtualizarDica();
}

bool TRotuloCortado::Cortado() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QSize TRotuloCortado::minimumSizeHint() const
{
    QSize tamanho = QLabel::minimumSizeHint();
    // Only the ellipsis has to fit, so a layout may shrink the label almost to nothing; the height
    // stays QLabel's own.
    tamanho.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("…")));
    return tamanho;
}

void TRotuloCortado::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    const QRect area = contentsRect();
    const QString visivel = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&pintor, area, static_cast<int>(alignment()), palette(), isEnabled(), visivel,
                          foregroundRole());
}

void TRotuloCortado::resizeEvent(QResizeEvent* evento)
{
    QLabel::resizeEvent(evento);
    AtualizarDica();
}

void TRotuloCortado::AtualizarDica()
{
    setToolTip(Cortado() ? text() : QString());
}
