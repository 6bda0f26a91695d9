// Every sheet of both models in a main window made narrower than the screen (480 and 560 pixels,
// and half a laptop's screen, 683, for how they open): each reflows to its view, its boxes come
// into view by scrolling and by Tab, and its notices stay in the view without widening it.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "forms/comum/TGradeValores.h"
#include "tests/apoio/ConferirLayout.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TRegraLayout.h"
#include "tests/apoio/ParadasTab.h"
#include "tests/shell/layout/TodasFichas.h"

namespace {

// The room a sheet's layout leaves around its contents.
constexpr int kMargemFicha = 20;

class JanelaEstreita : public ShellTeste::Fixture, public ::testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    static void SetUpTestSuite() { anterior_ = qInstallMessageHandler(Registrar); }
    static void TearDownTestSuite() { qInstallMessageHandler(anterior_); }
    void SetUp() override { avisosQt_.clear(); }

    // Every sheet of the model under test, each in the window at the width under test (a wide
    // sheet shown before may have widened it).
    int CadaFicha(const std::function<void(TFMPrincipal&, QTreeWidgetItem*, QScrollArea&)>& conferir)
    {
        const auto [completa, largura] = GetParam();
        return TodasFichas(
            completa,
            [&, largura = largura](TFMPrincipal& janela, QTreeWidgetItem* no) {
                janela.resize(largura, janela.height());
                QApplication::processEvents();
                conferir(janela, no, *janela.AreaFichas());
            },
            largura);
    }

    // What Qt warned of about sizes: a notice given an impossible height, for one.
    static QStringList avisosQt_;

private:
    static void Registrar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensagem)
    {
        if (mensagem.contains("Negative sizes"))
            avisosQt_ << mensagem;
        anterior_(tipo, contexto, mensagem);
    }
    static QtMessageHandler anterior_;
};

QStringList JanelaEstreita::avisosQt_;
QtMessageHandler JanelaEstreita::anterior_ = nullptr;

// `r` (in the view's coordinates) is in the view wholly, or as much of it as fits (the view may
// show the sheet's margin beside a box longer than it).
bool NaVista(const QRect& r, const QWidget& vista)
{
    const QRect visivel = r & vista.rect();
    const auto cabe = [](int visto, int tamanho, int naVista) {
        return visto >= (tamanho <= naVista ? tamanho : naVista - kMargemFicha);
    };
    return cabe(visivel.width(), r.width(), vista.width()) && cabe(visivel.height(), r.height(), vista.height());
}

QRect NaVista(const QWidget& w, const QRect& r, const QWidget& vista)
{
    return QRect(w.mapTo(&vista, r.topLeft()), r.size());
}

std::string Onde(const QRect& r, const QWidget& vista)
{
    return " at " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + "," + std::to_string(r.top()) +
           " in a view " + std::to_string(vista.width()) + "x" + std::to_string(vista.height());
}

// A control Tab reaches, not part of another one (a spin box's text, a list's view); a sheet
// with no field, itself a Tab stop, is none.
bool EhControle(const QWidget* w, const QWidget& ficha)
{
    const auto alcancavel = [](const QWidget* c) {
        return (c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && !c->inherits("TFrameGenerico");
    };
    if (!alcancavel(w) || !w->isVisible())
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != &ficha; p = p->parentWidget())
        if (alcancavel(p))
            return false;
    return true;
}

// The control of the sheet that reaches furthest right.
QWidget* ControleMaisADireita(QWidget& ficha)
{
    QWidget* maisADireita = nullptr;
    int direita = -1;
    for (QWidget* w : ficha.findChildren<QWidget*>()) {
        const int d = w->mapTo(&ficha, QPoint(w->width(), 0)).x();
        if (d > direita && EhControle(w, ficha)) {
            direita = d;
            maisADireita = w;
        }
    }
    return maisADireita;
}

std::vector<QLabel*> Avisos(QWidget& ficha)
{
    std::vector<QLabel*> avisos;
    for (QLabel* rotulo : ficha.findChildren<QLabel*>())
        if (rotulo->property(TFrameGenerico::PropriedadeAviso).toBool() && rotulo->isVisible())
            avisos.push_back(rotulo);
    return avisos;
}

