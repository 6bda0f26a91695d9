#pragma once
// Lays a report out on pages, then paints them. The layout pass measures every block on the
// device that will be painted, so the footer "Página n de m" knows m before the first page is
// painted.

#include <array>
#include <vector>

#include <QFont>
#include <QFontMetricsF>

#include "print/relatorio/Bloco.h"

class QPainter;
class QPaintDevice;

struct BlocoPosicionado {
    const Bloco* bloco = nullptr;
    double y = 0;
    double altura = 0;
};

struct MolduraPosicionada {
    double y = 0;
    double altura = 0;
};

struct PaginaRelatorio {
    std::vector<BlocoPosicionado> blocos;
    std::vector<MolduraPosicionada> molduras;
};

class Diagramador {
public:
    // The printable area of the device, in millimetres.
    Diagramador(QPaintDevice& dispositivo, double largura, double altura);

    std::vector<PaginaRelatorio> Paginar(const DocumentoRelatorio& documento) const;
    // Paints one page: header, blocks, footer. The caller starts each page on the device.
    void Pintar(QPainter& pintor, const DocumentoRelatorio& documento, const PaginaRelatorio& pagina, int numero,
                int total) const;

    double Altura(const Bloco& bloco) const;

    static constexpr double Espaco = 2.0;        // between sections
    static constexpr double Rodape = 6.0;        // reserved for the footer
    static constexpr double Respiro = 0.4;       // above and below a line of cells
    static constexpr double AlturaTraco = 1.2;

private:
    double AlturaCelula(const Celula& celula) const;
    // The font of the cell's style, made smaller when the cell is too narrow for a word of it
    // (for its whole line when it does not wrap): no text is ever cut.
    QFont Fonte(const Celula& celula) const;
    double Largura(const Celula& celula) const;
    double AlturaUnidade(const Unidade& unidade) const;
    double AlturaCabecalho(const DocumentoRelatorio& documento) const;
    void PintarBloco(QPainter& pintor, const Bloco& bloco, double y, double altura) const;
    int Bandeiras(const Celula& celula) const;
    double Px(double mm) const { return mm * pxPorMm_; }

    QPaintDevice& dispositivo_;
    double largura_;
    double altura_;
    double pxPorMm_;
    std::array<QFont, 4> fontes_;
    std::vector<QFontMetricsF> metricas_;
};
