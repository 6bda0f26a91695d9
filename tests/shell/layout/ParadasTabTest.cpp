// Where the focus is, by Tab alone: on every sheet of both models (in the main window, from the
// sheet tree round the sheet and back) and in every dialog, each stop is visible, enabled, a
// control a user can act on, and drawn with a mark of the focus that goes when the focus leaves.
#include "tests/apoio/ParadasTab.h"
#include "tests/shell/layout/TodasFichas.h"
#include "tests/shell/layout/TodasJanelas.h"

namespace {

std::string Lista(const std::vector<std::string>& faltas)
{
    std::string lista;
    for (const std::string& falta : faltas) lista += "\n  " + falta;
    return lista;
}

class ParadasTabFichas : public ShellTeste::Fixture, public ::testing::WithParamInterface<bool> {};

// From the sheet tree, as Shift+Tab from a sheet's first field leaves it, Tab goes round the
// sheet (a summary with no field is one stop itself).
TEST_P(ParadasTabFichas, CadaParadaMostraOFoco)
{
    size_t paradas = 0;
    const int fichas = TodasFichas(GetParam(), [&](TFMPrincipal& janela, QTreeWidgetItem* no) {
        janela.Arvore()->setFocus(Qt::BacktabFocusReason);
        const ParadasTab::Volta volta = ParadasTab::Percorrer(&janela);
        EXPECT_TRUE(volta.faltas.empty()) << no->text(0).toStdString() << ":" << Lista(volta.faltas);
        paradas += volta.paradas.size();
    });
    EXPECT_GT(fichas, 10);
    EXPECT_GT(paradas, 100u);
}

INSTANTIATE_TEST_SUITE_P(Modelos, ParadasTabFichas, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Completa" : "Simplificada"; });

class ParadasTabDialogos : public TodasJanelas {
protected:
    void Conferir(QWidget* dialogo, const std::string& nome) override
    {
        const ParadasTab::Volta volta = ParadasTab::Percorrer(dialogo);
        EXPECT_TRUE(volta.faltas.empty()) << nome << ":" << Lista(volta.faltas);
    }
};

TEST_F(ParadasTabDialogos, JanelasDoPrograma)
{
    JanelasDoPrograma();
    EXPECT_GE(conferidos, 23);
}

TEST_F(ParadasTabDialogos, JanelasDasFichas)
{
    JanelasDasFichas();
    EXPECT_GE(conferidos, 25);
}

} // namespace