// Where each notice's text is written in the view: at the same place at any scroll, from where
// it starts at the left edge (`inicio`) to near the view's right edge.
std::string AvisosForaDoLugar(QScrollArea& area, const std::map<QLabel*, int>& inicio)
{
    std::string faltas;
    QWidget& vista = *area.viewport();
    for (QLabel* aviso : Avisos(*area.widget())) {
        const QRect texto = NaVista(*aviso, aviso->contentsRect(), vista);
        const auto esperado = inicio.find(aviso);
        if (texto.left() < 0 || texto.right() >= vista.width() || texto.right() < vista.width() - 2 * kMargemFicha ||
            (esperado != inicio.end() && texto.left() != esperado->second))
            faltas += "\n    notice at " + std::to_string(texto.left()) + ".." + std::to_string(texto.right()) +
                      " in a view " + std::to_string(vista.width()) + " wide: " + aviso->text().left(40).toStdString();
    }
    return faltas;
}

// Where each caption (a label of the sheet that is no notice) writes its text across the sheet.
std::map<QLabel*, std::pair<int, int>> Legendas(QWidget& ficha)
{
    std::map<QLabel*, std::pair<int, int>> legendas;
    for (QLabel* rotulo : ficha.findChildren<QLabel*>())
        if (rotulo->isVisible() && !rotulo->property(TFrameGenerico::PropriedadeAviso).toBool()) {
            const QRect texto = rotulo->contentsRect();
            legendas[rotulo] = {rotulo->mapTo(&ficha, texto.topLeft()).x(), rotulo->mapTo(&ficha, texto.topRight()).x()};
        }
    return legendas;
}

std::string LegendasForaDoLugar(QWidget& ficha, const std::map<QLabel*, std::pair<int, int>>& antes)
{
    std::string faltas;
    for (const auto& [rotulo, agora] : Legendas(ficha)) {
        const auto inicio = antes.find(rotulo);
        if (inicio != antes.end() && inicio->second != agora)
            faltas += "\n    caption from " + std::to_string(inicio->second.first) + ".." +
                      std::to_string(inicio->second.second) + " to " + std::to_string(agora.first) + ".." +
                      std::to_string(agora.second) + ": " + rotulo->text().left(40).toStdString();
    }
    return faltas;
}

// The boxes of the sheet that show a figure (a value, a code, a date): value boxes, fixed at the
// width of their longest value by the layout rule.
std::vector<QWidget*> CaixasDeValor(QWidget& ficha)
{
    std::vector<QWidget*> caixas;
    for (QWidget* w : ficha.findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<TBevelLabel*>(w)) && w->isVisible() &&
            w->property(TRegraLayout::Propriedade).isValid() && w->minimumWidth() == w->maximumWidth())
            caixas.push_back(w);
    return caixas;
}

// The value boxes cut by an edge of the view, partly in it from left to right: a figure cut at
// its right reads as another number. A box wholly out of view is found by scrolling.
std::string CaixasCortadas(QScrollArea& area)
{
    std::string faltas;
    QWidget& vista = *area.viewport();
    for (QWidget* caixa : CaixasDeValor(*area.widget())) {
        const QRect naVista = NaVista(*caixa, caixa->rect(), vista);
        const bool dentro = naVista.left() >= 0 && naVista.right() < vista.width();
        const bool fora = naVista.right() < 0 || naVista.left() >= vista.width();
        if (!dentro && !fora)
            faltas += "\n    " + ConferirLayout::Nome(caixa) + Onde(naVista, vista);
    }
    return faltas;
}

// Every sheet as it opens: no box that shows a figure is cut by the view's edge.
TEST_P(JanelaEstreita, CaixasDeValorInteirasAoAbrir)
{
    std::string faltas;
    int caixas = 0;
    const int fichas = CadaFicha([&](TFMPrincipal& janela, QTreeWidgetItem* no, QScrollArea& area) {
        caixas += static_cast<int>(CaixasDeValor(*area.widget()).size());
        if (const std::string cortadas = CaixasCortadas(area); !cortadas.empty())
            faltas += "\n  " + no->text(0).toStdString() + " (" + janela.FichaAtual()->GetTitulo().toStdString() +
                      ", sheet " + std::to_string(area.widget()->width()) + " wide):" + cortadas;
    });
    EXPECT_GT(fichas, 10);
    EXPECT_GT(caixas, 100);
    EXPECT_TRUE(faltas.empty()) << faltas;
}

// The captions of the sheet's money lines: captions that wrap, each naming a value box.
std::vector<QLabel*> LegendasDeLinha(QWidget& ficha)
{
    std::vector<QLabel*> legendas;
    for (QLabel* rotulo : ficha.findChildren<QLabel*>())
        if (rotulo->isVisible() && rotulo->wordWrap() && rotulo->buddy() && rotulo->buddy()->isVisible() &&
            TRegraLayout::EhValor(*rotulo->buddy()))
            legendas.push_back(rotulo);
    return legendas;
}

