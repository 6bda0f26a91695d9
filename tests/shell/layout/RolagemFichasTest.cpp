// The sheet area's scrolling in the main window at 800x600: every sheet opens at its top, however
// far the sheet before it was scrolled.
#include <QScrollArea>
#include <QScrollBar>

#include "tests/shell/layout/TodasFichas.h"

namespace {

class RolagemFichas : public ShellTeste::Fixture, public ::testing::WithParamInterface<bool> {};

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

INSTANTIATE_TEST_SUITE_P(Modelos, RolagemFichas, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Completa" : "Simplificada"; });

} // namespace
