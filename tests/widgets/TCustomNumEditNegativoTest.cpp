#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "widgets/TCurrencyEdit.h"

#include <QApplication>
#include <QLineEdit>

// A negative value set by code in a box for positives: the box shows what it holds.
TEST(TCustomNumEditNegativo, ValorNegativoPorCodigoViraZeroVisivel)
{
    for (bool zeroVazio : {true, false}) {
        JanelaTeste j;
        TCurrencyEdit* edit = j.Adicionar(new TCurrencyEdit);
        edit->SetDisplayFormat(",0.00;");
        edit->SetZeroEmpty(zeroVazio);
        QLineEdit* outro = j.Adicionar(new QLineEdit);
        j.Mostrar();
        outro->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();

        edit->SetValue(-5);
        QApplication::processEvents();
        EXPECT_EQ(edit->Value(), 0) << zeroVazio;
        EXPECT_EQ(edit->TextoExibicao(), "0,00") << zeroVazio;
        EXPECT_EQ(edit->Text().find('-'), std::string::npos) << zeroVazio;

        // A negative value kept while the box allowed it goes when the box turns positive-only.
        edit->SetSomentePositivo(false);
        edit->SetValue(-7.5);
        EXPECT_EQ(edit->Value(), -7.5);
        edit->SetSomentePositivo(true);
        EXPECT_EQ(edit->Value(), 0) << zeroVazio;
        EXPECT_EQ(edit->TextoExibicao(), "0,00") << zeroVazio;
    }
}
