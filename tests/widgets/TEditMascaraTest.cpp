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

namespace {

// The text a fresh box of the mask shows once `digitos` are typed from its first position.
std::string Digitado(const QString& mascara, const QString& digitos)
{
    TEditMascara caixa(mascara);
    caixa.SetValor("");
    QTest::keyClicks(&caixa, digitos);
    return caixa.Valor();
}

// Another top-level window takes the keyboard, then the box's window gets it back.
void TrocarDeJanela(QWidget& janela)
{
    QWidget outra;
    outra.resize(200, 100);
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    ASSERT_NE(QApplication::focusWidget(), janela.focusWidget());
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
}

} // namespace

// However the box gets the focus back, the digits typed next land where the user expects: from
// the first position over a text set by the program, an empty box or a refused value; where the
// cursor was over a value the user was typing when its window or a message box took the
// keyboard. Each case starts from the box without the focus, its set-up value checked.
TEST_F(TEditMascaraTest, FocoPorQualquerCaminhoDigitaOndeOUsuarioEspera)
{
    const QString mascaras[] = {"!99/99/9999;1;_", "!999999999999;1;_", "!999.999.999-99;1;_"};
    for (const QString& mascara : mascaras) {
        data->SetMascara(mascara);
        const int tamanho = static_cast<int>(mascara.count('9'));
        const QString completo = QString("31121999019283746").left(tamanho);
        const QString outro = QString("02021961564738291").left(tamanho);
        const QString metade = completo.left(tamanho / 2);
        const std::string vazio = Digitado(mascara, "");
        const struct Preparo {
            const char* nome;
            std::function<void()> preencher;
            std::string valor;
        } programa{"do programa, cursor no fim",
                   [&] {
                       data->SetValor(Digitado(mascara, completo));
                       data->setCursorPosition(data->text().size());
                   },
                   Digitado(mascara, completo)},
            vazia{"vazia, cursor no fim",
                  [&] {
                      data->SetValor("");
                      data->setCursorPosition(data->text().size());
                  },
                  vazio},
            recusada{"recusada",
                     [&] {
                         data->setFocus(Qt::TabFocusReason);
                         QTest::keyClicks(data, completo);
                         data->Recusado();
                     },
                     Digitado(mascara, completo)},
            pelaMetade{"digitada pela metade",
                       [&] {
                           data->SetValor("");
                           data->setFocus(Qt::TabFocusReason);
                           QTest::keyClicks(data, metade);
                       },
                       Digitado(mascara, metade)};
        const std::function<void()> tab = [this] { QTest::keyClick(antes, Qt::Key_Tab); };
        const std::function<void()> shiftTab = [this] {
            depois->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(depois, Qt::Key_Backtab, Qt::ShiftModifier);
        };
        const std::function<void()> atalho = [this] { QTest::keyClick(antes, Qt::Key_D, Qt::AltModifier); };
        const std::function<void()> salto = [this] { data->setFocus(Qt::OtherFocusReason); };
        // The box has the focus while its window loses the keyboard and gets it back.
        const std::function<void()> janela = [this] {
            data->setFocus(Qt::OtherFocusReason);
            TrocarDeJanela(j.janela);
        };
        const std::function<void()> caixa = [this] {
            data->setFocus(Qt::OtherFocusReason);
            QTimer::singleShot(0, [] {
                if (auto* aberta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    QTest::keyClick(aberta, Qt::Key_Return);
            });
            QMessageBox::critical(&j.janela, "Erro", "CPF inválido");
            QApplication::setActiveWindow(&j.janela);
        };
        const struct Caso {
            const Preparo& preparo;
            const char* nome;
            std::function<void()> focar;
            QString digitos;
            std::string esperado;
        } casos[] = {
            {programa, "Tab", tab, outro, Digitado(mascara, outro)},
            {programa, "Shift+Tab", shiftTab, outro, Digitado(mascara, outro)},
            {programa, "atalho do rótulo", atalho, outro, Digitado(mascara, outro)},
            {programa, "salto do programa", salto, outro, Digitado(mascara, outro)},
            {programa, "troca de janela", janela, outro, Digitado(mascara, outro)},
            {vazia, "salto do programa", salto, outro, Digitado(mascara, outro)},
            {vazia, "troca de janela", janela, outro, Digitado(mascara, outro)},
            {recusada, "salto do programa", salto, outro, Digitado(mascara, outro)},
            {recusada, "caixa de mensagem fechada", caixa, outro, Digitado(mascara, outro)},
            {pelaMetade, "Tab", tab, outro, Digitado(mascara, outro)},
            {pelaMetade, "troca de janela", janela, completo.mid(metade.size()), Digitado(mascara, completo)},
            {pelaMetade, "caixa de mensagem fechada", caixa, completo.mid(metade.size()), Digitado(mascara, completo)},
        };
        for (const Caso& caso : casos) {
            SCOPED_TRACE(mascara.toStdString() + ", " + caso.preparo.nome + ", " + caso.nome);
            antes->setFocus(Qt::OtherFocusReason);
            caso.preparo.preencher();
            ASSERT_EQ(data->Valor(), caso.preparo.valor);
            antes->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            ASSERT_FALSE(data->hasFocus());
            caso.focar();
            ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == data; }));
            QTest::keyClicks(data, caso.digitos);
            EXPECT_EQ(data->Valor(), caso.esperado);
        }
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
