/*
 * Tests a record navigator's strip of buttons and a bevelled label. The navigator splits its width
 * among the visible buttons, gives them tooltips and calls a Before callback for each button
 * pressed by mouse, key or code. It is also a single Tab stop whose arrow keys move a focused
 * button that wears a frame in the highlight colour. NavegadorEntreEdits places the navigator
 * between two edits and records the Before events. PixelsDaMoldura counts highlight pixels on a
 * ring inside a button, and Anel gives that ring's length to compare with.
 */
#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TKIRUNavigator.h"
#include "widgets/TNavButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

using N = TKIRUNavigator;

TEST(TKIRUNavigator, LarguraRepartidaEntreOsBotoesVisiveis)
{
    TKIRUNavigator nav;
    nav.show();
    // Six visible buttons in 198 pixels gives 198 / 6 = 33 each; nbEdit is not in the list and
    // stays hidden.
    nav.SetVisibleButtons({N::nbFirst, N::nbPrior, N::nbNext, N::nbLast, N::nbInsert, N::nbDelete});
    nav.resize(198, 25);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(nav.Botao(i)->width(), 33) << i;
    EXPECT_TRUE(nav.Botao(N::nbEdit)->isHidden());
    // Not aligned, a request for 200 is refused here and the width stays at 6 × 33 = 198.
    nav.resize(200, 25);
    EXPECT_EQ(nav.width(), 198);
    // An aligned navigator keeps its width and spreads the spare pixels.
    nav.SetAlign(N::alTop);
    nav.resize(200, 25);
    EXPECT_EQ(nav.width(), 200);
    int soma = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(nav.Botao(i)->width(), 33);
        soma += nav.Botao(i)->width();
    }
    // Aligned, the width 200 = 6 × 33 + 2 is kept: the two spare pixels go to some buttons, so
    // none is under 33 and together they fill it exactly.
    EXPECT_EQ(soma, 200);
    EXPECT_EQ(nav.Botao(0)->height(), 25);
}

TEST(TKIRUNavigator, Dicas)
{
    TKIRUNavigator nav;
    nav.SetHints({"Primeiro bem", "Bem anterior", "Próximo bem", "Último bem", "Novo bem", "Excluir bem"});
    EXPECT_EQ(nav.Botao(2)->toolTip(), "Próximo bem");
    EXPECT_EQ(nav.Botao(5)->toolTip(), "Excluir bem");
    // SetHints fills tooltips in button order from index 0, so the buttons after the six hints
    // given keep an empty tooltip.
    for (int i = 6; i < N::kBotoes; ++i)
        EXPECT_TRUE(nav.Botao(i)->toolTip().isEmpty()) << i;
}

TEST(TKIRUNavigator, CliquesDisparamOsEventosBefore)
{
    JanelaTeste j;
    auto* nav = j.Adicionar(new TKIRUNavigator);
    std::vector<std::string> eventos;
    nav->BeforeBtnNext = [&] { eventos.push_back("next"); };
    nav->BeforeBtnInsert = [&] { eventos.push_back("insert"); };
    j.Mostrar();
    QTest::mouseClick(nav->Botao(N::nbNext), Qt::LeftButton);
    QTest::mouseClick(nav->Botao(N::nbInsert), Qt::LeftButton);
    // nbLast has no handler set, so this click records nothing.
    QTest::mouseClick(nav->Botao(N::nbLast), Qt::LeftButton); // no handler: nothing
    // Raising the event from code calls the same handler as a click, giving the third entry.
    nav->DispararBeforeBtn(N::nbInsert);
    EXPECT_EQ(eventos, (std::vector<std::string>{"next", "insert", "insert"}));
    // Disabling the navigator disables its buttons, so the later click adds no event.
    nav->setEnabled(false);
    EXPECT_FALSE(nav->Botao(N::nbNext)->isEnabled());
    QTest::mouseClick(nav->Botao(N::nbNext), Qt::LeftButton);
    EXPECT_EQ(eventos.size(), 3u);
}

