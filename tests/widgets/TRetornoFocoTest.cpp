// The keyboard after dialogs close: back to the window they were raised over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "tests/widgets/JanelaTeste.h"
#include "widgets/TRetornoFoco.h"

namespace {

// A dialog over `dono` that, once shown, runs `dentro` and closes with Enter.
void Executar(QWidget* dono, const std::function<void(QDialog&)>& dentro)
{
    QDialog dialogo(dono);
    QTimer::singleShot(0, &dialogo, [&] {
        if (!QTest::qWaitForWindowActive(&dialogo)) ADD_FAILURE() << "o diálogo não ficou ativo";
        dentro(dialogo);
        dialogo.accept();
    });
    dialogo.exec();
}

}  // namespace

// A dialog that closes right after the one it raised (the choice of model after "Nova
// declaração") leaves the keyboard with the window under both, and one closing alone too.
TEST(RetornoFoco, DialogosQueFechamDevolvemOTecladoAJanelaDeBaixo)
{
    TRetornoFoco::Instalar();
    JanelaTeste principal;
    auto* campo = principal.Adicionar(new QLineEdit);
    principal.Mostrar();
    campo->setFocus();
    for (int aninhados : {1, 2}) {
        SCOPED_TRACE(aninhados);
        Executar(&principal.janela, [&](QDialog& primeiro) {
            if (aninhados == 2) Executar(&primeiro, [](QDialog&) {});
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &principal.janela; }))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "nenhuma");
        QTest::keyClicks(QApplication::focusWidget(), "x");
        EXPECT_EQ(campo->text().size(), aninhados);
    }
}

// A window shown while the dialog closed (a message after it) keeps the keyboard: once the
// closing is over, what is typed goes to it.
TEST(RetornoFoco, JanelaMostradaDepoisFicaComOTeclado)
{
    TRetornoFoco::Instalar();
    JanelaTeste principal;
    auto* campo = principal.Adicionar(new QLineEdit);
    principal.Mostrar();
    campo->setFocus();
    JanelaTeste lista;
    auto* busca = lista.Adicionar(new QLineEdit);
    Executar(&principal.janela, [&](QDialog&) {});
    lista.Mostrar();
    busca->setFocus();
    // Posted after the closing's own work: when it runs, that work is done.
    bool encerrado = false;
    QTimer::singleShot(0, [&] { encerrado = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return encerrado; }));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &lista.janela);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    EXPECT_EQ(busca->text(), "x");
    EXPECT_EQ(campo->text(), "");
}
