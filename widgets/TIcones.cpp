/*
 * Makes the program's icons, either taken from the desktop's icon theme or drawn with QPainter.
 * Botao, RelacaoFichas and the fallback of Aplicacao wrap a MotorIcone, a QIconEngine that holds a
 * theme name, a drawing function, a colour and the sizes it reports. The first request for a
 * picture, size or name looks the theme up once. From then on every request goes either to the
 * theme's icon or to drawn pixmaps kept per side and disabled state. Programa and Estado draw at
 * once with Desenhar, and EscolherTema has to run before an engine's first lookup for that engine
 * to see the theme it sets.
 */
#include "widgets/TIcones.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFont>
#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace {

const QColor kCorPrograma(0, 90, 60);

// Draws a transparent square holding a rounded square inset by one pixel, with a corner radius of
// a sixth of the side and an outline in a darker shade of the colour, and centres the glyph on it
// in white bold.
QPixmap Desenhar(int lado, const QString& glyph, const QColor& cor)
{
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(cor.darker(150));
    p.setBrush(cor);
    p.drawRoundedRect(QRectF(1, 1, lado - 2, lado - 2), lado / 6.0, lado / 6.0);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setBold(true);
    // A single character takes six tenths of the side and a longer glyph four tenths: at 24 pixels
    // that is 14 and 9 pixels after integer division.
    fonte.setPixelSize(glyph.size() > 1 ? lado * 4 / 10 : lado * 6 / 10);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, glyph);
    return imagem;
}

// The theme's icon of a meaning, or else a drawn face, settled the first time the icon is asked
// for a picture or its name and painted then, not when it is made: a window's icons cost
// nothing before it is shown, and a menu's only when it opens. The drawn disabled face is grey.
using Desenho = std::function<QPixmap(int lado, const QColor& cor)>;

class MotorIcone : public QIconEngine {
public:
    // `lados` only feeds actualSize and availableSizes; pixmap draws at whatever side it is asked
    // for.
    MotorIcone(QString tema, Desenho desenho, QColor cor, QList<int> lados)
        : tema_(std::move(tema)), desenho_(std::move(desenho)), cor_(std::move(cor)), lados_(std::move(lados))
    {
    }

    QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        if (DoTema())
            return doTema_.pixmap(tamanho, modo, estado);
        // A request that is not square gets a square face of its shorter side; a zero or negative
        // side gives a null pixmap.
        const int lado = std::min(tamanho.width(), tamanho.height());
        if (lado <= 0)
            return {};
        const bool desabilitado = modo == QIcon::Disabled;
        // operator[] adds a null entry for a new key, which the next line fills; the Active and
        // Selected modes share the normal face.
        QPixmap& feito = feitos_[{lado, desabilitado}];
        if (feito.isNull())
            feito = desenho_(lado, desabilitado ? QColor(160, 160, 160) : cor_);
        return feito;
    }

    void paint(QPainter* pintor, const QRect& area, QIcon::Mode modo, QIcon::State estado) override
    {
        // A theme icon is painted centred, while a drawn face is drawn into the whole area and so
        // is stretched when the area is not square.
        if (DoTema())
            doTema_.paint(pintor, area, Qt::AlignCenter, modo, estado);
        else
            pintor->drawPixmap(area, pixmap(area.size(), modo, estado));
    }

    QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        if (DoTema())
            return doTema_.actualSize(tamanho, modo, estado);
        // The largest drawn size that fits, or the size asked for when none does.
        int lado = 0;
        // With sides {16, 32, 48}, a request of 40 x 40 gives 32 x 32, and 10 x 10 gives 10 x 10
        // because no side fits.
        for (int l : lados_)
            if (l <= tamanho.width() && l <= tamanho.height())
                lado = std::max(lado, l);
        return lado > 0 ? QSize(lado, lado) : tamanho;
    }

    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        if (DoTema())
            return doTema_.availableSizes(modo, estado);
        QList<QSize> tamanhos;
        for (int l : lados_)
            tamanhos << QSize(l, l);
        return tamanhos;
    }

    QString iconName() override { return DoTema() ? doTema_.name() : QString(); }

    // The copy keeps the lookup result and the drawn faces, so it neither looks the theme up nor
    // draws again.
    QIconEngine* clone() const override { return new MotorIcone(*this); }

private:
    bool DoTema()
    {
        // The lookup happens once per engine: a theme set or installed afterwards is not seen, and
        // an empty name is never looked up.
        if (!procurado_) {
            procurado_ = true;
            if (!tema_.isEmpty() && QIcon::hasThemeIcon(tema_))
                doTema_ = QIcon::fromTheme(tema_);
        }
        return !doTema_.isNull();
    }

    QString tema_;
    Desenho desenho_;
    QColor cor_;
    QList<int> lados_;
    bool procurado_ = false;
    QIcon doTema_;
    std::map<std::pair<int, bool>, QPixmap> feitos_;
};

