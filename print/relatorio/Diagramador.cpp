/*
 * Measures report blocks in millimetres with the fonts of the target device, splits the sections
 * into pages, then paints each page with its header, frames, blocks and footer. Paginar records
 * pointers to the document's blocks, so the document must outlive the pages it returns. Metrics
 * for each style are built once in the constructor, indexed by the style's enum value, and reused
 * by every measurement and paint.
 */
#include "print/relatorio/Diagramador.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QString>

#include "print/relatorio/Fontes.h"

namespace {

QString Texto(const std::string& texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

const QRegularExpression& Brancos()
{
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    return brancos;
}

}  // namespace

Diagramador::Diagramador(QPaintDevice& dispositivo, double largura, double altura)
    : dispositivo_(dispositivo), largura_(largura), altura_(altura), pxPorMm_(dispositivo.logicalDpiX() / 25.4)
{
    // The loop visits the styles in enum order, so metricas_[k] matches fontes_[k] and the style's
    // integer value k.
    for (EstiloTexto estilo : {EstiloTexto::Rotulo, EstiloTexto::Titulo, EstiloTexto::Valor, EstiloTexto::ValorLista}) {
        fontes_[static_cast<int>(estilo)] = Fontes::Fonte(estilo);
        metricas_.emplace_back(fontes_[static_cast<int>(estilo)], &dispositivo_);
    }
}

double Diagramador::Largura(const Celula& celula) const
{
    // A width of 0 stretches to the right margin: a cell at x 20 on a 190 mm area gets 170 mm.
    return celula.largura > 0 ? celula.largura : largura_ - celula.x;
}

int Diagramador::Bandeiras(const Celula& celula) const
{
    // Text is always top-aligned; the horizontal alignment and the wrapping mode come from the
    // cell.
    int bandeiras = Qt::AlignTop;
    switch (celula.alinhamento) {
    case Alinhamento::Esquerda: bandeiras |= Qt::AlignLeft; break;
    case Alinhamento::Direita: bandeiras |= Qt::AlignRight; break;
    case Alinhamento::Centro: bandeiras |= Qt::AlignHCenter; break;
    }
    switch (celula.quebra) {
    case Quebra::Nenhuma: bandeiras |= Qt::TextSingleLine; break;
    case Quebra::Palavra: bandeiras |= Qt::TextWordWrap; break;
    case Quebra::Caractere: bandeiras |= Qt::TextWrapAnywhere; break;
    }
    return bandeiras;
}

QFont Diagramador::Fonte(const Celula& celula) const
{
    const QFont& fonte = fontes_[static_cast<int>(celula.estilo)];
    // Cells that wrap anywhere can always break, and following cells are sized to their own text,
    // so neither kind is shrunk. Empty text needs no check.
    if (celula.quebra == Quebra::Caractere || celula.x == Celula::Seguir || celula.texto.empty()) return fonte;
    QString texto = Texto(celula.texto);
    // With word wrap, each word must fit on its own. Without wrap, line breaks become spaces and
    // the whole text must fit on one line.
    const QStringList partes = celula.quebra == Quebra::Palavra
                                   ? texto.split(Brancos(), Qt::SkipEmptyParts)
                                   : QStringList{texto.replace(QLatin1Char('\n'), QLatin1Char(' '))};
    const double largura = Px(Largura(celula));
    auto cabe = [&](const QFontMetricsF& metrica) {
        for (const QString& parte : partes)
            if (metrica.horizontalAdvance(parte) > largura) return false;
        return true;
    };
    if (cabe(metricas_[static_cast<int>(celula.estilo)])) return fonte;
    QFont menor = fonte;
    // Steps down 0.25 pt at a time and stops when the text fits or the size reaches 3 pt. For
    // example, an 8 pt word about 10% too wide fits at roughly 7.25 pt.
    while (menor.pointSizeF() > 3) {
        menor.setPointSizeF(menor.pointSizeF() - 0.25);
        if (cabe(QFontMetricsF(menor, &dispositivo_))) break;
    }
    return menor;
}

double Diagramador::AlturaCelula(const Celula& celula) const
{
    const QFontMetricsF& metrica = metricas_[static_cast<int>(celula.estilo)];
    // Single-line and empty cells take one line of the style's base font.
    if (celula.quebra == Quebra::Nenhuma || celula.texto.empty()) return metrica.height() / pxPorMm_;
    // Wrapped text is measured in the possibly shrunk font against an effectively unbounded
    // height. It never counts as shorter than one base line.
    const QRectF area = QFontMetricsF(Fonte(celula), &dispositivo_).boundingRect(QRectF(0, 0, Px(Largura(celula)), 1e7), Bandeiras(celula),
                                             Texto(celula.texto));
    return std::max(area.height(), metrica.height()) / pxPorMm_;
}

double Diagramador::Altura(const Bloco& bloco) const
{
    // A block is as tall as its tallest cell plus Respiro above and below: cells of 3.5 and 7 mm
    // give 7.8 mm.
    if (bloco.Traco()) return AlturaTraco;
    double altura = 0;
    for (const Celula& celula : bloco.celulas) altura = std::max(altura, AlturaCelula(celula));
    return altura + 2 * Respiro;
}

double Diagramador::AlturaUnidade(const Unidade& unidade) const
{
    double altura = 0;
    for (const Bloco& bloco : unidade.blocos) altura += Altura(bloco);
    return altura;
}

double Diagramador::AlturaCabecalho(const DocumentoRelatorio& documento) const
{
    double altura = 0;
    for (const Unidade& unidade : documento.cabecalho.unidades) altura += AlturaUnidade(unidade);
    return altura;
}

std::vector<PaginaRelatorio> Diagramador::Paginar(const DocumentoRelatorio& documento) const
{
    // Blocks start below the header, which repeats on every page, plus Espaco, and must end above
    // the footer band. For example, an 18 mm header on a 280 mm area leaves y from 20 to 274.
    const double topo = AlturaCabecalho(documento) + Espaco;
    const double fundo = altura_ - Rodape;
    // Starts with one page, so even a document with no sections yields a page to paint.
    std::vector<PaginaRelatorio> paginas(1);
    double y = topo;
    auto novaPagina = [&] {
        paginas.emplace_back();
        y = topo;
    };
    auto colocar = [&](const Bloco& bloco, double altura) {
        paginas.back().blocos.push_back({&bloco, y, altura});
        y += altura;
    };

    for (const Secao& secao : documento.secoes) {
        if (secao.unidades.empty()) continue;
        std::vector<std::vector<double>> alturas;
        std::vector<double> totais;
        double total = 0;
        for (const Unidade& unidade : secao.unidades) {
            std::vector<double> blocos;
            double soma = 0;
            // Block heights are measured once here and reused when the blocks are placed.
            for (const Bloco& bloco : unidade.blocos) soma += blocos.emplace_back(Altura(bloco));
            alturas.push_back(std::move(blocos));
            totais.push_back(soma);
            total += soma;
        }
        // y > topo means something is already on this page. A fresh page is never skipped or
        // preceded by Espaco.
        if (secao.novaPagina && y > topo) novaPagina();
        if (y > topo) y += Espaco;
        // A kept section moves only when it would fit whole on a fresh page. One taller than a
        // page stays put and flows unit by unit.
        if (secao.manter && y + total > fundo && y > topo && total <= fundo - topo) novaPagina();

        for (size_t u = 0; u < secao.unidades.size(); ++u) {
            const Unidade& unidade = secao.unidades[u];
            // A unit that overflows starts a new page, unless the current page is still empty.
            if (y + totais[u] > fundo && y > topo) novaPagina();
            if (totais[u] <= fundo - topo) {
                // Frames are recorded only for units placed whole.
                if (unidade.moldura) paginas.back().molduras.push_back({y, totais[u]});
                for (size_t b = 0; b < unidade.blocos.size(); ++b) colocar(unidade.blocos[b], alturas[u][b]);
                continue;
            }
            // Taller than a page: its blocks flow.
            for (size_t b = 0; b < unidade.blocos.size(); ++b) {
                // Blocks of a unit taller than a page break one by one, each moving to a new page
                // when it overflows.
                if (y + alturas[u][b] > fundo && y > topo) novaPagina();
                colocar(unidade.blocos[b], alturas[u][b]);
            }
        }
    }
    return paginas;
}

void Diagramador::PintarBloco(QPainter& pintor, const Bloco& bloco, double y, double altura) const
{
    if (bloco.Traco()) {
        const double meio = y + altura / 2;
        // A rule is drawn across the full width at the middle of its height.
        pintor.drawLine(QPointF(0, Px(meio)), QPointF(Px(largura_), Px(meio)));
        return;
    }
    double fim = 0;
    for (const Celula& celula : bloco.celulas) {
        const QFontMetricsF& metrica = metricas_[static_cast<int>(celula.estilo)];
        const QString texto = Texto(celula.texto);
        // A following cell starts 1 mm after the previous text's end and is as wide as its own
        // text plus 1 mm. fim uses base-font metrics, and an empty cell still moves fim to its own
        // x before being skipped.
        const double x = celula.x == Celula::Seguir ? fim + 1 : celula.x;
        const double largura = celula.x == Celula::Seguir ? metrica.horizontalAdvance(texto) / pxPorMm_ + 1 : Largura(celula);
        fim = x + metrica.horizontalAdvance(texto) / pxPorMm_;
        if (texto.isEmpty()) continue;
        pintor.setFont(Fonte(celula));
        // Text is drawn inside the block, leaving the Respiro margin at top and bottom.
        pintor.drawText(QRectF(Px(x), Px(y + Respiro), Px(largura), Px(altura - 2 * Respiro)), Bandeiras(celula), texto);
    }
}

void Diagramador::Pintar(QPainter& pintor, const DocumentoRelatorio& documento, const PaginaRelatorio& pagina,
                         int numero, int total) const
{
    QPen caneta(Qt::black);
    // Lines and frames are drawn with a 0.2 mm pen.
    caneta.setWidthF(Px(0.2));
    pintor.setPen(caneta);

    // The header is painted from the top of every page, and each framed header unit is outlined
    // around its blocks.
    double y = 0;
    for (const Unidade& unidade : documento.cabecalho.unidades) {
        const double inicio = y;
        for (const Bloco& bloco : unidade.blocos) {
            const double altura = Altura(bloco);
            PintarBloco(pintor, bloco, y, altura);
            y += altura;
        }
        if (unidade.moldura) pintor.drawRect(QRectF(0, Px(inicio), Px(largura_), Px(y - inicio)));
    }
    for (const MolduraPosicionada& moldura : pagina.molduras)
        pintor.drawRect(QRectF(0, Px(moldura.y), Px(largura_), Px(moldura.altura)));
    for (const BlocoPosicionado& posicionado : pagina.blocos)
        PintarBloco(pintor, *posicionado.bloco, posicionado.y, posicionado.altura);

    if (!documento.numerarPaginas) return;
    Celula rodape;
    rodape.texto = "Página " + std::to_string(numero) + " de " + std::to_string(total);
    rodape.alinhamento = Alinhamento::Centro;
    // The centred footer fills the bottom Rodape band, starting 1 mm below the band's top.
    PintarBloco(pintor, Bloco{{rodape}}, altura_ - Rodape + 1, Rodape - 1);
}