// Every money-line sheet fits its view, and a caption is squeezed beside its box into a narrow
// column of many lines only when it could not stand above the box either.
TEST_P(JanelaEstreita, LinhasDeValorCabemNaVista)
{
    std::string faltas;
    int folhas = 0;
    int acima = 0;
    CadaFicha([&](TFMPrincipal& janela, QTreeWidgetItem* no, QScrollArea& area) {
        QWidget& ficha = *area.widget();
        const std::vector<QLabel*> legendas = LegendasDeLinha(ficha);
        if (legendas.size() < 3)
            return;
        ++folhas;
        const std::string nome = no->text(0).toStdString() + " (" + janela.FichaAtual()->GetTitulo().toStdString() + ")";
        if (ficha.width() > area.viewport()->width())
            faltas += "\n  " + nome + ": the sheet is " + std::to_string(ficha.width()) + " wide in a view " +
                      std::to_string(area.viewport()->width()) + " wide";
        for (QLabel* legenda : legendas) {
            QWidget& caixa = *legenda->buddy();
            const QRect texto(legenda->mapTo(&ficha, QPoint()), legenda->size());
            const QRect valor(caixa.mapTo(&ficha, QPoint()), caixa.size());
            if (texto.bottom() < valor.top()) {
                ++acima;
                continue;
            }
            const int linhas = legenda->heightForWidth(legenda->width()) / legenda->fontMetrics().lineSpacing();
            // Above its box, across the line, it would take fewer lines.
            const bool caberiaAcima =
                legenda->heightForWidth(texto.width() + valor.width()) < legenda->heightForWidth(legenda->width());
            if (linhas > 4 && caberiaAcima)
                faltas += "\n  " + nome + ": a caption " + std::to_string(legenda->width()) + " wide in " +
                          std::to_string(linhas) + " lines beside its box: " + legenda->text().left(40).toStdString();
        }
    });
    EXPECT_GT(folhas, 5);
    // Some long captions stand above their boxes in a narrow view.
    EXPECT_GT(acima, 0);
    EXPECT_TRUE(faltas.empty()) << faltas;
}

// Scrolled to the right end three times: the sheet keeps its width, its rightmost box is in
// view, its notices are read in the view and its captions stay beside their boxes; then the
// window grows while scrolled and the notices flow in the wider view.
TEST_P(JanelaEstreita, RolarParaADireitaMostraACaixaEOsAvisos)
{
    const int largura = std::get<1>(GetParam());
    std::string faltas;
    int largas = 0;
    int comAvisos = 0;
    int legendasQuebradas = 0;
    const int fichas = CadaFicha([&](TFMPrincipal& janela, QTreeWidgetItem* no, QScrollArea& area) {
        QWidget& ficha = *area.widget();
        QScrollBar& barra = *area.horizontalScrollBar();
        const std::string nome = no->text(0).toStdString() + " (" + janela.FichaAtual()->GetTitulo().toStdString() + ")";
        std::map<QLabel*, int> inicio;
        for (QLabel* aviso : Avisos(ficha))
            inicio[aviso] = NaVista(*aviso, aviso->contentsRect(), *area.viewport()).left();
        comAvisos += !inicio.empty();
        if (const std::string fora = AvisosForaDoLugar(area, inicio); !fora.empty())
            faltas += "\n  " + nome + " at its left edge:" + fora;
        const auto legendas = Legendas(ficha);
        for (const auto& [rotulo, lugar] : legendas) legendasQuebradas += rotulo->wordWrap();
        if (barra.maximum() == 0)
            return;
        ++largas;
        const int larguraFicha = ficha.width();
        for (int vez = 1; vez <= 3; ++vez) {
            barra.setValue(barra.maximum());
            QApplication::processEvents();
            QApplication::processEvents();
            const std::string quando = nome + " scrolled to the right end " + std::to_string(vez) + "x";
            if (ficha.width() != larguraFicha)
                faltas += "\n  " + quando + ": the sheet grew from " + std::to_string(larguraFicha) + " to " +
                          std::to_string(ficha.width());
            QWidget* caixa = ControleMaisADireita(ficha);
            const QRect naVista = caixa ? NaVista(*caixa, caixa->rect(), *area.viewport()) : QRect();
            // Its right end in view, and the whole of it unless it is about as wide as the view.
            const int vista = area.viewport()->width();
            if (caixa && (naVista.right() >= vista || (naVista.left() < 0 && naVista.width() < vista - 2 * kMargemFicha)))
                faltas += "\n  " + quando + ": " + ConferirLayout::Nome(caixa) + Onde(naVista, *area.viewport());
            if (const std::string fora = AvisosForaDoLugar(area, inicio); !fora.empty())
                faltas += "\n  " + quando + ":" + fora;
            if (const std::string fora = LegendasForaDoLugar(ficha, legendas); !fora.empty())
                faltas += "\n  " + quando + ":" + fora;
        }
        janela.resize(largura + 240, janela.height());
        QApplication::processEvents();
        QApplication::processEvents();
        if (const std::string fora = AvisosForaDoLugar(area, inicio); !fora.empty())
            faltas += "\n  " + nome + " after the window grew while scrolled:" + fora;
    });
    EXPECT_GT(fichas, 10);
    EXPECT_GT(largas, 5);
    EXPECT_GT(comAvisos, 2);
    // Captions that wrap their words, as notices do, are there to be told apart from them.
    EXPECT_GT(legendasQuebradas, 0);
    EXPECT_TRUE(faltas.empty()) << faltas;
    EXPECT_TRUE(avisosQt_.empty()) << avisosQt_.join('\n').toStdString();
}

