/*
 * Tests for the about window. The first test stops its first timer and calls Tique by hand,
 * recording how many ticks each phase of the picture lasts before it changes. The second test
 * clicks the picture to show the credits panel and steps RolarCreditos directly, checking how the
 * names panel scrolls. Clicking the picture again hides the panel and stops the second timer.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <map>

#include "shell/TfmSobre.h"

namespace {

// Every phase of the picture ends within its bound and the cycle comes back to the blend.
TEST(Sobre, CadaFaseDaAnimacaoTerminaEmTiquesLimitados)
{
    TfmSobre sobre(QStringLiteral("1.0"));
    // The timer is stopped so the phases advance only through the Tique calls below.
    sobre.Temporizador1()->stop();
    std::vector<std::pair<TfmSobre::Fase, int>> fases;
    TfmSobre::Fase atual = sobre.FaseAtual();
    int tiques = 0;
    // The bound of ten times MaximoTiques makes a phase that never ends fail the ASSERT instead of
    // looping forever. The loop stops once six phase changes are recorded.
    for (int i = 0; i < 10 * TfmSobre::MaximoTiques && fases.size() < 6; ++i) {
        sobre.Tique();
        ++tiques;
        if (sobre.FaseAtual() != atual) {
            // Stores the phase being left and the ticks it lasted; the tick that changed the phase
            // is counted for the old phase.
            fases.push_back({atual, tiques});
            atual = sobre.FaseAtual();
            tiques = 0;
        }
    }
    ASSERT_GE(fases.size(), 6u);
    const TfmSobre::Fase ordem[] = {TfmSobre::Fase::Mistura, TfmSobre::Fase::Pausa, TfmSobre::Fase::Montagem,
                                    TfmSobre::Fase::Onda, TfmSobre::Fase::Desbotamento, TfmSobre::Fase::Mistura};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(fases[i].first, ordem[i]) << i;
        EXPECT_LE(fases[i].second, TfmSobre::MaximoTiques) << i;
    }
    // The second entry, the pause, must last exactly 100 ticks and not just stay under the bound.
    EXPECT_EQ(fases[1].second, 100);
    EXPECT_EQ(sobre.Temporizador1()->interval(), 30);
    EXPECT_EQ(sobre.Temporizador2()->interval(), 35);
}

TEST(Sobre, CliqueNaFiguraMostraERolaOsCreditosEOutroEsconde)
{
    TfmSobre sobre(QStringLiteral("1.0"));
    sobre.show();
    EXPECT_FALSE(sobre.PainelCreditos()->isVisible());
    QTest::mouseClick(sobre.Animacao(), Qt::LeftButton);
    EXPECT_TRUE(sobre.PainelCreditos()->isVisible());
    EXPECT_TRUE(sobre.Temporizador2()->isActive());
    const int topo = sobre.PainelNomes()->y();
    sobre.RolarCreditos();
    // Each RolarCreditos call moves the names panel up by one pixel.
    EXPECT_EQ(sobre.PainelNomes()->y(), topo - 1);
    // Past its height the names start over.
    for (int i = 0; i < sobre.PainelNomes()->height() + 20; ++i)
        sobre.RolarCreditos();
    // Without starting over, height + 20 more steps would leave y near topo - height - 21. The
    // bound of -(height + 15) shows that the names wrapped back.
    EXPECT_GE(sobre.PainelNomes()->y(), -(sobre.PainelNomes()->height() + 15));
    QTest::mouseClick(sobre.Animacao(), Qt::LeftButton);
    EXPECT_FALSE(sobre.PainelCreditos()->isVisible());
    EXPECT_FALSE(sobre.Temporizador2()->isActive());
    // Hiding the credits puts the names panel back at y 1.
    EXPECT_EQ(sobre.PainelNomes()->y(), 1);
}

} // namespace
