#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TKIRUNavigator.h"
#include "widgets/TNavButton.h"

#include <QLabel>

using N = TKIRUNavigator;

TEST(TKIRUNavigator, LarguraRepartidaEntreOsBotoesVisiveis)
{
    TKIRUNavigator nav;
    nav.show();
    nav.SetVisibleButtons({N::nbFirst, N::nbPrior, N::nbNext, N::nbLast, N::nbInsert, N::nbDelete});
    nav.resize(198, 25);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(nav.Botao(i)->width(), 33) << i;
    EXPECT_TRUE(nav.Botao(N::nbEdit)->isHidden());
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
    EXPECT_EQ(soma, 200);
    EXPECT_EQ(nav.Botao(0)->height(), 25);
}

TEST(TKIRUNavigator, Dicas)
{
    TKIRUNavigator nav;
    nav.SetHints({"Primeiro bem", "Bem anterior", "Próximo bem", "Último bem", "Novo bem", "Excluir bem"});
    EXPECT_EQ(nav.Botao(2)->toolTip(), "Próximo bem");
    EXPECT_EQ(nav.Botao(5)->toolTip(), "Excluir bem");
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
    QTest::mouseClick(nav->Botao(N::nbLast), Qt::LeftButton); // no handler: nothing
    nav->DispararBeforeBtn(N::nbInsert);
    EXPECT_EQ(eventos, (std::vector<std::string>{"next", "insert", "insert"}));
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
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(nav, Qt::Key_Right); // stops at the last visible button
    EXPECT_EQ(nav->BotaoFocado(), N::nbLast);
    QTest::keyClick(nav, Qt::Key_Space);
    EXPECT_EQ(ultimos, 1);
    QTest::mousePress(nav->Botao(N::nbPrior), Qt::LeftButton);
    QTest::mouseRelease(nav->Botao(N::nbPrior), Qt::LeftButton);
    EXPECT_EQ(nav->BotaoFocado(), N::nbPrior);
}

TEST(TBevelLabel, RotuloOcupaOBiselMenosAsBordas)
{
    TBevelLabel bisel;
    EXPECT_EQ(bisel.size(), QSize(121, 24));
    bisel.show();
    bisel.resize(459, 24);
    EXPECT_EQ(bisel.BLabel()->geometry(), QRect(3, 3, 453, 18));
    bisel.BLabel()->move(40, 10);
    EXPECT_EQ(bisel.BLabel()->geometry(), QRect(3, 3, 453, 18));
    bisel.SetBorderWidth(5);
    EXPECT_EQ(bisel.BLabel()->geometry(), QRect(5, 3, 449, 18));
    bisel.setEnabled(false);
    EXPECT_FALSE(bisel.BLabel()->isEnabled());
    EXPECT_EQ(bisel.BLabel()->objectName(), "SubLabel");
}
