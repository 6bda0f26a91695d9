/*
 * Tests the GUI helpers that load lookup tables into drop-down grids and tree lists, and the
 * painting of monthly-grid and styled cells. The loading tests feed an in-memory table source to
 * TGUITools and read the cells back from the widget. The painting tests render into a
 * magenta-filled image with Pintar and then measure the ink. UltimaColunaDeTinta, ColunasDeTinta
 * and PixelsDeTinta find where the ink lies and how much of it there is, so bold, underline,
 * alignment and background colours can be checked without exact glyph shapes.
 */
#include <gtest/gtest.h>

#include "model/tabelas/Cep.h"
#include "model/tabelas/ColecaoCursor.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/Representacao.h"
#include "widgets/IFonteTabelasGUI.h"
#include "widgets/TClasseStrQt.h"
#include "widgets/TGUITools.h"
#include "widgets/TGridBox.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Tables kept in memory, answered through fresh cursors.
class FonteTabelas : public IFonteTabelasGUI {
public:
    // Every element-table method answers from this one vector, so a test fills it with whatever
    // table is under test.
    std::vector<ElementoTabela> elementos;
    std::vector<Cep> ceps;
    std::vector<Representacao> representacoes;
    // Only Tabela increments this; the CEP and representation methods do not count.
    int chamadas = 0;

