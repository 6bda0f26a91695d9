// Every sheet of both models, shown in the main window at the default size (800x600), against
// the layout rule: whole captions and values, no overlapping widgets, no horizontal scroll bar.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidgetItem>

#include "forms/navegacao/TArvoreFichas.h"
#include "shell/TFMPrincipal.h"
#include "tests/apoio/ConferirLayout.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

class FichasLayout : public ShellTeste::Fixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FichasLayout, CadaFichaMostraTudoA800x600)
{
    const bool completa = GetParam();
    ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", completa);
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    janela.show();
    janela.resize(800, 600);
    janela.SetDeclaracaoAberta(DeclaracaoDisco::Chave("11144477735", "MARIA DA SILVA", completa));
    QApplication::processEvents();
    TArvoreFichas* arvore = janela.Arvore();
    ASSERT_NE(arvore, nullptr);
    int fichas = 0;
    for (QTreeWidgetItem* no : arvore->Nos()) {
        if (no->childCount() > 0)
            continue;
        arvore->IrParaNo(no);
        QApplication::processEvents();
        TFrameGenerico* ficha = janela.FichaAtual();
        ASSERT_NE(ficha, nullptr) << no->text(0).toStdString();
        ++fichas;
        std::vector<std::string> faltas = ConferirLayout::Faltas(janela.AreaFichas()->widget());
        if (janela.AreaFichas()->horizontalScrollBar()->isVisible())
            faltas.push_back("the sheet needs a horizontal scroll bar");
        std::string lista;
        for (const std::string& falta : faltas) lista += "\n  " + falta;
        EXPECT_TRUE(faltas.empty()) << ficha->GetTitulo().toStdString() << " (" << no->text(0).toStdString()
                                    << "):" << lista;
    }
    EXPECT_GT(fichas, 10);
}

INSTANTIATE_TEST_SUITE_P(Modelos, FichasLayout, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Completa" : "Simplificada"; });

} // namespace
