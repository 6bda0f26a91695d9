/*
 * Draws a seven-segment display entirely in paintEvent, from valor_ and the widget's size.
 * SetValue normalises the text and reports it to OnChange. With an animation set, it also restarts
 * passo_ at 0 and a timer that repaints eight times, one step each. paintEvent splits the new
 * value and anterior_, the last value shown in full, into digits and points with DividirValor.
 * Digits that differ light only the segments whose step in ordemAnimacao_ has come, the rest are
 * drawn whole, and anterior_ takes the new value once passo_ reaches 8.
 */
#include "widgets/TLCD.h"

#include "widgets/TAcessibilidade.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>

namespace {

bool EhPonto(char c) { return c == '.' || c == ','; }

// Rounds to the nearest integer, halves to even.
int Arredondar(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

TLCD::TLCD(QWidget* parent) : QWidget(parent)
{
    TAcessibilidade::Instalar();
    // paintEvent fills the whole rectangle with color_, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    relogio_ = new QTimer(this);
    connect(relogio_, &QTimer::timeout, this, [this] {
        // passo_ climbs from 1 to 8; the timer stops on the eighth step, which paints the digits
        // whole.
        if (++passo_ >= 8)
            relogio_->stop();
        update();
    });
    resize(92, 34);
}

std::string TLCD::NormalizarValor(const std::string& valor, int n)
{
    std::string r;
    for (char c : valor) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        const bool valido = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-' || c == ' ' || c == ':' ||
                            c == '/' || EhPonto(c);
        // One character outside the set empties the whole value: "12#4" gives "".
        if (!valido)
            return "";
        r += c;
    }
    // A trailing "," goes but a trailing "." stays, and DividirValor later gives that "." a blank
    // digit.
    if (!r.empty() && r.back() == ',')
        r.pop_back();
    // Leading characters go until the length is at most n plus the points: with n 4, "12345.6" (7
    // characters, 1 point) loses "1" and "2" and becomes "345.6". A ":" counts as a digit
    // position.
    for (;;) {
        int pontos = 0;
        for (char c : r)
            pontos += EhPonto(c);
        if (static_cast<int>(r.size()) <= n + pontos)
            break;
        r.erase(0, 1);
    }
    return r;
}

std::vector<int> TLCD::Segmentos(char c)
{
    switch (c) {
    case '0': return {1, 2, 3, 5, 6, 7};
    case '1': case 'I': return {3, 6};
    case '2': return {1, 3, 4, 5, 7};
    case '3': return {1, 3, 4, 6, 7};
    case '4': return {2, 3, 4, 6};
    case '5': case 'S': return {1, 2, 4, 6, 7};
    case '6': case 'G': return {1, 2, 4, 5, 6, 7};
    case '7': return {1, 3, 6};
    case '8': return {1, 2, 3, 4, 5, 6, 7};
    case '9': return {1, 2, 3, 4, 6, 7};
    case '-': return {4};
    case '/': return {3, 4, 5};
    case 'A': return {1, 2, 3, 4, 5, 6};
    case 'B': return {2, 4, 5, 6, 7};
    case 'C': return {1, 2, 5, 7};
    case 'D': return {3, 4, 5, 6, 7};
    case 'E': return {1, 2, 4, 5, 7};
    case 'F': return {1, 2, 4, 5};
    case 'H': return {2, 4, 5, 6};
    case 'J': return {3, 6, 7};
    case 'K': case 'X': return {2, 3, 4, 5, 6};
    case 'L': return {2, 5, 7};
    case 'M': case 'N': return {4, 5, 6};
    case 'O': return {4, 5, 6, 7};
    case 'P': return {1, 2, 3, 4, 5};
    case 'Q': return {1, 2, 3, 4, 6};
    case 'R': return {4, 5};
    case 'T': return {2, 4, 5};
    case 'U': case 'V': case 'W': return {2, 3, 5, 6, 7};
    case 'Y': return {2, 3, 4, 6};
    case 'Z': return {1, 3, 4, 5, 7};
    default: return {};
    }
}

std::array<int, 8> TLCD::OrdemSegmentos(TAnimation animacao)
{
    switch (animacao) {
    // Each array lists the segment lit at each step; 8 is no segment, so that step lights nothing
    // new.
    case anSpiral: return {8, 4, 2, 1, 3, 6, 7, 5};
    case anUp: return {7, 6, 5, 8, 4, 3, 2, 1};
    case anLeft: return {6, 3, 7, 8, 4, 1, 5, 2};
    case anRight: return {2, 5, 1, 8, 4, 7, 3, 6};
    default: return {1, 2, 3, 8, 4, 5, 6, 7}; // none and down
    }
}

void TLCD::DividirValor(const std::string& valor, int n, std::string& digitos, std::string& pontos)
{
    // pendente holds a point until the digit after it, in front of which the point is drawn: with
    // n 4, "1.5" gives digits "  15" and points "   .".
    digitos.clear();
    pontos.clear();
    char pendente = ' ';
    for (char c : valor) {
        if (EhPonto(c)) {
            if (pendente != ' ') { // a second point in a row stands in front of a blank digit
                digitos += ' ';
                pontos += pendente;
            }
            pendente = c;
            continue;
        }
        digitos += c;
        pontos += pendente;
        pendente = ' ';
    }
    // A trailing point gets a blank digit after it: "5." gives digits "5 " and points " .".
    if (pendente != ' ') {
        digitos += ' ';
        pontos += pendente;
    }
    // Only shorter values are padded; a longer one stays as it is, and paintEvent draws its first
    // n digits.
    if (static_cast<int>(digitos.size()) < n) {
        digitos.insert(0, static_cast<size_t>(n) - digitos.size(), ' ');
        pontos.insert(0, static_cast<size_t>(n) - pontos.size(), ' ');
    }
}

void TLCD::SetValue(const std::string& valor)
{
    // The value is normalised for the digit count of this moment; a later SetDigitNum leaves
    // valor_ as it is.
    const std::string novo = NormalizarValor(valor, digitNum_);
    // Values that normalise alike, such as "ab" and "AB", change nothing and raise no OnChange.
    if (novo == valor_)
        return;
    const std::string anterior = valor_;
    valor_ = novo;
    if (OnChange)
        OnChange(anterior, valor_);
    if (animation_ != anNone) {
        TAnimation a = animation_;
        if (a == anRandom)
            a = static_cast<TAnimation>(1 + QRandomGenerator::global()->bounded(5));
        ordemAnimacao_ = OrdemSegmentos(a);
        passo_ = 0;
        // There are eight steps, each a seventh of the delay: a delay of 700 ms ticks every 100 ms
        // and ends after 800 ms.
        relogio_->start(std::max(animationDelay_ / 7, 0));
    }
    update();
}

// The generated setters repaint only when the value really changes.
#define KIRU_LCD_SETTER(Nome, campo, Tipo) \
    void TLCD::Set##Nome(Tipo v)           \
    {                                      \
        if (campo == v)                    \
            return;                        \
        campo = v;                         \
        update();                          \
    }
KIRU_LCD_SETTER(DigitNum, digitNum_, int)
KIRU_LCD_SETTER(DigitSpacing, digitSpacing_, int)
KIRU_LCD_SETTER(SegmentSize, segmentSize_, int)
KIRU_LCD_SETTER(GapX, gapX_, int)
KIRU_LCD_SETTER(GapY, gapY_, int)
KIRU_LCD_SETTER(OnColor, onColor_, const QColor&)
KIRU_LCD_SETTER(OffColor, offColor_, const QColor&)
KIRU_LCD_SETTER(Color, color_, const QColor&)
#undef KIRU_LCD_SETTER

int TLCD::LarguraDigito() const
{
    const int n = std::max(digitNum_, 1);
    // The width, less one spacing before each digit, one after the last and one pixel, is shared
    // by the digits: 92 pixels with 4 digits and spacing 5 gives (92 - 5 - 1 - 20) / 4 = 16.
    return (width() - digitSpacing_ - 1 - n * digitSpacing_) / n;
}

QPolygon TLCD::Segmento(int i, int s) const
{
    // S is the spacing, D the digit width, B the bottom row, M the middle row, T the thickness, L
    // the length of a horizontal segment and V the length of a vertical one.
    const int S = digitSpacing_;
    const int D = LarguraDigito();
    const int B = height() - 1;
    const int M = B / 2;
    const int T = segmentSize_;
    const int L = D - 2 * gapX_;
    const int V = M - 2 * gapY_;
    // This is the left edge of digit i: at default sizes, digit 1 starts at 1 x (5 + 16) + 5 = 26.
    const int x0 = i * (S + D) + S;
    int x = 0, y = 0, t = T;
    switch (s) {
    case 1: case 7: {
        x = x0 + gapX_;
        y = s == 1 ? 0 : B;
        // The bottom segment takes a negative thickness, so its shape grows upward from B.
        t = s == 1 ? T : -T;
        // The ends slope by a quarter of the thickness; at T 2, 0.5 rounds to 0, so the ends are
        // square.
        const int q = Arredondar(t / 4.0);
        return QPolygon({QPoint(x, y + q), QPoint(x + T / 2, y), QPoint(x + L - T / 2, y), QPoint(x + L, y + q),
                         QPoint(x + L - T, y + t), QPoint(x + T, y + t)});
    }
    case 4: {
        x = x0 + gapX_;
        y = M - T / 2;
        const int h = Arredondar(t / 2.0);
        return QPolygon({QPoint(x, y + h), QPoint(x + T, y), QPoint(x + L - T, y), QPoint(x + L, y + h),
                         QPoint(x + L - T, y + t), QPoint(x + T, y + t)});
    }
    default: {
        // Right segments start at the digit's right edge and grow leftward through their negative
        // thickness; the upper pair start gapY_ from the top, and the lower pair gapY_ below the
        // middle.
        const bool direita = s == 3 || s == 6;
        x = direita ? x0 + D : x0;
        y = (s == 2 || s == 3) ? gapY_ : M + gapY_;
        t = direita ? -T : T;
        const int q = Arredondar(t / 4.0);
        return QPolygon({QPoint(x + q, y), QPoint(x, y + T / 2), QPoint(x, y + V - T / 2), QPoint(x + q, y + V),
                         QPoint(x + t, y + V - T), QPoint(x + t, y + T)});
    }
    }
}

QRect TLCD::Ponto(int i) const
{
    const int S = digitSpacing_;
    const int x0 = i * (S + LarguraDigito()) + S;
    const int lado = S / 2;
    // A square half the spacing wide, centred in the gap before digit i and resting on the bottom
    // row: with S 5 it is 2 pixels wide and starts 3 pixels left of the digit.
    const int esquerda = x0 - (S / 2 + S) / 2;
    const int fundo = height() - 1;
    return QRect(esquerda, fundo - lado + 1, lado, lado);
}

void TLCD::DesenharDigito(QPainter& p, int i, char digito, char ponto, int passos, const std::array<int, 8>& ordem)
{
    const QRect q = Ponto(i);
    // The square is always drawn, in the off colour when the digit has no point.
    p.fillRect(q, EhPonto(ponto) ? onColor_ : offColor_);
    // A comma adds a tail: a line one row under the square, shifted a pixel left.
    if (ponto == ',') {
        p.setPen(onColor_);
        p.drawLine(q.left() - 1, q.bottom() + 1, q.right() - 1, q.bottom() + 1);
    }
    const std::vector<int> acesos = Segmentos(digito);
    for (int s = 1; s <= 7; ++s) {
        bool aceso = std::find(acesos.begin(), acesos.end(), s) != acesos.end();
        // passos is below 8 only for a changed digit: with the spiral order {8, 4, 2, 1, ...},
        // step 1 lights nothing and step 2 lights segment 4.
        if (aceso && passos < 8) {
            // Lit only once its step of the animation was reached.
            int posicao = 0;
            while (posicao < 8 && ordem[static_cast<size_t>(posicao)] != s)
                ++posicao;
            aceso = posicao < passos;
        }
        // Unlit segments are drawn in the off colour, not skipped.
        const QColor& cor = aceso ? onColor_ : offColor_;
        p.setPen(cor);
        p.setBrush(cor);
        p.drawPolygon(Segmento(i, s));
    }
}

void TLCD::paintEvent(QPaintEvent*)
{
    // Guards against a paint started from inside this one.
    if (pintando_)
        return;
    pintando_ = true;
    QElapsedTimer duracao;
    duracao.start();
    QPainter p(this);
    p.fillRect(rect(), color_);
    std::string digitos, pontos, digitosAntes, pontosAntes;
    DividirValor(valor_, digitNum_, digitos, pontos);
    DividirValor(anterior_, digitNum_, digitosAntes, pontosAntes);
    for (int i = 0; i < digitNum_ && i < static_cast<int>(digitos.size()); ++i) {
        const size_t k = static_cast<size_t>(i);
        // The index check guards against an old value that split into fewer characters than the
        // new one.
        const bool mudou = k >= digitosAntes.size() || digitos[k] != digitosAntes[k] || pontos[k] != pontosAntes[k];
        DesenharDigito(p, i, digitos[k], pontos[k], mudou ? passo_ : 8, ordemAnimacao_);
    }
    // Until the animation ends, every repaint compares with the value shown before it began.
    if (passo_ >= 8)
        anterior_ = valor_;
    // The time is in milliseconds, for PaintDuration.
    duracaoPintura_ = static_cast<int>(duracao.elapsed());
    pintando_ = false;
}
