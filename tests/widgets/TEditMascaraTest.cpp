#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "widgets/TEditMascara.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace {

// A date box between two other boxes, with a caption that names it.
class TEditMascaraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        antes = j.Adicionar(new QLineEdit);
        auto* rotulo = j.Adicionar(new QLabel("&Data"));
        data = j.Adicionar(new TEditMascara("!99/99/9999;1;_"));
        rotulo->setBuddy(data);
        depois = j.Adicionar(new QLineEdit);
        j.Mostrar();
    }

    JanelaTeste j;
    QLineEdit* antes = nullptr;
    TEditMascara* data = nullptr;
    QLineEdit* depois = nullptr;
};

} // namespace

// However the box gets the focus, the cursor is where Tab puts it: the date typed next lands
// whole, over a date typed before (cursor left at the end) or a date set by the program.
TEST_F(TEditMascaraTest, FocoPorQualquerCaminhoComecaNaPrimeiraPosicao)
{
    const struct Caso {
        const char* nome;
        std::function<void()> focar;
    } casos[] = {
        {"Tab", [this] { QTest::keyClick(antes, Qt::Key_Tab); }},
        {"Shift+Tab",
         [this] {
             depois->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(depois, Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"atalho do rótulo", [this] { QTest::keyClick(antes, Qt::Key_D, Qt::AltModifier); }},
        {"salto do programa", [this] { data->setFocus(Qt::OtherFocusReason); }},
        {"caixa de mensagem fechada",
         [this] {
             data->setFocus(Qt::OtherFocusReason);
             QTimer::singleShot(0, [] {
                 if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                     QTest::keyClick(caixa, Qt::Key_Return);
             });
             QMessageBox::critical(&j.janela, "Erro", "CPF inválido");
             QApplication::setActiveWindow(&j.janela);
         }},
    };
    const struct Antes {
        const char* nome;
        std::function<void()> preencher;
    } anteriores[] = {
        {"data digitada", [this] {
             data->setFocus(Qt::TabFocusReason);
             QTest::keyClicks(data, "31121999");
         }},
        {"data do programa", [this] { data->SetValor("31/12/1999"); }},
        {"vazia do programa", [this] { data->SetValor(""); }},
    };
    for (const Antes& anterior : anteriores)
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(anterior.nome) + ", " + caso.nome);
            anterior.preencher();
            antes->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            caso.focar();
            ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == data; }));
            QTest::keyClicks(QApplication::focusWidget(), "02021961");
            EXPECT_EQ(data->Valor(), "02/02/1961");
        }
}

// A click on a filled box leaves the cursor where the click put it.
TEST_F(TEditMascaraTest, CliqueNaDataPreenchidaFicaOndeClicou)
{
    data->SetValor("31/12/1999");
    antes->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(data->width() - 4, data->height() / 2));
    EXPECT_EQ(data->cursorPosition(), 10);
}
