// Every sheet of both models, shown in the main window at the default size (800x600), against
// the layout rule: whole captions and values, no overlapping widgets, no horizontal scroll bar.
#include <cmath>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidgetItem>
#include <QWheelEvent>

#include "forms/comum/TGradeValores.h"
#include "tests/apoio/ConferirLayout.h"
#include "widgets/TCustomNumEdit.h"
#include "widgets/TFormatoNumerico.h"
#include "tests/shell/layout/TodasFichas.h"

namespace {

// The room a sheet's layout may leave around its contents.
constexpr int kMargemFicha = 20;

class FichasLayoutModelo : public ShellTeste::Fixture {
protected:
    // A complete declaration opened in the window at 800x600, showing the titular's income from
    // individuals and abroad, whose grid is wider than the view.
    void AbrirPFExterior(TFMPrincipal& janela)
    {
        AbrirNaJanela(janela, true);
        QTreeWidgetItem* grupo = janela.Arvore()->LocalizarNo("Rend. Trib. Receb. de PF/Exterior");
        ASSERT_TRUE(grupo && grupo->childCount() > 0);
        janela.Arvore()->IrParaNo(grupo->child(0));
        QApplication::processEvents();
    }
};

class FichasLayout : public ShellTeste::Fixture, public ::testing::WithParamInterface<bool> {};

// Whether a value grid makes the sheet wider than its view: its amount columns fit the widest
// amount in the font in use, and the sheet may then scroll sideways.
bool GradeMaisLargaQueAVista(QScrollArea& area)
{
    for (const QTableWidget* grade : area.widget()->findChildren<QTableWidget*>())
        if (grade->isVisible() && grade->minimumWidth() == grade->maximumWidth() &&
            grade->width() + 2 * kMargemFicha > area.viewport()->width())
            return true;
    return false;
}

TEST_P(FichasLayout, CadaFichaMostraTudoA800x600)
{
    const int fichas = TodasFichas(GetParam(), [](TFMPrincipal& janela, QTreeWidgetItem* no) {
        std::vector<std::string> faltas = ConferirLayout::Faltas(janela.AreaFichas()->widget());
        if (janela.AreaFichas()->horizontalScrollBar()->isVisible() && !GradeMaisLargaQueAVista(*janela.AreaFichas()))
            faltas.push_back("the sheet needs a horizontal scroll bar");
        std::string lista;
        for (const std::string& falta : faltas) lista += "\n  " + falta;
        EXPECT_TRUE(faltas.empty()) << janela.FichaAtual()->GetTitulo().toStdString() << " ("
                                    << no->text(0).toStdString() << "):" << lista;
    });
    EXPECT_GT(fichas, 10);
}

// An amount as the box shows it: the widest of 99.999.999,99 that the box can hold, in its own
// display format.
QString MaiorValorDaCaixa(const TCustomNumEdit& caixa)
{
    const int casas = static_cast<int>(caixa.DecimalPlaces());
    const int inteiros = caixa.MaxLength() > 0 ? std::min(8, caixa.MaxLength() - casas - 1) : 8;
    const long double valor = std::pow(10.0L, inteiros) - std::pow(10.0L, -casas);
    return QString::fromStdString(caixa.DisplayFormat().empty() ? TFormatoNumerico::FormatarGeral(valor)
                                                                : TFormatoNumerico::Formatar(caixa.DisplayFormat(), valor));
}

bool EhValor(const QString& texto)
{
    static const QRegularExpression valor(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    return valor.match(texto.trimmed()).hasMatch();
}

// The widest amount a month or a year holds, in every money box and every amount cell of every
// sheet, the totals included: each shows it whole in its own font (a cell's, bold or not), within
// the room it has (a grid paints a value 2 px from its cell's left edge and 3 px from its right
// one).
TEST_P(FichasLayout, MaiorValorCabeEmCadaCaixaECelula)
{
    const QString maior = QStringLiteral("99.999.999,99");
    int caixas = 0;
    int celulas = 0;
    std::string faltas;
    const int fichas = TodasFichas(GetParam(), [&](TFMPrincipal& janela, QTreeWidgetItem*) {
        const QWidget* ficha = janela.AreaFichas()->widget();
        const std::string titulo = janela.FichaAtual()->GetTitulo().toStdString();
        for (const TCustomNumEdit* caixa : ficha->findChildren<TCustomNumEdit*>()) {
            if (!caixa->isVisible())
                continue;
            ++caixas;
            const QString texto = MaiorValorDaCaixa(*caixa);
            if (ConferirLayout::LarguraCaixa(caixa, texto) > caixa->width())
                faltas += "\n  " + titulo + ": " + ConferirLayout::Nome(caixa) + " cuts \"" + texto.toStdString() + "\"";
        }
        for (const TBevelLabel* caixa : ficha->findChildren<TBevelLabel*>()) {
            const QLabel* rotulo = caixa->BLabel();
            if (!caixa->isVisible() || rotulo->wordWrap() ||
                !(EhValor(rotulo->text()) || caixa->property(TRegraLayout::Propriedade) == TRegraLayout::MaiorMoeda))
                continue;
            ++caixas;
            const int livre = rotulo->contentsRect().width() - 2 * rotulo->margin();
            if (rotulo->fontMetrics().horizontalAdvance(maior) > livre)
                faltas += "\n  " + titulo + ": " + ConferirLayout::Nome(caixa) + " cuts \"" + maior.toStdString() + "\"";
        }
        for (const QTableWidget* grade : ficha->findChildren<QTableWidget*>()) {
            if (!grade->isVisible())
                continue;
            for (int linha = 0; linha < grade->rowCount(); ++linha)
                for (int coluna = 0; coluna < grade->columnCount(); ++coluna) {
                    const QTableWidgetItem* item = grade->item(linha, coluna);
                    if (!item || !EhValor(item->text()))
                        continue;
                    ++celulas;
                    const int livre = grade->visualItemRect(item).width() - 2 - 3;
                    // In the font the cell is written in: a value grid's may be bold.
                    const auto* valores = qobject_cast<const TGradeValores*>(grade);
                    const QFont fonte = valores ? valores->FonteCelula(coluna, linha) : grade->font();
                    if (QFontMetrics(fonte).horizontalAdvance(maior) > livre)
                        faltas += "\n  " + titulo + ": " + ConferirLayout::Nome(grade) + " cell " +
                                  std::to_string(coluna) + "," + std::to_string(linha) + " cuts \"" +
                                  maior.toStdString() + "\"";
                }
        }
    });
    EXPECT_GT(fichas, 10);
    EXPECT_GT(caixas, 20);
    EXPECT_TRUE(faltas.empty()) << "boxes and cells too narrow:" << faltas;
    if (GetParam()) {
        EXPECT_GT(celulas, 80);
    }
}

// A value grid wider than the sheet's view at 800x600: the cell the keys move to comes into view.
TEST_F(FichasLayoutModelo, CelulaAtualDaGradeMaisLargaFicaAVista)
{
    ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", true);
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    ASSERT_NO_FATAL_FAILURE(AbrirPFExterior(janela));
    QScrollArea& area = *janela.AreaFichas();
    auto* grade = area.widget()->findChild<TGradeValores*>();
    ASSERT_NE(grade, nullptr);
    ASSERT_TRUE(GradeMaisLargaQueAVista(area));
    grade->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const auto aVista = [&] {
        const QRect celula = grade->visualRect(grade->model()->index(grade->LinhaAtual(), grade->ColunaAtual()));
        const QRect naVista(grade->viewport()->mapTo(area.viewport(), celula.topLeft()), celula.size());
        return area.viewport()->rect().contains(naVista);
    };
    const std::pair<Qt::Key, int> teclas[] = {{Qt::Key_End, 7}, {Qt::Key_Home, 1}, {Qt::Key_Left, 7}, {Qt::Key_Right, 1}};
    for (const auto& [tecla, coluna] : teclas) {
        QTest::keyClick(grade, tecla);
        QApplication::processEvents();
        EXPECT_EQ(grade->ColunaAtual(), coluna) << tecla;
        EXPECT_TRUE(aVista()) << "column " << coluna << " out of view";
    }
}

// A sheet wider than its view at 800x600 flows its notices in the view: each is read without
// scrolling sideways, stays in view when the keys move the grid to its last column and the view
// follows it sideways, and flows wider again when the window grows.
TEST_F(FichasLayoutModelo, AvisosDaFichaMaisLargaCabemNaVista)
{
    ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", true);
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    ASSERT_NO_FATAL_FAILURE(AbrirPFExterior(janela));
    QScrollArea& area = *janela.AreaFichas();
    ASSERT_TRUE(GradeMaisLargaQueAVista(area));
    const auto avisos = [&] {
        std::vector<QLabel*> lista;
        for (QLabel* rotulo : area.widget()->findChildren<QLabel*>())
            if (rotulo->wordWrap() && rotulo->isVisible() && rotulo->text().startsWith("Para que"))
                lista.push_back(rotulo);
        return lista;
    };
    // Where the notices' texts are written, in the view's coordinates, outside it.
    const auto foraDaVista = [&] {
        std::string fora;
        for (QLabel* aviso : avisos()) {
            const QRect texto = aviso->contentsRect();
            const int esquerda = aviso->mapTo(area.viewport(), texto.topLeft()).x();
            const int direita = aviso->mapTo(area.viewport(), texto.topRight()).x();
            if (esquerda < 0 || direita >= area.viewport()->width())
                fora += "\n  " + std::to_string(esquerda) + ".." + std::to_string(direita) + ": " +
                        aviso->text().left(40).toStdString();
        }
        return fora;
    };
    ASSERT_EQ(avisos().size(), 2u);
    EXPECT_EQ(foraDaVista(), "");
    auto* grade = area.widget()->findChild<TGradeValores*>();
    ASSERT_NE(grade, nullptr);
    grade->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grade, Qt::Key_End);
    ASSERT_EQ(grade->ColunaAtual(), grade->Area().UltimaColuna);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.horizontalScrollBar()->value() > 0 && foraDaVista().empty(); }))
        << "scrolled " << area.horizontalScrollBar()->value() << " to the last column; notices out of view:"
        << foraDaVista();
    const int rolado = area.horizontalScrollBar()->value();
    QTest::keyClick(grade, Qt::Key_Home);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.horizontalScrollBar()->value() < rolado && foraDaVista().empty(); }))
        << "scrolled " << area.horizontalScrollBar()->value() << " back to the first column; notices out of view:"
        << foraDaVista();
    const int largura = avisos().front()->width();
    janela.resize(1600, janela.height());
    QApplication::processEvents();
    EXPECT_GT(avisos().front()->width(), largura);
}

