#pragma once
// Seven-segment display: digits, letters, "-", ":", "/" and blanks, with "." and ","
// drawn as points between the digits. Segments: 1 top, 2 upper left, 3 upper right,
// 4 middle, 5 lower left, 6 lower right, 7 bottom.

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QTimer;

class TLCD : public QWidget {
    Q_OBJECT

public:
    enum TAnimation { anNone, anSpiral, anUp, anDown, anLeft, anRight, anRandom };

    explicit TLCD(QWidget* parent = nullptr);

    const std::string& Value() const { return valor_; }
    void SetValue(const std::string& valor);
    int DigitNum() const { return digitNum_; }
    void SetDigitNum(int n);
    int DigitSpacing() const { return digitSpacing_; }
    void SetDigitSpacing(int n);
    int SegmentSize() const { return segmentSize_; }
    void SetSegmentSize(int n);
    int GapX() const { return gapX_; }
    void SetGapX(int n);
    int GapY() const { return gapY_; }
    void SetGapY(int n);
    QColor OnColor() const { return onColor_; }
    void SetOnColor(const QColor& cor);
    QColor OffColor() const { return offColor_; }
    void SetOffColor(const QColor& cor);
    QColor Color() const { return color_; }
    void SetColor(const QColor& cor);
    bool DoubleBuffer() const { return doubleBuffer_; }
    void SetDoubleBuffer(bool valor) { doubleBuffer_ = valor; }
    TAnimation Animation() const { return animation_; }
    void SetAnimation(TAnimation a) { animation_ = a; }
    int AnimationDelay() const { return animationDelay_; }
    void SetAnimationDelay(int ms) { animationDelay_ = ms; }
    bool IsPainting() const { return pintando_; }
    int PaintDuration() const { return duracaoPintura_; }

    std::function<void(const std::string& anterior, const std::string& novo)> OnChange;

    // The value as the display keeps it: upper case; a character outside the display's
    // set empties it; a final "," goes; characters in front go while it is longer than
    // n digits plus its points.
    static std::string NormalizarValor(const std::string& valor, int n);
    // The segments a character lights (empty for a blank, ":" and unknown characters).
    static std::vector<int> Segmentos(char c);
    // The order the segments are drawn in, by animation (8 draws nothing).
    static std::array<int, 8> OrdemSegmentos(TAnimation animacao);
    // Splits a value into digits and the points before each digit, both padded in front
    // with blanks to n positions.
    static void DividirValor(const std::string& valor, int n, std::string& digitos, std::string& pontos);
    // The outline of segment s (1 to 7) of digit i.
    QPolygon Segmento(int i, int s) const;
    // The square of the point in front of digit i.
    QRect Ponto(int i) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int LarguraDigito() const;
    void DesenharDigito(QPainter& p, int i, char digito, char ponto, int passos, const std::array<int, 8>& ordem);

    std::string valor_;
    std::string anterior_;
    int digitNum_ = 4;
    int digitSpacing_ = 5;
    int segmentSize_ = 2;
    int gapX_ = 2;
    int gapY_ = 2;
    QColor onColor_ = QColor(0, 255, 0);
    QColor offColor_ = Qt::black;
    QColor color_ = Qt::black;
    bool doubleBuffer_ = true;
    TAnimation animation_ = anNone;
    int animationDelay_ = 0;
    bool pintando_ = false;
    int duracaoPintura_ = 0;
    // Animation of the digits that changed: steps drawn so far (8 = all).
    int passo_ = 8;
    std::array<int, 8> ordemAnimacao_{};
    QTimer* relogio_;
};
