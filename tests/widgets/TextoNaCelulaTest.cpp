// Grid text sits in the middle of its cell's height, as in the other boxes: the ink of a cell's
// text leaves as much room above it as below it.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTableWidget>

#include "JanelaTeste.h"
#include "widgets/TClasseStrQt.h"
#include "widgets/TGUITools.h"
#include "widgets/TXStringGrid.h"

namespace {

// The first and last rows of `r` holding a pixel other than `fundo`; {-1, -1} when none.
std::pair<int, int> LinhasDeTinta(const QImage& imagem, const QRect& r, QRgb fundo)
{
    int primeira = -1;
    int ultima = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (imagem.pixel(x, y) != fundo) {
                if (primeira < 0) primeira = y;
                ultima = y;
                break;
            }
    return {primeira, ultima};
}

// The room above the ink less the room below it, inside `r`.
int Desvio(const QImage& imagem, const QRect& r, QRgb fundo)
{
    const auto [primeira, ultima] = LinhasDeTinta(imagem, r, fundo);
    if (primeira < 0) return 1000;
    return (primeira - r.top()) - (r.bottom() - ultima);
}

// "Ág" spans the ascent and the descent of the font, so the ink is as high as a line.
const QString kTexto = QStringLiteral("Ág 1,00");

TEST(TextoNaCelula, PintadoPeloProgramaFicaNoMeioDaAltura)
{
    struct Caso {
        const char* nome;
        std::function<void(QPainter&, const QRect&)> pintar;
        QRgb fundo;
    };
    const QRgb base = QApplication::palette().color(QPalette::Base).rgb();
    QTableWidget mensal(14, 3);
    mensal.setItem(5, 1, new QTableWidgetItem(kTexto));
    const Caso casos[] = {
        {"esquerda", [](QPainter& p, const QRect& r) { TClasseStrQt::DesenharCelula(p, r, 3, TClasseStrQt::DT_LEFT, kTexto, 2, 2); }, base},
        {"direita", [](QPainter& p, const QRect& r) { TClasseStrQt::DesenharCelula(p, r, 3, TClasseStrQt::DT_RIGHT, kTexto, 2, 2); }, base},
        {"grade mensal", [&mensal](QPainter& p, const QRect& r) { TGUITools::DesenharCelulaGradeMensal(p, mensal, 3, 1, 5, r, false); }, base},
    };
    for (const int altura : {24, 40}) {
        const QRect r(0, 0, 120, altura);
        for (const Caso& c : casos) {
            QImage imagem(r.size(), QImage::Format_RGB32);
            imagem.fill(Qt::magenta);
            {
                QPainter p(&imagem);
                p.setPen(Qt::black);
                c.pintar(p, r);
            }
            EXPECT_LE(std::abs(Desvio(imagem, r, c.fundo)), 2) << c.nome << " " << altura;
        }
    }
}

// A monthly grid's column head sits in the middle of the header row whatever the number of
// lines it takes, one or two, in a row made for two or three.
TEST(TextoNaCelula, CabecalhoDaGradeMensalFicaNoMeioDaAltura)
{
    struct Caso {
        const char* texto;
        int largura;
        int altura;  // a row made for two lines of text (40) or three (78)
    };
    const Caso casos[] = {
        {"Ág", 60, 40}, {"Águas Águas", 60, 40}, {"Ág", 100, 78}, {"Águas Águas", 60, 78},
    };
    const QRgb azul = QColor(Qt::blue).rgb();
    for (const Caso& c : casos) {
        QTableWidget mensal(14, 3);
        mensal.setItem(0, 1, new QTableWidgetItem(QString::fromUtf8(c.texto)));
        const QRect r(0, 0, c.largura, c.altura);
        QImage imagem(r.size(), QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        {
            QPainter p(&imagem);
            TGUITools::DesenharCelulaGradeMensal(p, mensal, 3, 1, 0, r, false);
        }
        // Inside the raised edge.
        EXPECT_LE(std::abs(Desvio(imagem, r.adjusted(2, 2, -2, -2), azul)), 2)
            << c.texto << " " << c.largura << "x" << c.altura;
    }
}

// A centred caption that wraps at the room right of its offset shows both its lines, though the
// cell itself is wide enough for it on one (a head such as "Nascidos no Ano" lost its second word).
TEST(TextoNaCelula, LegendaQueQuebraMostraAsDuasLinhas)
{
    const QString texto = QStringLiteral("Nascidos no Ano");
    const QFontMetrics medidas(QApplication::font());
    const QRect r(0, 0, medidas.horizontalAdvance(texto) + 1, 4 * medidas.height());
    QImage imagem(r.size(), QImage::Format_RGB32);
    imagem.fill(Qt::magenta);
    {
        QPainter p(&imagem);
        p.setPen(Qt::black);
        TClasseStrQt::DesenharCelula(p, r, 3, TClasseStrQt::DT_CENTER | TClasseStrQt::DT_WORDBREAK, texto, 2, 2);
    }
    const auto [primeira, ultima] =
        LinhasDeTinta(imagem, r.adjusted(1, 1, -1, -1), QApplication::palette().color(QPalette::Base).rgb());
    ASSERT_GE(primeira, 0);
    EXPECT_GT(ultima - primeira + 1, medidas.height()) << "one line of ink only";
}

// The columns where the painting of `texto` leaves other pixels than the painting of nothing;
// {-1, -1} when none.
template <class Pintar>
std::pair<int, int> ColunasDeTinta(const QSize& tamanho, const QString& texto, Pintar pintar)
{
    const auto pintada = [&](const QString& t) {
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(Qt::magenta);
        {
            QPainter p(&imagem);
            p.setPen(Qt::black);
            pintar(p, QRect(QPoint(), tamanho), t);
        }
        return imagem;
    };
    const QImage comTexto = pintada(texto);
    const QImage vazia = pintada(QString());
    int primeira = -1;
    int ultima = -1;
    for (int x = 0; x < tamanho.width(); ++x)
        for (int y = 0; y < tamanho.height(); ++y)
            if (comTexto.pixel(x, y) != vazia.pixel(x, y)) {
                if (primeira < 0) primeira = x;
                ultima = x;
                break;
            }
    return {primeira, ultima};
}

// An amount wider than its cell is cut with "…" inside the cell's margins, never clipped at the
// cell's edge, where its first digits would be lost and it would read as another amount.
TEST(TextoNaCelula, ValorMaisLargoQueACelulaSaiCortadoComReticencias)
{
    QTableWidget mensal(14, 3);
    auto* item = new QTableWidgetItem;
    mensal.setItem(5, 1, item);
    const struct {
        const char* nome;
        std::function<void(QPainter&, const QRect&, const QString&)> pintar;
    } casos[] = {
        {"direita", [](QPainter& p, const QRect& r, const QString& t) { TClasseStrQt::DesenharCelula(p, r, 3, TClasseStrQt::DT_RIGHT, t, 2, 2); }},
        {"grade mensal", [&](QPainter& p, const QRect& r, const QString& t) {
             item->setText(t);
             TGUITools::DesenharCelulaGradeMensal(p, mensal, 3, 1, 5, r, false);
         }},
    };
    const QString valor = QStringLiteral("1.234.567,89");
    const int largo = QFontMetrics(QApplication::font()).horizontalAdvance(valor);
    for (const auto& c : casos) {
        // Whole where it fits.
        const auto [x0, x1] = ColunasDeTinta(QSize(largo + 10, 24), valor, c.pintar);
        EXPECT_GE(x0, 2) << c.nome;
        EXPECT_GE(x1 - x0 + 1, largo - 2) << c.nome;
        // Cut where it does not.
        const int estreita = largo * 2 / 3;
        const auto [y0, y1] = ColunasDeTinta(QSize(estreita, 24), valor, c.pintar);
        EXPECT_GE(y0, 2) << c.nome << ": the text runs past the cell's left edge";
        EXPECT_LE(y1, estreita - 1) << c.nome;
        const QString cortado = QFontMetrics(QApplication::font()).elidedText(valor, Qt::ElideRight, estreita - 5);
        EXPECT_TRUE(cortado.endsWith(QChar(0x2026))) << c.nome;
        const auto [z0, z1] = ColunasDeTinta(QSize(estreita, 24), cortado, c.pintar);
        EXPECT_EQ(std::make_pair(y0, y1), std::make_pair(z0, z1)) << c.nome << ": not the text cut with \"…\"";
    }
}

TEST(TextoNaCelula, GradeDeColunasFicaNoMeioDaAltura)
{
    JanelaTeste j;
    auto* grade = j.Adicionar(new TXStringGrid);
    grade->SetColCount(2);
    grade->SetRowCount(3);
    grade->SetFixedRows(1);
    for (int l = 0; l < 3; ++l) grade->setRowHeight(l, 40);
    grade->Columns(1).SetCaption(kTexto);
    grade->SetCells(1, 2, kTexto);
    j.Mostrar();
    const QImage imagem = grade->viewport()->grab().toImage();
    for (const int linha : {0, 2}) {
        const QRect celula = grade->visualRect(grade->model()->index(linha, 1));
        // Inside the grid lines.
        const QRect dentro = celula.adjusted(2, 2, -2, -2);
        const QRgb fundo = imagem.pixel(dentro.right() - 1, dentro.top() + 1);
        EXPECT_LE(std::abs(Desvio(imagem, dentro, fundo)), 2) << linha;
    }
}

}  // namespace