// Tab through every box of every sheet: each box that gets the focus is brought into view,
// wholly or as much of it as fits, and no value box is cut by the view's edge.
TEST_P(JanelaEstreita, TabTrazCadaCaixaAVista)
{
    std::string faltas;
    int caixas = 0;
    const int fichas = CadaFicha([&](TFMPrincipal& janela, QTreeWidgetItem* no, QScrollArea& area) {
        QWidget& ficha = *area.widget();
        int abertas = 0;
        ParadasTab::Vigia vigia(&janela, abertas);
        // From the box the sheet opened with, round the sheet's boxes until one comes again.
        QWidget* atual = QApplication::focusWidget();
        std::set<QWidget*> vistas{atual};
        for (int passo = 0; passo < 150 && atual; ++passo) {
            QTest::keyClick(atual, Qt::Key_Tab);
            QApplication::processEvents();
            if (QApplication::focusWidget() == atual) {  // a grid keeps Tab
                ParadasTab::Sair(atual);
                QApplication::processEvents();
            }
            atual = QApplication::focusWidget();
            if (!atual || !ficha.isAncestorOf(atual) || !vistas.insert(atual).second)
                break;
            if (qobject_cast<QLineEdit*>(atual)) {
                ++caixas;
                const QRect naVista = NaVista(*atual, atual->rect(), *area.viewport());
                if (!NaVista(naVista, *area.viewport()))
                    faltas += "\n  " + no->text(0).toStdString() + ": " + ParadasTab::Nome(atual) + Onde(naVista, *area.viewport());
            }
            // Following the focus, the view cuts no figure either.
            if (const std::string cortadas = CaixasCortadas(area); !cortadas.empty())
                faltas += "\n  " + no->text(0).toStdString() + ", focus on " + ParadasTab::Nome(atual) + ":" + cortadas;
        }
    });
    EXPECT_GT(fichas, 10);
    EXPECT_GT(caixas, 40);
    EXPECT_TRUE(faltas.empty()) << faltas;
}

// Home in a monthly grid wider than its view brings its first column, the months, into view.
TEST_P(JanelaEstreita, InicioNaGradeMostraOsMeses)
{
    std::string faltas;
    int grades = 0;
    CadaFicha([&](TFMPrincipal&, QTreeWidgetItem* no, QScrollArea& area) {
        auto* grade = area.widget()->findChild<TGradeValores*>();
        if (!grade || !grade->isVisible() || area.horizontalScrollBar()->maximum() == 0)
            return;
        ++grades;
        grade->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grade, Qt::Key_End);
        QApplication::processEvents();
        QTest::keyClick(grade, Qt::Key_Home);
        QApplication::processEvents();
        const QRect meses = grade->visualRect(grade->model()->index(grade->LinhaAtual(), 0));
        const QRect naVista = NaVista(*grade->viewport(), meses, *area.viewport());
        if (!NaVista(naVista, *area.viewport()))
            faltas += "\n  " + no->text(0).toStdString() + ":" + Onde(naVista, *area.viewport());
    });
    EXPECT_GE(grades, 1);
    EXPECT_TRUE(faltas.empty()) << "the months out of view after Home:" << faltas;
}

