/*
 * Draws one list line by hand. paintEvent paints a highlight and focus frame while the line is
 * current, an error or warning icon for lines holding an item, and the word-wrapped text from x
 * 30. Hover state from the enter and leave events picks the underline and colour. A left release
 * inside the line emits Clicado with the line itself.
 */
#include "forms/pendencias/TLabelLink.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "forms/pendencias/TPanelLink.h"

TLabelLink::TLabelLink(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setFixedHeight(20);
    // A new line starts as a heading, with no item and a bold font.
    SetPendencia(nullptr);
}

void TLabelLink::SetPendencia(const Pendencia* pendencia)
{
    // The item is copied into the optional, so the line does not depend on the caller's list
    // staying alive.
    if (pendencia)
        pendencia_ = *pendencia;
    else
        pendencia_.reset();
    QFont fonte = font();
    // Bold is used only for headings, that is, when no item is given.
    fonte.setBold(!pendencia);
    setFont(fonte);
    update();
}

void TLabelLink::SetTexto(const QString& texto)
{
    texto_ = texto;
    update();
}

void TLabelLink::SetAtual(bool atual)
{
    atual_ = atual;
    update();
}

void TLabelLink::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    // The text starts 30 px in, leaving room for the 16 px icon drawn at x 2.
    const QRect texto(30, 2, width() - 30, height() - 2);
    if (atual_) {
        // The highlight starts at x 28, after the icon column.
        pintor.fillRect(rect().adjusted(28, 0, 0, 0), palette().color(QPalette::Highlight));
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = rect().adjusted(28, 0, 0, 0);
        foco.backgroundColor = palette().color(QPalette::Highlight);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &foco, &pintor, this);
    }
    // Headings never get an icon. imagem_ -1 means no icon, 1 the critical icon, and any other
    // non-negative value the warning icon.
    if (Ligado() && imagem_ >= 0) {
        const QStyle::StandardPixmap icone =
            imagem_ == 1 ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning;
        const int lado = 16;
        pintor.drawPixmap(2, (height() - lado) / 2, style()->standardIcon(icone).pixmap(lado, lado));
    }
    QFont fonte = font();
    if (atual_) {
        fonte.setUnderline(sobre_);
        pintor.setPen(palette().color(QPalette::HighlightedText));
    } else if (Ligado() && sobre_) {
        fonte.setUnderline(true);
        pintor.setPen(Qt::blue);
    } else {
        pintor.setPen(palette().color(QPalette::WindowText));
    }
    pintor.setFont(fonte);
    pintor.drawText(texto, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texto_);
}

void TLabelLink::enterEvent(QEnterEvent*)
{
    sobre_ = true;
    setCursor(Ligado() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void TLabelLink::leaveEvent(QEvent*)
{
    sobre_ = false;
    unsetCursor();
    update();
}

void TLabelLink::mouseReleaseEvent(QMouseEvent* evento)
{
    // Only a left release still inside the line counts, so dragging off the line cancels the
    // click.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit Clicado(this);
}
