/*
 * Keeps a child label filling a sunken panel less its side and top/bottom borders. The label is
 * placed again whenever the frame resizes, a border changes, or anything else moves or resizes the
 * label, which an event filter on it catches. The posicionando_ flag marks the moves
 * PosicionarRotulo makes itself, so the filter does not answer them again. With word wrap on, the
 * panel asks for a height that depends on its width.
 */
#include "widgets/TBevelLabel.h"

#include "widgets/TAcessibilidade.h"

#include <QEvent>
#include <QLabel>
#include <QVariant>

#include <algorithm>

TBevelLabel::TBevelLabel(QWidget* parent) : QFrame(parent)
{
    TAcessibilidade::Instalar();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    rotulo_ = new QLabel(this);
    rotulo_->setObjectName("SubLabel");
    QFont fonte = rotulo_->font();
    fonte.setPointSize(10);
    rotulo_->setFont(fonte);
    rotulo_->installEventFilter(this);
    resize(121, 24);
    PosicionarRotulo();
}

bool TBevelLabel::hasHeightForWidth() const
{
    return rotulo_->wordWrap();
}

int TBevelLabel::heightForWidth(int largura) const
{
    if (!rotulo_->wordWrap())
        return -1;
    const QFontMetrics fm = rotulo_->fontMetrics();
    // The measuring box is the width less both side borders (at least 1 pixel) and so tall that
    // height never limits the wrap.
    const QRect area(0, 0, std::max(largura - 2 * borderWidth_, 1), 100000);
    int altura = fm.boundingRect(area, Qt::TextWordWrap, rotulo_->text()).height();
    const QVariant maior = property("kiruMaiorTexto");
    if (maior.isValid())
        altura = std::max(altura, fm.boundingRect(area, Qt::TextWordWrap, maior.toString()).height());
    // Both vertical borders and 2 more pixels are added: a 32-pixel text with the default borders
    // of 3 asks for 32 + 6 + 2 = 40, unless minimumHeight is larger.
    return std::max(altura + 2 * borderHeight_ + 2, minimumHeight());
}

QSize TBevelLabel::sizeHint() const
{
    const QSize minimo = minimumSizeHint();
    // The hint is at least 121 wide; with wrap its height is the one needed at that width.
    return {std::max(minimo.width(), 121), hasHeightForWidth() ? heightForWidth(std::max(minimo.width(), 121)) : minimo.height()};
}

QSize TBevelLabel::minimumSizeHint() const
{
    return {std::max(minimumWidth(), 2 * borderWidth_), std::max(minimumHeight(), 24)};
}

void TBevelLabel::SetBorderWidth(int largura)
{
    borderWidth_ = largura;
    PosicionarRotulo();
}

void TBevelLabel::SetBorderHeight(int altura)
{
    borderHeight_ = altura;
    PosicionarRotulo();
}

void TBevelLabel::PosicionarRotulo()
{
    // Set only around this setGeometry, so eventFilter ignores the Move and Resize it causes.
    posicionando_ = true;
    rotulo_->setGeometry(borderWidth_, borderHeight_, width() - 2 * borderWidth_, height() - 2 * borderHeight_);
    posicionando_ = false;
}

void TBevelLabel::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    PosicionarRotulo();
}

// The label ignores any other place given to it.
bool TBevelLabel::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == rotulo_ && !posicionando_ && (evento->type() == QEvent::Move || evento->type() == QEvent::Resize))
        PosicionarRotulo();
    return QFrame::eventFilter(objeto, evento);
}
