#pragma once
// A sunken bevel with a label inside, the sheets' read-only value box (the description
// of a chosen code, a total). The label always fills the bevel less its borders.

#include <QFrame>

class QLabel;

class TBevelLabel : public QFrame {
    Q_OBJECT

public:
    explicit TBevelLabel(QWidget* parent = nullptr);

    QLabel* BLabel() const { return rotulo_; }
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int largura);
    int BorderHeight() const { return borderHeight_; }
    void SetBorderHeight(int altura);

    // With a wrapping label the bevel is as high as its text (or the longest text it may hold,
    // kept in the property "kiruMaiorTexto") needs at a given width.
    bool hasHeightForWidth() const override;
    int heightForWidth(int largura) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PosicionarRotulo();

    QLabel* rotulo_;
    int borderWidth_ = 3;
    int borderHeight_ = 3;
    bool posicionando_ = false;
};
