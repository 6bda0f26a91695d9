#pragma once
// A one-line label that never widens its window: narrower than its text, it shows the text cut
// with "…" and the whole text in its tooltip. text() keeps the whole text.

#include <QLabel>

class TRotuloCortado : public QLabel {
    Q_OBJECT

public:
    explicit TRotuloCortado(QWidget* parent = nullptr);

    void SetTexto(const QString& texto);
    // Whether the text is shown cut.
    bool Cortado() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void AtualizarDica();
};