// The window coming back (after help, another program) keeps the user's own scroll, though the
// focused box is out of view.
TEST_P(JanelaEstreita, JanelaQueVoltaGuardaARolagemDoUsuario)
{
    int conferidas = 0;
    CadaFicha([&](TFMPrincipal& janela, QTreeWidgetItem* no, QScrollArea& area) {
        auto* caixa = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // Sideways, or down a sheet that reflows to fit the view's width.
        QScrollBar* barra = area.horizontalScrollBar()->maximum() > 0 ? area.horizontalScrollBar()
                                                                       : area.verticalScrollBar();
        if (conferidas > 0 || !caixa || barra->maximum() == 0)
            return;
        const int inicio = barra->value();
        const int longe = inicio == barra->maximum() ? barra->minimum() : barra->maximum();
        barra->setValue(longe);
        if (NaVista(NaVista(*caixa, caixa->rect(), *area.viewport()), *area.viewport()))
            return;  // a sheet barely wider (or higher) than its view
        QWidget outra;
        outra.show();
        outra.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&outra] { return outra.isActiveWindow(); }));
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&janela] { return janela.isActiveWindow(); }));
        ASSERT_TRUE(QTest::qWaitFor([caixa] { return caixa->hasFocus(); }));
        QTest::qWait(50);
        EXPECT_EQ(barra->value(), longe) << no->text(0).toStdString();
        ++conferidas;
    });
    EXPECT_EQ(conferidas, 1);
}

// Every sheet lets the window be as narrow as asked, whatever sheet was shown before it: a long
// title is cut in the title bar rather than widening the window, and shows whole in its tooltip.
TEST_P(JanelaEstreita, JanelaFicaNaLarguraPedida)
{
    const int largura = std::get<1>(GetParam());
    std::string faltas;
    int cortados = 0;
    CadaFicha([&](TFMPrincipal& janela, QTreeWidgetItem* no, QScrollArea&) {
        if (janela.width() != largura)
            faltas += "\n  " + no->text(0).toStdString() + ": the window stays " + std::to_string(janela.width()) +
                      " wide";
        auto* titulo = janela.findChild<QLabel*>("PanTitulo");
        if (!titulo)
            return;
        const QString inteiro = janela.FichaAtual()->GetTitulo();
        if (titulo->fontMetrics().horizontalAdvance(inteiro) > titulo->contentsRect().width()) {
            ++cortados;
            if (titulo->toolTip() != inteiro)
                faltas += "\n  " + no->text(0).toStdString() + ": the cut title's tooltip is \"" +
                          titulo->toolTip().toStdString() + "\"";
        }
    });
    EXPECT_GT(cortados, 0);
    EXPECT_TRUE(faltas.empty()) << faltas;
}

// The same sheets from half a laptop's screen up to the default size, as they open.
class VistaEstreita : public JanelaEstreita {};

// Where a caption writes its text across the view: a label's text within its room (by its
// alignment), a radio or check button's mark and text, a code's description box whole.
QRect TextoNaVista(const QWidget& legenda, const QWidget& vista)
{
    QRect texto = legenda.rect();
    if (const auto* rotulo = qobject_cast<const QLabel*>(&legenda)) {
        texto = rotulo->contentsRect();
        if (!rotulo->wordWrap()) {
            const int largura =
                std::min(texto.width(), rotulo->fontMetrics().horizontalAdvance(ConferirLayout::Visivel(rotulo->text())));
            if (rotulo->alignment() & Qt::AlignRight)
                texto.setLeft(texto.right() + 1 - largura);
            else if (rotulo->alignment() & Qt::AlignHCenter)
                texto.setLeft(texto.left() + (texto.width() - largura) / 2);
            texto.setWidth(largura);
        }
    } else if (const auto* botao = qobject_cast<const QAbstractButton*>(&legenda)) {
        texto.setWidth(std::min(texto.width(), botao->sizeHint().width()));
    }
    return NaVista(legenda, texto, vista);
}

// The captions of a sheet that tell which box is which: labels that are no notice, radio and check
// buttons, and the descriptions of codes (description boxes that show no figure).
std::vector<QWidget*> LegendasDasCaixas(const QWidget& ficha)
{
    std::vector<QWidget*> legendas;
    for (QWidget* w : ficha.findChildren<QWidget*>()) {
        if (!w->isVisible() || ConferirLayout::Dentro(w, "QAbstractItemView") || ConferirLayout::Dentro(w, "TBevelLabel"))
            continue;
        const auto* rotulo = qobject_cast<QLabel*>(w);
        const auto* bevel = qobject_cast<TBevelLabel*>(w);
        if ((rotulo && !rotulo->text().trimmed().isEmpty() && !rotulo->property(TFrameGenerico::PropriedadeAviso).toBool()) ||
            qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w) ||
            (bevel && !TRegraLayout::EhValor(*bevel) && !bevel->BLabel()->text().trimmed().isEmpty()))
            legendas.push_back(w);
    }
    return legendas;
}