Desenho Letras(const QString& glyph)
{
    return [glyph](int lado, const QColor& cor) { return Desenhar(lado, glyph, cor); };
}

// The list of sheets: a panel with a tree of lines, the first a branch and the rest its leaves.
QPixmap DesenharRelacao(int lado, const QColor& cor)
{
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // One unit is a twenty-fourth of the side, so the coordinates below lie on a 24-point grid; at
    // 48 pixels each unit is two.
    const qreal u = lado / 24.0;
    p.setPen(QPen(cor.darker(150), u));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5 * u, 2.5 * u, 21 * u, 19 * u), 2 * u, 2 * u);
    p.setPen(QPen(cor, 1.5 * u, Qt::SolidLine, Qt::FlatCap));
    // The branch, its stem and the leaves hanging from it.
    p.drawLine(QPointF(5 * u, 6.5 * u), QPointF(19 * u, 6.5 * u));
    p.drawLine(QPointF(7 * u, 7.5 * u), QPointF(7 * u, 17.5 * u));
    // Three short stubs leave the stem from x 7 to 10; at the same heights, longer bars from 12 to
    // 19 follow in a darker, round-capped pen.
    for (const qreal y : {11.0, 14.5, 17.5})
        p.drawLine(QPointF(7 * u, y * u), QPointF(10 * u, y * u));
    p.setPen(QPen(cor.darker(120), 2 * u, Qt::SolidLine, Qt::RoundCap));
    for (const qreal y : {11.0, 14.5, 17.5})
        p.drawLine(QPointF(12 * u, y * u), QPointF(19 * u, y * u));
    return imagem;
}

} // namespace

QIcon TIcones::Botao(const QString& tema, const QString& glyph, const QColor& cor)
{
    return QIcon(new MotorIcone(tema, Letras(glyph), cor, {24}));
}

QIcon TIcones::RelacaoFichas(const QColor& cor)
{
    return QIcon(new MotorIcone(QString(), DesenharRelacao, cor, {24}));
}

void TIcones::EscolherTema()
{
    const QString nome = QIcon::themeName();
    // A named theme other than hicolor is kept; only an empty or hicolor name looks for Adwaita
    // among the generic data folders.
    if (!nome.isEmpty() && nome != QLatin1String("hicolor"))
        return;
    const QString indice =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("icons/Adwaita/index.theme"));
    if (indice.isEmpty())
        return;
    // Takes the icons folder two levels above the index: "/usr/share/icons/Adwaita/index.theme"
    // gives "/usr/share/icons".
    const QString icones = QFileInfo(indice).dir().absolutePath().section(QLatin1Char('/'), 0, -2);
    QStringList caminhos = QIcon::themeSearchPaths();
    // Adds the folder only when it is absent, so repeated calls don't grow the search path.
    if (!caminhos.contains(icones)) {
        caminhos << icones;
        QIcon::setThemeSearchPaths(caminhos);
    }
    QIcon::setThemeName(QStringLiteral("Adwaita"));
}

QPixmap TIcones::Programa(int lado)
{
    return Desenhar(lado, QStringLiteral("K"), kCorPrograma);
}

QIcon TIcones::Aplicacao(const QString& pastaPrograma)
{
    const QPixmap arquivo(QDir(pastaPrograma).filePath(QStringLiteral("klt.ico")));
    // A missing or unreadable file gives a null pixmap, and the drawn icon is used instead.
    if (!arquivo.isNull())
        return QIcon(arquivo);
    return QIcon(new MotorIcone(QString(), Letras(QStringLiteral("K")), kCorPrograma, {16, 32, 48}));
}

QPixmap TIcones::Estado(int indice)
{
    // 2/3 complete, 4/5 simplified (3 and 5 recorded), 7/8 transmitted; the rest unused.
    struct Estilo { const char* glyph; QColor cor; };
    static const Estilo estilos[] = {
        {"", QColor(200, 200, 200)}, {"", QColor(200, 200, 200)}, {"C", QColor(0, 70, 160)},
        {"C", QColor(0, 130, 60)},   {"S", QColor(150, 90, 0)},   {"S", QColor(0, 130, 60)},
        {"", QColor(200, 200, 200)}, {"C", QColor(170, 0, 0)},    {"S", QColor(170, 0, 0)},
    };
    // Any index outside 0 to 8 uses entry 0; entries with an empty glyph draw the grey square
    // alone.
    const Estilo& e = estilos[indice >= 0 && indice < 9 ? indice : 0];
    // At 16 pixels a one-letter glyph is 9 pixels high, and the corners round by about 2.7.
    return Desenhar(16, QString::fromLatin1(e.glyph), e.cor);
}
