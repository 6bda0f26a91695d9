// The menu bar by the keyboard: a menu closed by Escape leaves the keys with the field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "shell/TFMPrincipal.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

class MenuPeloTeclado : public ShellTeste::Fixture {};

// Alt+F opens "Fichas"; the Escape that closes it gives the keyboard back to the field, where the
// letter typed next lands.
TEST_F(MenuPeloTeclado, EscapeDevolveOTecladoAoCampo)
{
    ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", true);
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    janela.resize(800, 600);
    janela.show();
    janela.SetDeclaracaoAberta(DeclaracaoDisco::Chave("11144477735", "MARIA DA SILVA", true));
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(campo, nullptr);
    campo->end(false);
    const QString antes = campo->text();

    QTest::keyClick(campo, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    // The window manager gives the window the keyboard back once its menu closed.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QApplication::setActiveWindow(&janela);
        return QApplication::focusWidget() == campo;
    }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    QTest::keyClicks(QApplication::focusWidget(), "X");
    EXPECT_EQ(campo->text(), antes + "X");
}

} // namespace