// A sheet opens at its left edge after one scrolled sideways.
TEST_F(FichasLayoutModelo, FichaAbreNaBordaEsquerda)
{
    ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", true);
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    AbrirNaJanela(janela, true);
    QScrollArea& area = *janela.AreaFichas();
    QTreeWidgetItem* grupo = janela.Arvore()->LocalizarNo("Rend. Trib. Receb. de PF/Exterior");
    ASSERT_TRUE(grupo && grupo->childCount() > 0);
    for (QTreeWidgetItem* no : {grupo->child(0), janela.Arvore()->LocalizarNo("Movimentação do Rebanho - Brasil")}) {
        ASSERT_NE(no, nullptr);
        area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
        janela.Arvore()->IrParaNo(no);
        QApplication::processEvents();
        ASSERT_TRUE(GradeMaisLargaQueAVista(area)) << no->text(0).toStdString();
        EXPECT_EQ(area.horizontalScrollBar()->value(), 0) << no->text(0).toStdString();
    }
}

// Whether the wheel over `w` is the sheet's: no list, text or number box of its own on the way.
bool RodaDaFicha(QWidget* w, QWidget* vista)
{
    for (; w && w != vista; w = w->parentWidget())
        if (qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w))
            return false;
    return w == vista;
}

// A turn of the mouse wheel over the sheet, where no box of its own takes the wheel, sent as the
// window system sends it: to the widget under the pointer, passed on to its parents while none
// takes it.
void Rodar(QScrollArea& area)
{
    QWidget* vista = area.viewport();
    for (int y = 10; y < vista->height(); y += 20)
        for (int x = 10; x < vista->width(); x += 20) {
            QWidget* alvo = vista->childAt(x, y);
            if (!alvo || !RodaDaFicha(alvo, vista))
                continue;
            const QPoint local = alvo->mapFrom(vista, QPoint(x, y));
            QWheelEvent roda(local, alvo->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            // As QTest delivers its keys: notify keeps the event spontaneous, sendEvent would not.
            QSpontaneKeyEvent::setSpontaneous(&roda);
            qApp->notify(alvo, &roda);
            return;
        }
    ADD_FAILURE() << "no place of the sheet in view";
}

QRect Cursor(QScrollBar& barra)
{
    QStyleOptionSlider opcao;
    opcao.initFrom(&barra);
    opcao.subControls = QStyle::SC_All;
    opcao.orientation = barra.orientation();
    opcao.minimum = barra.minimum();
    opcao.maximum = barra.maximum();
    opcao.sliderPosition = barra.sliderPosition();
    opcao.sliderValue = barra.value();
    opcao.singleStep = barra.singleStep();
    opcao.pageStep = barra.pageStep();
    return barra.style()->subControlRect(QStyle::CC_ScrollBar, &opcao, QStyle::SC_ScrollBarSlider, &barra);
}

// The scroll bar's handle dragged down by 40 pixels.
void Arrastar(QScrollBar& barra)
{
    const QPoint de = Cursor(barra).center();
    QTest::mousePress(&barra, Qt::LeftButton, {}, de);
    QTest::mouseMove(&barra, de + QPoint(0, 20));
    QTest::mouseMove(&barra, de + QPoint(0, 40));
    QTest::mouseRelease(&barra, Qt::LeftButton, {}, de + QPoint(0, 40));
}

// A click on the scroll bar's groove under its handle.
void ClicarAbaixo(QScrollBar& barra)
{
    const QRect cursor = Cursor(barra);
    QTest::mouseClick(&barra, Qt::LeftButton, {}, QPoint(cursor.center().x(), cursor.bottom() + 8));
}

// The height the sheet needs to show all it holds at its width.
int AlturaNecessaria(const QWidget& ficha)
{
    const QLayout* layout = ficha.layout();
    const int minima = layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(ficha.width())
                                                             : ficha.minimumSizeHint().height();
    return std::max(ficha.height(), minima);
}

// Every sheet taller than its view scrolls by the mouse wheel over it, by dragging the scroll
// bar's handle and by a click on its groove.
TEST_P(FichasLayout, FichaMaisAltaQueAVistaRola)
{
    std::string paradas;
    std::vector<std::string> altas;
    const int fichas = TodasFichas(GetParam(), [&](TFMPrincipal& janela, QTreeWidgetItem*) {
        QScrollArea& area = *janela.AreaFichas();
        QScrollBar& barra = *area.verticalScrollBar();
        TFrameGenerico* ficha = janela.FichaAtual();
        if (AlturaNecessaria(*ficha) <= area.viewport()->height())
            return;
        altas.push_back(ficha->GetTitulo().toStdString());
        const std::pair<const char*, std::function<void()>> modos[] = {
            {"roda do mouse", [&] { Rodar(area); }},
            {"arrasto da barra", [&] { Arrastar(barra); }},
            {"clique na barra", [&] { ClicarAbaixo(barra); }},
        };
        const auto topo = [&] { return ficha->mapTo(area.viewport(), QPoint(0, 0)).y(); };
        for (const auto& [modo, rolar] : modos) {
            barra.setValue(0);
            QApplication::processEvents();
            const int antes = topo();
            rolar();
            QApplication::processEvents();
            if (topo() >= antes)
                paradas += "\n  " + ficha->GetTitulo().toStdString() + ": " + modo;
        }
    });
    EXPECT_GT(fichas, 10);
    EXPECT_TRUE(paradas.empty()) << "sheets that did not scroll:" << paradas;
    EXPECT_FALSE(altas.empty()) << "no sheet taller than its view";
}

INSTANTIATE_TEST_SUITE_P(Modelos, FichasLayout, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Completa" : "Simplificada"; });

} // namespace