// Every sheet of both models opens with every caption in view: none cut by the view's edge or left
// of it, no value box cut, a grid's row captions in view, and the layout rule kept.
TEST_P(VistaEstreita, LegendasNaVistaAoAbrir)
{
    std::string faltas;
    int legendas = 0;
    int cortadas = 0;
    const int fichas = CadaFicha([&](TFMPrincipal& janela, QTreeWidgetItem* no, QScrollArea& area) {
        QWidget& vista = *area.viewport();
        std::string desta;
        // A grid wider than the view opens with its row captions, its first column, in view.
        for (TGradeValores* grade : area.widget()->findChildren<TGradeValores*>()) {
            const QRect primeira = NaVista(*grade->viewport(), grade->visualRect(grade->model()->index(0, 0)), vista);
            if (grade->isVisible() && (primeira.left() < 0 || primeira.right() >= vista.width()))
                desta += "\n    the grid's first column" + Onde(primeira, vista);
        }
        for (QWidget* legenda : LegendasDasCaixas(*area.widget())) {
            ++legendas;
            const QRect texto = TextoNaVista(*legenda, vista);
            if (texto.left() < 0 || (texto.left() < vista.width() && texto.right() >= vista.width())) {
                ++cortadas;
                const auto* rotulo = qobject_cast<QLabel*>(legenda);
                const auto* botao = qobject_cast<QAbstractButton*>(legenda);
                const auto* bevel = qobject_cast<TBevelLabel*>(legenda);
                const QString nome = rotulo ? rotulo->text() : botao ? botao->text() : bevel->BLabel()->text();
                desta += "\n    \"" + nome.left(40).toStdString() + "\"" + Onde(texto, vista);
            }
        }
        desta += CaixasCortadas(area);
        // Reflowed, it keeps the layout rule: whole texts, nothing overlapping (a list narrower than
        // its columns scrolls them itself).
        for (const std::string& falta : ConferirLayout::Faltas(area.widget()))
            if (falta.find("its columns need") == std::string::npos)
                desta += "\n    " + falta;
        if (!desta.empty())
            faltas += "\n  " + no->text(0).toStdString() + " (" + janela.FichaAtual()->GetTitulo().toStdString() +
                      ", sheet " + std::to_string(area.widget()->width()) + " wide):" + desta;
    });
    EXPECT_GT(fichas, 10);
    EXPECT_GT(legendas, 200);
    EXPECT_EQ(cortadas, 0);
    EXPECT_TRUE(faltas.empty()) << faltas;
}

// A sheet of a complete declaration shown from its tree node in the window `largura` pixels wide.
class FichaNaLargura : public ShellTeste::Fixture {
protected:
    QScrollArea& Abrir(const char* no, int largura)
    {
        ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", true);
        janela_ = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        AbrirNaJanela(*janela_, true, largura);
        janela_->Arvore()->IrParaNo(janela_->Arvore()->LocalizarNo(no));
        QApplication::processEvents();
        return *janela_->AreaFichas();
    }
    std::unique_ptr<TFMPrincipal> janela_;
};

// Whether `w` lies wholly in the view from left to right.
bool InteiroNaVista(const QWidget& w, const QWidget& vista)
{
    const QRect r = NaVista(w, w.rect(), vista);
    return r.left() >= 0 && r.right() < vista.width();
}

// Tab through the identification sheet in a narrow window: each text box it reaches is wholly in
// view, the long address boxes among them.
TEST_F(FichaNaLargura, TabMantemCaixaDeTextoNaVista)
{
    for (const int largura : {480, 560}) {
        QScrollArea& area = Abrir("Identificação do Contribuinte", largura);
        QWidget& ficha = *area.widget();
        int abertas = 0;
        ParadasTab::Vigia vigia(janela_.get(), abertas);
        std::set<std::string> vistas;
        std::string faltas;
        for (int passo = 0; passo < 40; ++passo) {
            QWidget* atual = QApplication::focusWidget();
            if (!atual || !ficha.isAncestorOf(atual))
                break;
            if (qobject_cast<QLineEdit*>(atual) && atual->isVisible()) {
                vistas.insert(atual->objectName().toStdString());
                if (!InteiroNaVista(*atual, *area.viewport()))
                    faltas += "\n  " + ParadasTab::Nome(atual) +
                              Onde(NaVista(*atual, atual->rect(), *area.viewport()), *area.viewport());
            }
            QTest::keyClick(atual, Qt::Key_Tab);
            QTest::qWait(5);
        }
        EXPECT_TRUE(vistas.count("LBLEDTEndereco") && vistas.count("LBLEDTComplemento")) << largura;
        EXPECT_TRUE(faltas.empty()) << "at " << largura << " px:" << faltas;
        janela_.reset();
        Reiniciar();
    }
}

