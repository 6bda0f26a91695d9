#include "widgets/TBevelLabel.h"

#include <QEvent>
#include <QLabel>

TBevelLabel::TBevelLabel(QWidget* parent) : QFrame(parent)
{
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
