// The sheet area's scrolling in the main window at 800x600: every sheet opens at its top, however
// far the sheet before it was scrolled; a sheet the keyboard has no field to reach is itself a
// Tab stop from the tree, shows the focus, and scrolls by the arrows, the page keys, Home and End.
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "tests/apoio/ParadasTab.h"
#include "tests/shell/layout/TodasFichas.h"

namespace {

class RolagemFichas : public ShellTeste::Fixture, public ::testing::WithParamInterface<bool> {};

// A control of the sheet that Tab can reach.
bool TemCampo(const QWidget& ficha)
{
    for (const QWidget* w : ficha.findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&ficha))
            return true;
    return false;
}

TEST_P(RolagemFichas, CadaFichaAbreNoTopo)
{
    int roladas = 0;
    const int fichas = TodasFichas(GetParam(), [&](TFMPrincipal& janela, QTreeWidgetItem* no) {
        QScrollArea* area = janela.AreaFichas();
        QApplication::processEvents();
        EXPECT_EQ(area->verticalScrollBar()->value(), 0) << no->text(0).toStdString();
        EXPECT_EQ(area->horizontalScrollBar()->value(), 0) << no->text(0).toStdString();
        // The user leaves it scrolled to its end for the next one.
        if (area->verticalScrollBar()->maximum() > 0)
            ++roladas;
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    });
    EXPECT_GT(fichas, 10);
    EXPECT_GT(roladas, 3);
}

TEST_P(RolagemFichas, FichaSemCampoRolaPeloTeclado)
{
    std::vector<QString> semCampo;
    int roladas = 0;
    TodasFichas(GetParam(), [&](TFMPrincipal& janela, QTreeWidgetItem*) {
        TFrameGenerico* ficha = janela.FichaAtual();
        if (TemCampo(*ficha))
            return;
        const std::string nome = ficha->GetTitulo().toStdString();
        semCampo.push_back(ficha->GetTitulo());
        QScrollBar* barra = janela.AreaFichas()->verticalScrollBar();
        janela.setAttribute(Qt::WA_KeyboardFocusChange);
        janela.Arvore()->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QImage semFoco = ficha->grab().toImage();

        QTest::keyClick(janela.Arvore(), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), ficha) << nome;
        EXPECT_EQ(barra->value(), 0) << nome;
        EXPECT_GE(ParadasTab::PixelsMarcados(semFoco, ficha->grab().toImage()), ParadasTab::PixelsMinimos(*ficha))
            << nome << ": no mark of the focus";

        if (barra->maximum() > 0) {
            ++roladas;
            const auto tecla = [&](Qt::Key k) {
                QTest::keyClick(QApplication::focusWidget(), k);
                return barra->value();
            };
            const int abaixo = tecla(Qt::Key_Down);
            EXPECT_GT(abaixo, 0) << nome;
            EXPECT_EQ(tecla(Qt::Key_Up), 0) << nome;
            // End and Home, which the scroll area does not give, go the whole way from either edge.
            EXPECT_EQ(tecla(Qt::Key_End), barra->maximum()) << nome;
            EXPECT_EQ(tecla(Qt::Key_Home), 0) << nome;
            EXPECT_GT(tecla(Qt::Key_PageDown), abaixo) << nome;
            EXPECT_EQ(tecla(Qt::Key_End), barra->maximum()) << nome;
            EXPECT_LT(tecla(Qt::Key_PageUp), barra->maximum()) << nome;
            EXPECT_EQ(tecla(Qt::Key_Home), 0) << nome;
            EXPECT_EQ(QApplication::focusWidget(), ficha) << nome;
        }

        QTest::keyClick(ficha, Qt::Key_Backtab);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), janela.Arvore()) << nome;
        EXPECT_EQ(barra->value(), 0) << nome;
        EXPECT_LT(ParadasTab::PixelsMarcados(semFoco, ficha->grab().toImage()), ParadasTab::PixelsMinimos(*ficha))
            << nome << ": the mark stays after the focus left";
    });
    const std::vector<QString> esperadas =
        GetParam() ? std::vector<QString>{"Rendimentos Tributáveis e Deduções", "Cálculo do Imposto", "Outras informações"}
                   : std::vector<QString>{"Transportes", "Resumo da Declaração"};
    EXPECT_EQ(semCampo, esperadas);
    EXPECT_GE(roladas, 1);
}

INSTANTIATE_TEST_SUITE_P(Modelos, RolagemFichas, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Completa" : "Simplificada"; });

} // namespace