// In a flowed grid, consecutive rows whose caption stands beside its box put their boxes on one
// left edge, each box wholly in view.
TEST_F(FichaNaLargura, CaixasDasLegendasAoLadoAlinhadas)
{
    const char* fichas[] = {"Identificação do Contribuinte", "Informações do Cônjuge", "Pagamentos e Doações Efetuados"};
    for (const char* no : fichas)
        for (const int largura : {480, 560}) {
            QScrollArea& area = Abrir(no, largura);
            QWidget& vista = *area.viewport();
            std::string faltas;
            int alinhadas = 0;
            for (QLayout* layout : area.widget()->findChildren<QLayout*>()) {
                auto* grade = qobject_cast<QGridLayout*>(layout);
                if (!grade || !grade->parentWidget() || !grade->parentWidget()->isVisible())
                    continue;
                // Each row's caption in the first column and the item after it, by row.
                std::map<int, std::pair<QLabel*, QLayoutItem*>> linhas;
                for (int i = 0; i < grade->count(); ++i) {
                    int linha = 0, coluna = 0, nLinhas = 0, nColunas = 0;
                    grade->getItemPosition(i, &linha, &coluna, &nLinhas, &nColunas);
                    QLayoutItem* item = grade->itemAt(i);
                    if (item->isEmpty())
                        continue;
                    auto& [legenda, caixa] = linhas[linha];
                    if (coluna == 0)
                        legenda = qobject_cast<QLabel*>(item->widget());
                    else if (coluna == 1)
                        caixa = item;
                }
                // Runs of rows whose caption stands beside its box.
                std::vector<std::vector<std::pair<QLabel*, QRect>>> trechos(1);
                int anterior = -2;
                for (const auto& [linha, par] : linhas) {
                    const auto [legenda, caixa] = par;
                    const QRect r = caixa ? NaVista(*grade->parentWidget(), caixa->geometry(), vista) : QRect();
                    const QRect l = legenda ? NaVista(*legenda, legenda->rect(), vista) : QRect();
                    const bool aoLado = legenda && caixa && l.right() < r.left() && r.top() <= l.center().y() &&
                                        l.center().y() <= r.bottom();
                    if (!aoLado || linha != anterior + 1)
                        trechos.emplace_back();
                    if (aoLado)
                        trechos.back().emplace_back(legenda, r);
                    anterior = linha;
                }
                for (const auto& trecho : trechos) {
                    if (trecho.size() < 2)
                        continue;
                    ++alinhadas;
                    for (const auto& [legenda, r] : trecho)
                        if (r.left() != trecho.front().second.left() || r.left() < 0 || r.right() >= vista.width())
                            faltas += "\n  \"" + legenda->text().toStdString() + "\"'s box" + Onde(r, vista) +
                                      ", the first of its run at " + std::to_string(trecho.front().second.left());
                }
            }
            EXPECT_GT(alinhadas, 0) << no << " at " << largura << " px";
            EXPECT_TRUE(faltas.empty()) << no << " at " << largura << " px:" << faltas;
            janela_.reset();
            Reiniciar();
        }
}

// The "Repetir" button of the assets sheet is as wide as its caption, and it and its note stand
// in a narrow view.
TEST_F(FichaNaLargura, BotaoRepetirDosBens)
{
    for (const int largura : {480, 1280}) {
        QScrollArea& area = Abrir("Bens e Direitos", largura);
        auto* botao = area.widget()->findChild<QPushButton*>("bRepetir");
        auto* nota = area.widget()->findChild<QLabel*>("lRepetir");
        ASSERT_TRUE(botao && nota);
        EXPECT_LE(botao->width(), botao->sizeHint().width()) << largura;
        EXPECT_TRUE(InteiroNaVista(*botao, *area.viewport())) << largura;
        EXPECT_TRUE(InteiroNaVista(*nota, *area.viewport())) << largura;
        EXPECT_EQ(ConferirLayout::Faltas(nota), std::vector<std::string>()) << largura;
        janela_.reset();
        Reiniciar();
    }
}

