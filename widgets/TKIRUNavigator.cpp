/*
 * Builds ten TNavButtons, one for each TNavigateBtn in enum order. Each click goes to the matching
 * Before callback through TTratadorExcecoes::Executar, and the shown buttons are laid across the
 * widget by Dispor, which runs on every resize and from SetVisibleButtons and SetAlign. Keyboard
 * use keeps the focus on the navigator itself: focado_ names the chosen button, Left, Right and
 * Space act on it, and FocarBotao repaints it. BotaoPressionado, open to TNavButton as a friend,
 * makes a pressed button the chosen one.
 */
#include "widgets/TKIRUNavigator.h"

#include "widgets/TNavButton.h"
#include "widgets/TTratadorExcecoes.h"

#include <QKeyEvent>

TKIRUNavigator::TKIRUNavigator(QWidget* parent) : QWidget(parent)
{
    // With no focus policy, the navigator is not a tab stop until SetTabStop(true).
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < kBotoes; ++i) {
        auto* botao = new TNavButton(*this, i);
        botao->setGeometry(kLarguraMinima * i, 0, kLarguraMinima, kAlturaMinima);
        // Each lambda keeps its own index, so a click reaches the callback of that button.
        connect(botao, &QToolButton::clicked, this, [this, i] { DispararBeforeBtn(i); });
        botoes_[static_cast<size_t>(i)] = botao;
    }
    SetHints({});
    resize(241, 25);
}

void TKIRUNavigator::DispararBeforeBtn(int indice)
{
    // The table must follow TNavigateBtn order, since the index is the enum value.
    const std::function<void()>* eventos[kBotoes] = {&BeforeBtnFirst, &BeforeBtnPrior,  &BeforeBtnNext,
                                                     &BeforeBtnLast,  &BeforeBtnInsert, &BeforeBtnDelete,
                                                     &BeforeBtnEdit,  &BeforeBtnPost,   &BeforeBtnCancel,
                                                     &BeforeBtnRefresh};
    // An empty std::function means no handler is set, and the click does nothing.
    if (indice < 0 || indice >= kBotoes || !*eventos[indice])
        return;
    TTratadorExcecoes::Executar(*eventos[indice]);
}

std::vector<TKIRUNavigator::TNavigateBtn> TKIRUNavigator::VisibleButtons() const
{
    std::vector<TNavigateBtn> r;
    // Uses isHidden rather than isVisible, so the answer holds while the navigator itself is not
    // yet shown.
    for (int i = 0; i < kBotoes; ++i)
        if (!botoes_[static_cast<size_t>(i)]->isHidden())
            r.push_back(static_cast<TNavigateBtn>(i));
    return r;
}

void TKIRUNavigator::SetVisibleButtons(const std::vector<TNavigateBtn>& botoes)
{
    // Everything is hidden first, so buttons left out of the list go; duplicates do no harm, and
    // the shown buttons keep enum order.
    for (TNavButton* b : botoes_)
        b->setVisible(false);
    for (TNavigateBtn b : botoes)
        botoes_[static_cast<size_t>(b)]->setVisible(true);
    Dispor();
    update();
}

void TKIRUNavigator::SetFlat(bool plano)
{
    flat_ = plano;
    for (TNavButton* b : botoes_)
        b->setAutoRaise(plano);
}

void TKIRUNavigator::SetHints(const std::vector<std::string>& linhas)
{
    hints_ = linhas;
    for (int i = 0; i < kBotoes; ++i) {
        // Lines past the tenth are ignored; a missing or empty line clears that button's tooltip.
        const bool temLinha = static_cast<size_t>(i) < hints_.size() && !hints_[static_cast<size_t>(i)].empty();
        botoes_[static_cast<size_t>(i)]->setToolTip(temLinha ? QString::fromStdString(hints_[static_cast<size_t>(i)]) : QString());
    }
}

void TKIRUNavigator::SetAlign(TAlign alinhamento)
{
    align_ = alinhamento;
    Dispor();
}

