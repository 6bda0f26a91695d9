// What assistive technology reads of the program's money boxes and figures is the text they show.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

#include <functional>

#include "JanelaTeste.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TLCD.h"

namespace {

std::string Ler(QWidget* w, QAccessible::Text tipo)
{
    // Returns the text of the given kind, such as Value or Name, that the widget exposes to
    // assistive technology.
    return QAccessible::queryAccessibleInterface(w)->text(tipo).toStdString();
}

// The whole text of the text interface, as a screen reader reads an entry.
std::string Texto(QWidget* w)
{
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(w)->textInterface();
    // A widget without a text interface yields a marker string, so the comparison fails with a
    // readable value instead of crashing.
    return t ? t->text(0, t->characterCount()).toStdString() : "(sem interface de texto)";
}

} // namespace

TEST(Acessibilidade, CaixaDeValorDizOQueMostra)
{
    JanelaTeste j;
    QLabel* rotulo = j.Adicionar(new QLabel("Base de Cálculo"));
    auto* edit = j.Adicionar(new TCurrencyEdit);
    rotulo->setBuddy(edit);
    edit->SetDisplayFormat(",0.00;-,0.00");
    edit->SetSomentePositivo(false);
    edit->SetMaxLength(14);
    auto* outro = j.Adicionar(new QLineEdit);
    j.Mostrar();
    // Focus starts on another entry, so focar causes a real focus change into the money box.
    outro->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outro->hasFocus(); }));
    const auto focar = [&] {
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    };
    const auto tab = [&] {
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return outro->hasFocus(); }));
    };
    const struct {
        const char* passo;
        std::function<void()> acao;
        const char* mostrado;
    } passos[] = {
        {"valor posto", [&] { edit->SetValue(50958); }, "50.958,00"},
        {"com o foco", focar, "50958"},
        {"digitando", [&] { edit->end(false); QTest::keyClicks(edit, ",5"); }, "50958,5"},
        {"saindo", tab, "50.958,50"},
        {"negativo", [&] { edit->SetValue(-1234.5); }, "-1.234,50"},
        {"zero", [&] { edit->SetValue(0); }, "0,00"},
        {"zero com o foco", focar, ""},
        {"zero saindo", tab, "0,00"},
        {"somente leitura com o foco", [&] { edit->setReadOnly(true); edit->SetValue(5000); focar(); }, "5.000,00"},
    };
    for (const auto& p : passos) {
        p.acao();
        EXPECT_EQ(Ler(edit, QAccessible::Value), p.mostrado) << p.passo;
        EXPECT_EQ(Texto(edit), p.mostrado) << p.passo;
        // The name comes from the buddy label set on the box, and it stays the same at every step.
        EXPECT_EQ(Ler(edit, QAccessible::Name), "Base de Cálculo") << p.passo;
        // Each character is where it is painted: inside the box, and found again at its place.
        QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(edit)->textInterface();
        // The box is placed in global coordinates because characterRect gives screen positions.
        const QRect caixa(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        for (int i = 0; i < t->characterCount(); ++i) {
            const QRect r = t->characterRect(i);
            EXPECT_TRUE(caixa.contains(r.center())) << p.passo << " " << i;
            // offsetAtPoint must map each character's centre back to that same index.
            EXPECT_EQ(t->offsetAtPoint(r.center()), i) << p.passo << " " << i;
        }
    }
}

// A figure that is only shown (a total in a bevel, the calculator's display) is read as it shows.
TEST(Acessibilidade, FiguraDizOQueMostra)
{
    JanelaTeste j;
    auto* bevel = j.Adicionar(new TBevelLabel);
    auto* visor = j.Adicionar(new TLCD);
    visor->SetDigitNum(12);
    j.Mostrar();
    for (const char* figura : {"0,00", "1.234.567,89"}) {
        bevel->BLabel()->setText(figura);
        // A bevel exposes its label's text as both its value and its name.
        EXPECT_EQ(Ler(bevel, QAccessible::Value), figura);
        EXPECT_EQ(Ler(bevel, QAccessible::Name), figura);
    }
    // Leading spaces in the display value are not read: "    1.234,56" is read as "1.234,56".
    const std::pair<const char*, const char*> visores[] = {{"    1.234,56", "1.234,56"}, {"-12,5", "-12,5"}};
    for (const auto& [valor, mostrado] : visores) {
        visor->SetValue(valor);
        EXPECT_EQ(Ler(visor, QAccessible::Value), mostrado) << valor;
        EXPECT_EQ(Ler(visor, QAccessible::Name), mostrado) << valor;
    }
}
