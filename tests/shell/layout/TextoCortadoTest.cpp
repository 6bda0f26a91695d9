// A caption or row cut to fit its view shows whole in a tooltip: the sheet tree at the width it
// starts with, the occupation chooser at its size, the sheet's title as the window is resized.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "forms/identificacao/TfrOcupacaoPrincipal.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "tests/apoio/DicaTeste.h"
#include "tests/shell/layout/TodasFichas.h"
#include "widgets/TRotuloCortado.h"

namespace {

class TextoCortado : public ShellTeste::Fixture {};

// Whether the view cuts the item's text: the text and the room the style leaves on each side of
// it are wider than the item's cell.
bool Cortado(const QTreeWidget& arvore, QTreeWidgetItem* item)
{
    const int margem = 2 * (arvore.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &arvore) + 1);
    const int precisa = QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)) + margem;
    return precisa > arvore.visualItemRect(item).width();
}

// The texts of the cut items, each checked to show whole in a tooltip over it.
QStringList CortadosComDica(QTreeWidget& arvore)
{
    QStringList cortados;
    for (QTreeWidgetItemIterator i(&arvore); *i; ++i) {
        QTreeWidgetItem* item = *i;
        arvore.scrollToItem(item);
        QApplication::processEvents();
        if (!Cortado(arvore, item))
            continue;
        cortados << item->text(0);
        EXPECT_EQ(DicaTeste::Em(arvore, arvore.visualItemRect(item).center()), item->text(0));
    }
    return cortados;
}

TEST_F(TextoCortado, ArvoreDeFichasMostraALegendaCortadaNumaDica)
{
    ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", true);
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    AbrirNaJanela(janela, true);
    TArvoreFichas& arvore = *janela.Arvore();
    arvore.expandAll();
    const QStringList cortados = CortadosComDica(arvore);
    // The two groups' income sheets read alike until the end of their captions.
    EXPECT_TRUE(cortados.contains("Rend. Trib. Receb. de PJ")) << cortados.join(", ").toStdString();
    EXPECT_TRUE(cortados.contains("Rend. Trib. Receb. de PF/Exterior")) << cortados.join(", ").toStdString();
    // A caption shown whole has no tooltip of its own.
    QTreeWidgetItem* inteiro = arvore.LocalizarNo("Dependentes");
    ASSERT_NE(inteiro, nullptr);
    arvore.scrollToItem(inteiro);
    ASSERT_FALSE(Cortado(arvore, inteiro));
    EXPECT_EQ(DicaTeste::Em(arvore, arvore.visualItemRect(inteiro).center()), QString());
}

TEST_F(TextoCortado, OcupacaoPrincipalMostraALinhaCortadaNumaDica)
{
    auto fachada = FabricaKIRU::ObterFachada();
    TfrOcupacaoPrincipal escolha(*fachada);
    escolha.show();
    QApplication::processEvents();
    const QStringList cortados = CortadosComDica(*escolha.Arvore());
    EXPECT_FALSE(cortados.isEmpty()) << "no row of the chooser is cut";
}

// What the widget paints, on a white ground.
QImage Pintura(QWidget& widget)
{
    QImage imagem(widget.size(), QImage::Format_ARGB32);
    imagem.fill(Qt::white);
    widget.render(&imagem, QPoint(), QRegion(), QWidget::RenderFlags());
    return imagem;
}

// What a plain label of the same look paints with `texto` in the same room.
QImage PinturaDeRotulo(const QLabel& igual, const QString& texto)
{
    QLabel rotulo(texto, igual.parentWidget());
    rotulo.setFont(igual.font());
    rotulo.setAlignment(igual.alignment());
    rotulo.setContentsMargins(igual.contentsMargins());
    rotulo.resize(igual.size());
    return Pintura(rotulo);
}

// The sheet's title in the title bar, as the window is made narrower than it and wide again: cut,
// it is painted with "…" at the end and shows whole in a tooltip; whole, it has no tooltip.
TEST_F(TextoCortado, TituloDaFichaCortadoComReticenciasEDica)
{
    ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", true);
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    AbrirNaJanela(janela, true);
    janela.setWindowState(janela.windowState() & ~Qt::WindowMaximized);
    janela.Arvore()->IrParaNo(janela.Arvore()->LocalizarNo("Rend. Sujeitos à Trib. Exclusiva/Definitiva"));
    QApplication::processEvents();
    TRotuloCortado& titulo = *janela.PainelTitulo();
    const QString inteiro = janela.FichaAtual()->GetTitulo();
    ASSERT_EQ(titulo.text(), inteiro);
    for (const int largura : {800, 480, 800}) {
        SCOPED_TRACE(largura);
        janela.resize(largura, 600);
        QApplication::processEvents();
        ASSERT_EQ(janela.width(), largura);
        const bool cortado = largura < 800;
        ASSERT_EQ(titulo.fontMetrics().horizontalAdvance(inteiro) > titulo.contentsRect().width(), cortado)
            << titulo.contentsRect().width() << " px for the title";
        const QString visto = titulo.fontMetrics().elidedText(inteiro, Qt::ElideRight, titulo.contentsRect().width());
        ASSERT_EQ(visto.endsWith("…"), cortado) << visto.toStdString();
        EXPECT_EQ(DicaTeste::Em(titulo, titulo.rect().center()), cortado ? inteiro : QString());
        const QImage pintado = Pintura(titulo);
        EXPECT_TRUE(pintado == PinturaDeRotulo(titulo, visto)) << "the title is not painted as \"" << visto.toStdString() << "\"";
        EXPECT_FALSE(pintado == PinturaDeRotulo(titulo, QString())) << "nothing painted";
    }
}

} // namespace