TEST(TKIRUNavigator, TecladoComFoco)
{
    JanelaTeste j;
    auto* nav = j.Adicionar(new TKIRUNavigator);
    nav->SetTabStop(true);
    nav->SetVisibleButtons({N::nbFirst, N::nbPrior, N::nbNext, N::nbLast});
    int ultimos = 0;
    nav->BeforeBtnLast = [&] { ++ultimos; };
    j.Mostrar();
    nav->setFocus();
    // Only four buttons are visible, so the fifth Right press cannot go past nbLast and the cursor
    // does not wrap.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(nav, Qt::Key_Right); // stops at the last visible button
    EXPECT_EQ(nav->BotaoFocado(), N::nbLast);
    QTest::keyClick(nav, Qt::Key_Space);
    EXPECT_EQ(ultimos, 1);
    // A mouse press and release also moves the focused button to the one clicked.
    QTest::mousePress(nav->Botao(N::nbPrior), Qt::LeftButton);
    QTest::mouseRelease(nav->Botao(N::nbPrior), Qt::LeftButton);
    EXPECT_EQ(nav->BotaoFocado(), N::nbPrior);
}

namespace {

// A navigator that is a tab stop between two edits, recording the Before events it raises.
struct NavegadorEntreEdits {
    explicit NavegadorEntreEdits(const std::vector<N::TNavigateBtn>& visiveis,
                                 const std::vector<N::TNavigateBtn>& desabilitados = {})
    {
        // The order of adding sets the Tab order: antes, then the navigator, then depois.
        antes = j.Adicionar(new QLineEdit);
        nav = j.Adicionar(new TKIRUNavigator);
        depois = j.Adicionar(new QLineEdit);
        nav->SetTabStop(true);
        nav->SetVisibleButtons(visiveis);
        for (N::TNavigateBtn b : desabilitados)
            nav->Botao(b)->setEnabled(false);
        // The six handlers are in the same order as the names below, so each event records its own
        // name; no other button's event is recorded.
        std::function<void()>* eventos[] = {&nav->BeforeBtnFirst,  &nav->BeforeBtnPrior, &nav->BeforeBtnNext,
                                            &nav->BeforeBtnLast,   &nav->BeforeBtnInsert, &nav->BeforeBtnDelete};
        const char* nomes[] = {"first", "prior", "next", "last", "insert", "delete"};
        for (int i = 0; i < 6; ++i)
            *eventos[i] = [this, nome = nomes[i]] { disparados.push_back(nome); };
        j.Mostrar();
        // Starting in the first edit means one Tab enters the navigator.
        antes->setFocus();
    }
    void Teclas(const std::vector<QKeyCombination>& teclas)
    {
        // Each key goes to whatever has the focus at that moment, so the keys follow the focus
        // from widget to widget.
        for (QKeyCombination t : teclas)
            QTest::keyClick(QApplication::focusWidget(), t.key(), t.keyboardModifiers());
    }

    JanelaTeste j;
    QLineEdit* antes;
    TKIRUNavigator* nav;
    QLineEdit* depois;
    std::vector<std::string> disparados;
};

// The six buttons that have Before events here.
const std::vector<N::TNavigateBtn> kSeis = {N::nbFirst, N::nbPrior, N::nbNext, N::nbLast, N::nbInsert, N::nbDelete};

// Pixels of the highlight colour on the ring 3 pixels inside the button.
int PixelsDaMoldura(TNavButton* botao)
{
    const QImage imagem = botao->grab().toImage();
    const QColor realce = botao->palette().color(QPalette::Active, QPalette::Highlight);
    // Top and bottom rows run from x = 3 to width - 4 and the sides from y = 4 to height - 5, so
    // no corner is counted twice. Only exact matches with the highlight colour count.
    const int direita = imagem.width() - 4, baixo = imagem.height() - 4;
    int n = 0;
    for (int x = 3; x <= direita; ++x)
        n += (imagem.pixelColor(x, 3) == realce) + (imagem.pixelColor(x, baixo) == realce);
    for (int y = 4; y < baixo; ++y)
        n += (imagem.pixelColor(3, y) == realce) + (imagem.pixelColor(direita, y) == realce);
    return n;
}

int Anel(const TNavButton* botao)
{
    // Length of that ring: e.g. a 33 × 25 button gives 2 × 27 + 2 × 17 = 88 pixels.
    return 2 * (botao->width() - 6) + 2 * (botao->height() - 8);
}

} // namespace

