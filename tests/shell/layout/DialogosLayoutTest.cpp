// Every dialog of the program, shown at its own size over the main window at the default size
// (800x600), against the layout rule: whole captions and values, no overlapping widgets,
// list columns that fit their headings and a formatted CPF, and a window that fits the screen.
#include "tests/apoio/ConferirLayout.h"
#include "tests/shell/layout/TodasJanelas.h"

namespace {

class DialogosLayout : public TodasJanelas {
protected:
    // Checks a shown window: its faults, each line naming it.
    void Conferir(QWidget* dialogo, const std::string& nome) override
    {
        std::vector<std::string> faltas = ConferirLayout::Faltas(dialogo);
        if (dialogo->width() > 800 || dialogo->height() > 600)
            faltas.push_back("the window is larger than the screen: " + std::to_string(dialogo->width()) + "x" +
                             std::to_string(dialogo->height()));
        std::string lista;
        for (const std::string& falta : faltas) lista += "\n  " + falta;
        EXPECT_TRUE(faltas.empty()) << nome << ":" << lista;
    }
};

TEST_F(DialogosLayout, JanelasDoPrograma)
{
    JanelasDoPrograma();
    EXPECT_GE(conferidos, 23);
}

TEST_F(DialogosLayout, JanelasDasFichas)
{
    JanelasDasFichas();
    EXPECT_GE(conferidos, 25);
}

} // namespace
