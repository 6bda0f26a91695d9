// Every sheet of both models, shown in the main window at the default size (800x600), against
// the layout rule: whole captions and values, no overlapping widgets, no horizontal scroll bar.
#include <QScrollArea>
#include <QScrollBar>

#include "tests/apoio/ConferirLayout.h"
#include "tests/shell/layout/TodasFichas.h"

namespace {

class FichasLayout : public ShellTeste::Fixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FichasLayout, CadaFichaMostraTudoA800x600)
{
    const int fichas = TodasFichas(GetParam(), [](TFMPrincipal& janela, QTreeWidgetItem* no) {
        std::vector<std::string> faltas = ConferirLayout::Faltas(janela.AreaFichas()->widget());
        if (janela.AreaFichas()->horizontalScrollBar()->isVisible())
            faltas.push_back("the sheet needs a horizontal scroll bar");
        std::string lista;
        for (const std::string& falta : faltas) lista += "\n  " + falta;
        EXPECT_TRUE(faltas.empty()) << janela.FichaAtual()->GetTitulo().toStdString() << " ("
                                    << no->text(0).toStdString() << "):" << lista;
    });
    EXPECT_GT(fichas, 10);
}

INSTANTIATE_TEST_SUITE_P(Modelos, FichasLayout, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Completa" : "Simplificada"; });

} // namespace