// A table keeps its columns in a narrow view: the boxes of each column stand one under the other.
TEST_F(FichaNaLargura, TabelaGuardaAsColunas)
{
    const struct {
        const char* No;
        int Largura;
        std::vector<std::vector<const char*>> Colunas;
    } casos[] = {
        {"Renda Variável", 480, {{"meComuns"}, {"meDayTrade"}}},
        {"Renda Variável", 683, {{"meComuns"}, {"meDayTrade"}}},
        {"pelo Titular", 683,
         {{"eRendimentos", "ePrevidenciaOficial", "eImpostoFonte", "eDecimoTerceiro"},
          {"bvlTotalRendimentos", "bvlTotalPrevidencia", "bvlTotalImposto", "bvlTotalDecimoTerceiro"}}},
    };
    for (const auto& caso : casos) {
        QScrollArea& area = Abrir(caso.No, caso.Largura);
        for (const auto& nomes : caso.Colunas) {
            std::set<int> esquerdas;
            for (QWidget* caixa : area.widget()->findChildren<QWidget*>())
                for (const char* nome : nomes)
                    if (caixa->isVisible() && caixa->objectName().startsWith(nome))
                        esquerdas.insert(caixa->mapTo(area.widget(), QPoint()).x());
            EXPECT_EQ(esquerdas.size(), 1u) << caso.No << " at " << caso.Largura << ": " << nomes.front();
        }
        janela_.reset();
        Reiniciar();
    }
}

// Each year's caption, box and total stand in a column of their own: the total under its year's
// box, left edges aligned as in the wide layout, and wholly in view; the two years side by side
// while both columns fit, else everything of one year above everything of the other.
TEST_F(FichaNaLargura, TotalSobACaixaDoSeuAno)
{
    for (const char* no : {"Bens e Direitos", "Dívidas e Ônus Reais"})
        for (const int largura : {480, 560, 683}) {
            QScrollArea& area = Abrir(no, largura);
            QWidget& ficha = *area.widget();
            const auto lugar = [&ficha](const char* nome) {
                auto* w = ficha.findChild<QWidget*>(nome);
                EXPECT_TRUE(w && w->isVisible()) << nome;
                return w ? QRect(w->mapTo(&ficha, QPoint()), w->size()) : QRect();
            };
            const std::string caso = std::string(no) + " at " + std::to_string(largura);
            const QRect anterior = lugar("ceValorAnoAnt"), atual = lugar("ceValorAnoBase");
            const QRect totalAnterior = lugar("bvlTotalanoant"), totalAtual = lugar("bvlTotalanobase");
            for (const auto& [caixa, total] : {std::pair{anterior, totalAnterior}, std::pair{atual, totalAtual}}) {
                EXPECT_GT(total.top(), caixa.bottom()) << caso;
                EXPECT_EQ(total.left(), caixa.left()) << caso;
            }
            for (const char* nome : {"bvlTotalanoant", "bvlTotalanobase"})
                EXPECT_TRUE(InteiroNaVista(*ficha.findChild<QWidget*>(nome), *area.viewport())) << caso << ": " << nome;
            if (anterior.top() == atual.top())
                EXPECT_EQ(totalAnterior.top(), totalAtual.top()) << caso;
            else
                EXPECT_GT(atual.top(), totalAnterior.bottom()) << caso;
            janela_.reset();
            Reiniciar();
        }
}

// A sheet made narrower while it is shown reflows as one opened in the narrow window: its long
// captions wrap in the narrower view.
TEST_F(FichaNaLargura, FichaEstreitadaAbertaGuardaAsLegendas)
{
    for (const char* no : {"Receitas e Despesas - Exterior", "Identificação do Contribuinte"}) {
        QScrollArea& area = Abrir(no, 683);
        janela_->resize(480, janela_->height());
        QApplication::processEvents();
        for (QWidget* legenda : LegendasDasCaixas(*area.widget())) {
            const QRect texto = TextoNaVista(*legenda, *area.viewport());
            EXPECT_TRUE(texto.left() >= 0 && texto.right() < area.viewport()->width())
                << no << ": " << ConferirLayout::Nome(legenda) << Onde(texto, *area.viewport());
        }
        janela_.reset();
        Reiniciar();
    }
}

INSTANTIATE_TEST_SUITE_P(Modelos, VistaEstreita,
                         ::testing::Combine(::testing::Values(true, false), ::testing::Values(480, 560, 683, 800)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Completa" : "Simplificada") +
                                    std::to_string(std::get<1>(info.param));
                         });

INSTANTIATE_TEST_SUITE_P(Modelos, JanelaEstreita,
                         ::testing::Combine(::testing::Values(true, false), ::testing::Values(480, 560)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Completa" : "Simplificada") +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace
