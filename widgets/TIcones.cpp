#include "widgets/TIcones.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFont>
#include <QPainter>

namespace {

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
    fonte.setPixelSize(glyph.size() > 1 ? lado * 4 / 10 : lado * 6 / 10);
    p.setFont(fonte);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, glyph);
    return imagem;
}

} // namespace

QIcon TIcones::Botao(const QString& tema, const QString& glyph, const QColor& cor)
{
    if (!tema.isEmpty() && QIcon::hasThemeIcon(tema))
        return QIcon::fromTheme(tema);
    QIcon icone(Desenhar(24, glyph, cor));
    icone.addPixmap(Desenhar(24, glyph, QColor(160, 160, 160)), QIcon::Disabled);
    return icone;
}

void TIcones::EscolherTema()
{
    const QString nome = QIcon::themeName();
    if (!nome.isEmpty() && nome != QLatin1String("hicolor"))
        return;
    const QString indice =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("icons/Adwaita/index.theme"));
    if (indice.isEmpty())
        return;
    const QString icones = QFileInfo(indice).dir().absolutePath().section(QLatin1Char('/'), 0, -2);
    QStringList caminhos = QIcon::themeSearchPaths();
    if (!caminhos.contains(icones)) {
        caminhos << icones;
        QIcon::setThemeSearchPaths(caminhos);
    }
    QIcon::setThemeName(QStringLiteral("Adwaita"));
}

QPixmap TIcones::Programa(int lado)
{
    return Desenhar(lado, QStringLiteral("K"), QColor(0, 90, 60));
}

QIcon TIcones::Aplicacao(const QString& pastaPrograma)
{
    const QPixmap arquivo(QDir(pastaPrograma).filePath(QStringLiteral("klt.ico")));
    if (!arquivo.isNull())
        return QIcon(arquivo);
    QIcon icone;
    for (int lado : {16, 32, 48})
        icone.addPixmap(Programa(lado));
    return icone;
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
    const Estilo& e = estilos[indice >= 0 && indice < 9 ? indice : 0];
    return Desenhar(16, QString::fromLatin1(e.glyph), e.cor);
}