void TKIRUNavigator::Dispor()
{
    // The resize below sends a resizeEvent that calls Dispor again; this flag stops that round.
    if (dispondo_)
        return;
    dispondo_ = true;
    std::vector<TNavButton*> visiveis;
    for (TNavButton* b : botoes_)
        if (!b->isHidden())
            visiveis.push_back(b);
    // At least one, so that having no shown buttons does not divide by zero.
    const int quantos = std::max(static_cast<int>(visiveis.size()), 1);
    int largura = std::max(width(), quantos * kLarguraMinima);
    const int altura = std::max(height(), kAlturaMinima);
    const int larguraBotao = largura / quantos;
    // When not aligned, the width drops to an exact multiple: 205 pixels over 10 buttons gives 20
    // each and a width of 200.
    if (align_ == alNone)
        largura = quantos * larguraBotao;
    // The pixels left over go to every other button, evenly.
    const int sobra = largura - quantos * larguraBotao;
    // When aligned at 205 pixels for 10 buttons, sobra is 5 and corrente starts at 5. It falls
    // below zero on the second, fourth, sixth, eighth and tenth buttons, which get 21 pixels, for
    // 5 x 20 + 5 x 21 = 205.
    int corrente = quantos / 2;
    int x = 0;
    for (TNavButton* b : visiveis) {
        int w = larguraBotao;
        corrente -= sobra;
        if (corrente < 0) {
            corrente += quantos;
            ++w;
        }
        b->setGeometry(x, 0, w, altura);
        x += w;
    }
    if (largura != width() || altura != height())
        resize(largura, altura);
    dispondo_ = false;
}

void TKIRUNavigator::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Dispor();
}

// When the navigator is a tab stop, a press also pulls the keyboard focus to it, so the keys then
// act from the pressed button.
void TKIRUNavigator::BotaoPressionado(int indice)
{
    FocarBotao(indice);
    if (TabStop() && !hasFocus())
        setFocus(Qt::MouseFocusReason);
}

bool TKIRUNavigator::Utilizavel(int indice) const
{
    // There is no range check, so indices must be 0 to 9.
    const TNavButton* botao = botoes_[static_cast<size_t>(indice)];
    return !botao->isHidden() && botao->isEnabled();
}

void TKIRUNavigator::FocarBotao(int indice)
{
    const int anterior = focado_;
    focado_ = indice;
    // Both the old and the new button repaint, so each can show its changed state.
    botoes_[static_cast<size_t>(anterior)]->update();
    botoes_[static_cast<size_t>(indice)]->update();
}

void TKIRUNavigator::MoverFoco(int passo)
{
    int i = focado_ + passo;
    // Skips hidden and disabled buttons; when none is left in that direction, the chosen button
    // stays.
    while (i >= 0 && i < kBotoes && !Utilizavel(i))
        i += passo;
    if (i >= 0 && i < kBotoes)
        FocarBotao(i);
}

void TKIRUNavigator::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Space:
        // click emits clicked, so Space goes through DispararBeforeBtn just as a mouse click does.
        if (Utilizavel(focado_))
            botoes_[static_cast<size_t>(focado_)]->click();
        break;
    case Qt::Key_Left: MoverFoco(-1); break;
    case Qt::Key_Right: MoverFoco(1); break;
    // Other keys go to QWidget, which passes them on to the parent.
    default: QWidget::keyPressEvent(e); break;
    }
}

// The focus comes back to the button that had it; when that one is hidden or disabled now, to
// the first one a user can press.
void TKIRUNavigator::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    if (!Utilizavel(focado_))
        for (int i = 0; i < kBotoes; ++i)
            if (Utilizavel(i)) {
                FocarBotao(i);
                break;
            }
    // Repaints even when the choice is unchanged, since the focus itself changed; with no usable
    // button, focado_ stays as it was.
    botoes_[static_cast<size_t>(focado_)]->update();
}

void TKIRUNavigator::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    botoes_[static_cast<size_t>(focado_)]->update();
}