// One Tab enters the navigator and the next leaves it; the focus comes back to the button
// chosen before.
TEST(TKIRUNavigator, UmaParadaDoTabQueGuardaOBotaoEscolhido)
{
    NavegadorEntreEdits t(kSeis);
    t.Teclas({Qt::Key_Tab});
    EXPECT_EQ(QApplication::focusWidget(), t.nav);
    EXPECT_EQ(t.nav->BotaoFocado(), N::nbFirst);
    // Two Right presses reach nbNext; Tab then leaves the navigator instead of moving to another
    // button.
    t.Teclas({Qt::Key_Right, Qt::Key_Right, Qt::Key_Tab});
    EXPECT_EQ(QApplication::focusWidget(), t.depois);
    t.Teclas({Qt::SHIFT | Qt::Key_Backtab});
    EXPECT_EQ(QApplication::focusWidget(), t.nav);
    EXPECT_EQ(t.nav->BotaoFocado(), N::nbNext);
    // Space fires only nbNext's event, and Shift+Backtab leaves backwards to the first edit.
    t.Teclas({Qt::Key_Space, Qt::SHIFT | Qt::Key_Backtab});
    EXPECT_EQ(QApplication::focusWidget(), t.antes);
    EXPECT_EQ(t.disparados, std::vector<std::string>{"next"});
}

// Left, Right and Space only reach buttons a user can see and press; entering on a hidden or
// disabled button moves to the first usable one.
TEST(TKIRUNavigator, TeclasSoAlcancamBotoesVisiveisEHabilitados)
{
    const struct {
        const char* nome;
        std::vector<N::TNavigateBtn> visiveis, desabilitados;
        std::vector<QKeyCombination> teclas;
        std::vector<std::string> disparados;
    } casos[] = {
        {"primeiro oculto", {N::nbNext, N::nbLast, N::nbInsert}, {}, {Qt::Key_Space}, {"next"}},
        {"primeiro desabilitado", kSeis, {N::nbFirst}, {Qt::Key_Space}, {"prior"}},
        {"anterior desabilitado", kSeis, {N::nbPrior}, {Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Space},
         {"next", "first"}},
        {"para nas pontas", {N::nbFirst, N::nbLast},
         {},
         {Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space},
         {"first", "last"}},
    };
    // A new window for each case, so events and focus do not carry over.
    for (const auto& c : casos) {
        NavegadorEntreEdits t(c.visiveis, c.desabilitados);
        t.Teclas({Qt::Key_Tab});
        t.Teclas(c.teclas);
        EXPECT_EQ(t.disparados, c.disparados) << c.nome;
    }
}

// The focused button of a focused navigator wears a frame in the highlight colour; the other
// buttons, and the same button once the focus has left, do not.
TEST(TKIRUNavigator, BotaoFocadoDesenhaAMoldura)
{
    NavegadorEntreEdits t(kSeis);
    TNavButton* proximo = t.nav->Botao(N::nbNext);
    // Before the navigator has the focus, no button has a frame.
    EXPECT_EQ(PixelsDaMoldura(proximo), 0);
    t.Teclas({Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right});
    ASSERT_EQ(t.nav->BotaoFocado(), N::nbNext);
    // The whole ring is in the highlight colour, and only on the focused button.
    EXPECT_EQ(PixelsDaMoldura(proximo), Anel(proximo));
    EXPECT_EQ(PixelsDaMoldura(t.nav->Botao(N::nbPrior)), 0);
    EXPECT_EQ(PixelsDaMoldura(t.nav->Botao(N::nbFirst)), 0);
    t.Teclas({Qt::Key_Tab});
    EXPECT_EQ(PixelsDaMoldura(proximo), 0);
}

TEST(TBevelLabel, RotuloOcupaOBiselMenosAsBordas)
{
    TBevelLabel bisel;
    EXPECT_EQ(bisel.size(), QSize(121, 24));
    bisel.show();
    bisel.resize(459, 24);
    // The label keeps a 3-pixel inset on each side: 459 - 2 × 3 = 453 and 24 - 2 × 3 = 18.
    EXPECT_EQ(bisel.BLabel()->geometry(), QRect(3, 3, 453, 18));
    bisel.BLabel()->move(40, 10);
    // Moving the label directly leaves its geometry where the bevel placed it.
    EXPECT_EQ(bisel.BLabel()->geometry(), QRect(3, 3, 453, 18));
    bisel.SetBorderWidth(5);
    // The border width changes only the side insets: 459 - 2 × 5 = 449, while the top and height
    // stay the same.
    EXPECT_EQ(bisel.BLabel()->geometry(), QRect(5, 3, 449, 18));
    bisel.setEnabled(false);
    EXPECT_FALSE(bisel.BLabel()->isEnabled());
    EXPECT_EQ(bisel.BLabel()->objectName(), "SubLabel");
}
