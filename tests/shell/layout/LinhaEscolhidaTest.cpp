// A row chosen by the keyboard in a list stays in sight when the focus leaves the list for the
// button that acts on it: painted in the selection colour while the list has the focus, and in
// the inactive selection colour (grey, clearly apart from the background) once it has not.
#include <functional>
#include <memory>
#include <ostream>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QTest>

#include "forms/rendpf/TfmRendPFCpfDependentes.h"
#include "shell/TfmAbrirDeclaracao.h"
#include "shell/TfrExcluir.h"
#include "tests/apoio/ParadasTab.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

// One row of the parametrized suite: a display name, a factory that builds a fresh dialog per run,
// and the object name that findChild uses to locate the list inside it.
struct Caso {
    const char* nome;
    std::function<std::unique_ptr<QDialog>()> criar;
    const char* lista;  // object name of the list
};

// googletest calls this overload to print a Caso in failure messages, so a failing case shows its
// name rather than raw bytes.
void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

// Share of the pixels of `area` within a small distance of `cor`.
double Parcela(const QImage& imagem, const QRect& area, const QColor& cor)
{
    // The rectangle's edges are inclusive, so a 3 by 2 area counts 6 pixels.
    int iguais = 0;
    int todos = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++todos) {
            const QColor p = imagem.pixelColor(x, y);
            // A pixel matches when its summed channel differences stay under 30, so a pixel off by
            // (10, 10, 5) gives 25 and counts. Alpha is ignored.
            if (std::abs(p.red() - cor.red()) + std::abs(p.green() - cor.green()) + std::abs(p.blue() - cor.blue()) < 30)
                ++iguais;
        }
    // An empty area gives 0 rather than dividing by zero, so the tests' greater-than-0.5 checks
    // fail on it.
    return todos ? double(iguais) / todos : 0;
}

class LinhaEscolhida : public ShellTeste::Fixture, public ::testing::WithParamInterface<Caso> {
protected:
    // Two declarations exist before each case is built, so the dialogs start with these records in
    // place.
    LinhaEscolhida()
    {
        ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", true);
        ShellTeste::CriarDeclaracao("52998224725", "JOAO", false);
    }
};

TEST_P(LinhaEscolhida, FicaRealcadaQuandoOFocoSai)
{
    std::unique_ptr<QDialog> dialogo = GetParam().criar();
    dialogo->show();
    // The window is made active and its events are flushed before the list is searched and
    // focused, so the focus can land on the list.
    QApplication::setActiveWindow(dialogo.get());
    QApplication::processEvents();
    auto* lista = dialogo->findChild<QAbstractItemView*>(GetParam().lista);
    ASSERT_NE(lista, nullptr);
    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_Down);
    QApplication::processEvents();
    const QModelIndexList escolhidas = lista->selectionModel()->selectedIndexes();
    ASSERT_FALSE(escolhidas.isEmpty()) << "Down chose no row";
    // Trimming 2 pixels from each side keeps grid lines and any frame around the row out of the
    // sample, so only the fill is measured.
    const QRect linha = lista->visualRect(escolhidas.front()).adjusted(2, 2, -2, -2);
    const QPalette paleta = lista->palette();
    const QColor ativa = paleta.color(QPalette::Active, QPalette::Highlight);
    const QColor inativa = paleta.color(QPalette::Inactive, QPalette::Highlight);
    const auto distancia = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // These checks read the palette alone, before anything is painted.
    EXPECT_GE(distancia(inativa, paleta.color(QPalette::Active, QPalette::Base)), ParadasTab::kDiferencaForte)
        << "the inactive selection colour is not apart from the background";
    EXPECT_GE(distancia(inativa, ativa), ParadasTab::kDiferencaForte)
        << "a chosen row looks the same with the focus and without";
    EXPECT_GT(Parcela(lista->viewport()->grab().toImage(), linha, ativa), 0.5) << "with the focus";

    QTest::keyClick(lista, Qt::Key_Tab);
    QApplication::processEvents();
    // The test stops here if Tab left the focus on the list, because the inactive-colour check
    // below would mean nothing.
    ASSERT_NE(QApplication::focusWidget(), lista);
    EXPECT_EQ(lista->selectionModel()->selectedIndexes(), escolhidas) << "leaving the list dropped the chosen row";
    // The same rectangle is reused, because keeping the selection keeps the row where it was.
    EXPECT_GT(Parcela(lista->viewport()->grab().toImage(), linha, inativa), 0.5) << "without the focus";
    dialogo->reject();
}

// googletest names each instance from nome, for example .../CpfDependentes, so every nome must be
// a valid googletest name and unique.
INSTANTIATE_TEST_SUITE_P(
    Listas, LinhaEscolhida,
    ::testing::Values(Caso{"CpfDependentes",
                           [] {
                               return std::make_unique<TfmRendPFCpfDependentes>(
                                   std::vector<std::string>{"52998224725", "11144477735"});
                           },
                           "SGCpf"},
                      Caso{"ExcluirDeclaracao",
                           [] { return std::make_unique<TfrExcluir>(FabricaKIRU::ObterFachada()); }, "ListView"},
                      Caso{"AbrirDeclaracao",
                           [] { return std::make_unique<TfmAbrirDeclaracao>(FabricaKIRU::ObterFachada()); },
                           "ListView"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