    std::shared_ptr<IIteratorTabela> Tabela()
    {
        ++chamadas;
        // The list holds pointers into elementos, so the vector must not change or be destroyed
        // while a returned cursor is in use.
        auto lista = std::make_shared<ListaElementosTabela>();
        for (const ElementoTabela& e : elementos)
            lista->push_back(&e);
        return std::make_shared<ColecaoCursor<ElementoTabela>>(lista);
    }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaUFs() override { return Tabela(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaNaturezaOcupacao() override { return Tabela(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBens() override { return Tabela(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoDivida() override { return Tabela(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBensAR() override { return Tabela(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoAtividadesRurais() override { return Tabela(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaPaises() override { return Tabela(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaBancos() override { return Tabela(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoLogradouros() override { return Tabela(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaMunicipios() override { return Tabela(); }
    std::shared_ptr<IIteratorCEP> RecuperarTabelaCeps() override
    {
        auto lista = std::make_shared<ListaCeps>();
        for (const Cep& c : ceps)
            lista->push_back(&c);
        return std::make_shared<ColecaoCursor<Cep>>(lista);
    }
    std::shared_ptr<IIteratorRepresentacao> RecuperarTabelaRepresentacoes() override
    {
        auto lista = std::make_shared<ListaRepresentacoes>();
        for (const Representacao& r : representacoes)
            lista->push_back(&r);
        return std::make_shared<ColecaoCursor<Representacao>>(lista);
    }
};

// Sets only the three fields CarregarCeps filters and shows.
Cep NovoCep(const char* municipio, const char* inicial, const char* final)
{
    Cep c;
    c.SetCodigoMunicipio(municipio);
    c.SetCepInicial(inicial);
    c.SetCepFinal(final);
    return c;
}

} // namespace

// Loading twice into the same box asks the source once. The rows keep the code in column 0 and the
// description in column 1, and the box gets one drop-down column per width given.
TEST(TGUITools, CarregaUmaVezSo)
{
    FonteTabelas fonte;
    fonte.elementos = {{"11", "Prédio residencial"}, {"12", "Prédio comercial"}};
    TGridBox caixa;
    TGUITools::CarregarTipoBens(caixa, {30, 400}, fonte);
    TGUITools::CarregarTipoBens(caixa, {30, 400}, fonte);
    EXPECT_EQ(fonte.chamadas, 1);
    ASSERT_EQ(caixa.Items().Count(), 2);
    EXPECT_EQ(caixa.ObterTextoCelula(1, 0), "12");
    EXPECT_EQ(caixa.ObterTextoCelula(1, 1), "Prédio comercial");
    EXPECT_EQ(caixa.DropDownCols(), 2);
}

TEST(TGUITools, MunicipiosDoEstado)
{
    FonteTabelas fonte;
    // Rows with an empty code act as state headers. For "SP" only the two municipalities between
    // the padded " SP " header and the "TO" header load, name first and code second.
    fonte.elementos = {{"", "RJ"}, {"6001", "Rio de Janeiro"}, {"", " SP "}, {"7107", "São Paulo"},
                       {"6291", "Campinas"}, {"", "TO"}, {"9733", "Palmas"}};
    TGridBox caixa;
    TGUITools::CarregarMunicipios(caixa, "SP", {300, 50}, fonte);
    ASSERT_EQ(caixa.Items().Count(), 2);
    EXPECT_EQ(caixa.ObterTextoCelula(0, 0), "São Paulo");
    EXPECT_EQ(caixa.ObterTextoCelula(0, 1), "7107");
    EXPECT_EQ(caixa.ObterTextoCelula(1, 0), "Campinas");
    // Here the state has no header, so nothing loads.
    TGUITools::CarregarMunicipios(caixa, "AC", {300, 50}, fonte); // no header row: empty
    EXPECT_EQ(caixa.Items().Count(), 0);
}

TEST(TGUITools, CepsDoMunicipio)
{
    FonteTabelas fonte;
    // "7107 " with a trailing blank matches code 7107, while "71070" does not. So the match is on
    // the whole code, not on a prefix, and two rows load.
    fonte.ceps = {NovoCep("7107", "01000000", "05999999"), NovoCep("6291", "13000000", "13139999"),
                  NovoCep("7107 ", "08000000", "08499999"), NovoCep("71070", "1", "2")};
    TGridBox caixa;
    TGUITools::CarregarCeps(caixa, "7107", {50, 80, 80}, fonte);
    ASSERT_EQ(caixa.Items().Count(), 2);
    EXPECT_EQ(caixa.ObterTextoCelula(1, 1), "08000000");
    EXPECT_EQ(caixa.DropDownCols(), 3);
}

TEST(TGUITools, LogradourosNormalizados)
{
    FonteTabelas fonte;
    fonte.elementos = {{"1", "  Avenida São João  "}};
    TGridBox caixa;
    TGUITools::CarregarTipoLogradouros(caixa, {30, 200}, fonte);
    // The description is trimmed, uppercased and stripped of accents.
    EXPECT_EQ(caixa.ObterTextoCelula(0, 1), "AVENIDA SAO JOAO");
}

TEST(TGUITools, Representacoes)
{
    FonteTabelas fonte;
    Representacao r;
    r.SetCodigo("001");
    r.SetCidade("Buenos Aires");
    r.SetPais("Argentina");
    r.SetRepresentacao("Embaixada");
    fonte.representacoes = {r};
    QTreeWidget lista;
    // The four widths yield four columns; column 3 is headed "Representação" and column 2 holds
    // the country.
    TGUITools::CarregarRepresentacoes(lista, {40, 100, 100, 200}, fonte);
    EXPECT_EQ(lista.headerItem()->text(3), "Representação");
    ASSERT_EQ(lista.topLevelItemCount(), 1);
    EXPECT_EQ(lista.topLevelItem(0)->text(2), "Argentina");
    // After loading, the first row becomes the current item.
    EXPECT_EQ(lista.currentItem(), lista.topLevelItem(0));
    // An empty table selects nothing.
    fonte.representacoes.clear();
    TGUITools::CarregarRepresentacoes(lista, {40, 100, 100, 200}, fonte);
    EXPECT_EQ(lista.topLevelItemCount(), 0);
    EXPECT_EQ(lista.currentItem(), nullptr);
}

TEST(TGUITools, SiglasDosEstados)
{
    for (const char* s : {"AC", "DF", "SP", "TO"})
        EXPECT_TRUE(TGUITools::EhSiglaUF(s)) << s;
    // Only exact uppercase state codes pass. Lowercase, padded, unknown, single-letter and empty
    // text fail.
    for (const char* s : {"sp", " SP", "SP ", "XX", "S", ""})
        EXPECT_FALSE(TGUITools::EhSiglaUF(s)) << s;
}

TEST(TGUITools, Meses)
{
    QTableWidget grade(14, 2);
    // With these arguments the month abbreviations fill column 0 from row 1 (Jan) to row 12 (Dez),
    // and row 0 gets no item.
    TGUITools::PreencherMeses(grade, 0, 1);
    EXPECT_EQ(grade.item(1, 0)->text(), "Jan");
    EXPECT_EQ(grade.item(12, 0)->text(), "Dez");
    EXPECT_EQ(grade.item(0, 0), nullptr);
}

namespace {

QImage Pintar(const QSize& tamanho, const std::function<void(QPainter&)>& pintar)
{
    QImage imagem(tamanho, QImage::Format_RGB32);
    // Magenta marks every pixel the painter leaves untouched. The pen starts black so text drawn
    // without setting a pen still shows.
    imagem.fill(Qt::magenta);
    QPainter p(&imagem);
    p.setPen(Qt::black);
    pintar(p);
    return imagem;
}

// The rightmost column of the rectangle holding a pixel other than the background.
int UltimaColunaDeTinta(const QImage& imagem, const QRect& r, QRgb fundo)
{
    // Columns are scanned from the right, and the first one with any pixel unlike the background
    // is returned; -1 means the rectangle holds no ink.
    for (int x = r.right(); x >= r.left(); --x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (imagem.pixel(x, y) != fundo)
                return x;
    return -1;
}

} // namespace

TEST(TGUITools, GradeMensalCabecalhoETotais)
{
    QTableWidget grade(14, 3);
    grade.setItem(0, 1, new QTableWidgetItem("Rendimentos"));
    grade.setItem(13, 1, new QTableWidgetItem("1.234,56"));
    const QRect r(0, 0, 120, 24);
    const QImage cabecalho = Pintar(r.size() + QSize(1, 1), [&](QPainter& p) {
        // Row 0 is the header row: pixel (60,2) must be blue.
        TGUITools::DesenharCelulaGradeMensal(p, grade, 3, 1, 0, r, false);
    });
    EXPECT_EQ(cabecalho.pixel(60, 2), QColor(Qt::blue).rgb());
    // Inside the border something other than blue must be drawn, namely the header text.
    EXPECT_NE(UltimaColunaDeTinta(cabecalho, r.adjusted(1, 1, -1, -1), QColor(Qt::blue).rgb()), -1);
    // Light on the left edge and Dark on the right edge make a raised bevel.
    EXPECT_EQ(cabecalho.pixel(0, 12), QApplication::palette().color(QPalette::Light).rgb()); // raised edge
    EXPECT_EQ(cabecalho.pixel(r.right(), 12), QApplication::palette().color(QPalette::Dark).rgb());

    const QImage total = Pintar(r.size(), [&](QPainter& p) {
        // Row 13 holds the total on a Base background.
        TGUITools::DesenharCelulaGradeMensal(p, grade, 3, 1, 13, r, false);
    });
    const int ultima = UltimaColunaDeTinta(total, r, QApplication::palette().color(QPalette::Base).rgb());
    // Its last ink falls 3 to 7 pixels from the right edge, so the value is right-aligned with a
    // small margin.
    EXPECT_GE(ultima, r.right() - 7);
    EXPECT_LE(ultima, r.right() - 3);
}

TEST(TClasseStrQt, EstilosDaCelula)
{
    struct Caso { int estilo; QColor fundo; };
    const QPalette pal = QApplication::palette();
    // Style 0 paints blue, 1 the Button colour, 2 Highlight, and 3, 5 and 9 the Base colour.
    const Caso casos[] = {
        {0, Qt::blue}, {1, pal.color(QPalette::Button)}, {2, pal.color(QPalette::Highlight)},
        {3, pal.color(QPalette::Base)}, {5, pal.color(QPalette::Base)}, {9, pal.color(QPalette::Base)},
    };
    const QRect r(0, 0, 60, 20);
    for (const Caso& c : casos) {
        const QImage imagem = Pintar(r.size(), [&](QPainter& p) {
            // The text is empty, so the sampled centre pixel shows only the background.
            TClasseStrQt::DesenharCelula(p, r, c.estilo, TClasseStrQt::DT_LEFT, "", 2, 2);
        });
        EXPECT_EQ(imagem.pixel(30, 10), c.fundo.rgb()) << c.estilo;
    }
    // Right alignment leaves 3 pixels free at the right edge.
    const QImage direita = Pintar(r.size(), [&](QPainter& p) {
        TClasseStrQt::DesenharCelula(p, r, 3, TClasseStrQt::DT_RIGHT, "8,00", 2, 2);
    });
    const int ultima = UltimaColunaDeTinta(direita, r, pal.color(QPalette::Base).rgb());
    EXPECT_GE(ultima, r.right() - 7);
    EXPECT_LE(ultima, r.right() - 3);
}

namespace {

// The leftmost and rightmost columns of `r` holding a pixel other than `fundo`.
std::pair<int, int> ColunasDeTinta(const QImage& imagem, const QRect& r, QRgb fundo)
{
    // The right edge is found first, and the left scan stops there. When there is no ink, ultima
    // is -1, the loop never runs and {-1,-1} comes back.
    const int ultima = UltimaColunaDeTinta(imagem, r, fundo);
    for (int x = r.left(); x <= ultima; ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (imagem.pixel(x, y) != fundo)
                return {x, ultima};
    return {-1, -1};
}

// The number of pixels of `r` other than `fundo`.
int PixelsDeTinta(const QImage& imagem, const QRect& r, QRgb fundo)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += imagem.pixel(x, y) != fundo;
    return n;
}

} // namespace

// A bold cell is written bold, an underlined one underlined: in the font its text is measured in.
TEST(TClasseStrQt, EstiloEscreveNaSuaFonte)
{
    const QRgb base = QApplication::palette().color(QPalette::Base).rgb();
    const QRect r(0, 0, 200, 24);
    const auto pintar = [&](int estilo, const QString& texto) {
        return Pintar(r.size(), [&](QPainter& p) {
            TClasseStrQt::DesenharCelula(p, r, estilo, TClasseStrQt::DT_LEFT, texto, 2, 2);
        });
    };
    const QString valor = QStringLiteral("1.234.567,89");
    const QImage simples = pintar(3, valor);
    const QImage negrito = pintar(4, valor);
    // Style 3 is the plain style; its first ink sets the left edge for both widths.
    const auto [inicio, fim] = ColunasDeTinta(simples, r, base);
    ASSERT_GE(inicio, 0);
    // The bold width is measured from the plain text's start, which assumes both images begin the
    // text at the same column.
    const int larguraNegrito = ColunasDeTinta(negrito, r, base).second - inicio + 1;
    // The painted bold text must span within 2 pixels of the width reported by FonteDoEstilo's
    // font for style 4. So the text is drawn in the same font it is measured in.
    const int larguraMedida = QFontMetrics(TClasseStrQt::FonteDoEstilo(QApplication::font(), 4)).horizontalAdvance(valor);
    EXPECT_GT(larguraNegrito, fim - inicio + 1);
    EXPECT_LE(std::abs(larguraNegrito - larguraMedida), 2);
    EXPECT_GT(PixelsDeTinta(negrito, r, base), PixelsDeTinta(simples, r, base));

    // Spaced digits: only an underline runs unbroken from the first ink to the last.
    const QImage sublinhado = pintar(5, QStringLiteral("1  1  1"));
    const auto [esquerda, direita] = ColunasDeTinta(sublinhado, r, base);
    ASSERT_GE(esquerda, 0);
    bool linhaInteira = false;
    // The search stops at the first row whose every column from the first ink to the last is ink;
    // the blanks between the digits leave no such row unless there is an underline.
    for (int y = r.top(); y <= r.bottom() && !linhaInteira; ++y) {
        linhaInteira = true;
        for (int x = esquerda; x <= direita && linhaInteira; ++x)
            linhaInteira = sublinhado.pixel(x, y) != base;
    }
    EXPECT_TRUE(linhaInteira) << "no underline";
}

// The total row's label is written bold, a month's label is not: the same text takes more ink
// in the total row than in December's.
TEST(TGUITools, GradeMensalRotuloDoTotalEmNegrito)
{
    QTableWidget grade(14, 3);
    const QString rotulo = QStringLiteral("Dezembro");
    // December's row and the total row get the same label, so any difference in ink comes from the
    // font.
    for (const int linha : {12, 13})
        grade.setItem(linha, 0, new QTableWidgetItem(rotulo));
    const QRect r(0, 0, 120, 24);
    // The label column is painted on the Button colour, so ink is counted against it.
    const QRgb fundo = QApplication::palette().color(QPalette::Button).rgb();
    const QRect dentro = r.adjusted(2, 2, -2, -2);  // inside the raised edge
    struct Tinta { int largura; int pixels; };
    const auto tinta = [&](int linha) {
        const QImage imagem = Pintar(r.size(), [&](QPainter& p) {
            TGUITools::DesenharCelulaGradeMensal(p, grade, 3, 0, linha, r, false);
        });
        const auto [esquerda, direita] = ColunasDeTinta(imagem, dentro, fundo);
        return Tinta{direita - esquerda + 1, PixelsDeTinta(imagem, dentro, fundo)};
    };
    const Tinta dezembro = tinta(12);
    const Tinta total = tinta(13);
    // December must draw something; otherwise both comparisons below would pass on empty images.
    ASSERT_GT(dezembro.pixels, 0);
    EXPECT_GT(total.largura, dezembro.largura);
    EXPECT_GT(total.pixels, dezembro.pixels);
}
