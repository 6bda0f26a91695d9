#pragma once
// One button of the record navigator: a flat-able tool button with its drawn glyph. It never
// takes the focus itself: the navigator holds it and the focused button draws its mark.

#include <QToolButton>

class TKIRUNavigator;

class TNavButton : public QToolButton {
    Q_OBJECT

public:
    TNavButton(TKIRUNavigator& navegador, int indice);
    int Indice() const { return indice_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    static QIcon Glifo(int indice);

    TKIRUNavigator& navegador_;
    int indice_;
};
