#pragma once
// The drop-down window of a grid box: a pop-up holding the grid of its items. The grid
// never takes the keyboard focus; the arrow and page keys typed while it is open move its
// selection, other keys go to the box, Enter picks, Esc closes unchanged, and a left click
// picks a cell on its release. Tab and Shift+Tab pick as Enter does, then go on to the box,
// which passes the focus on as from a closed list, unless the pick moved the focus away.

#include <QFrame>

#include <functional>

class QKeyEvent;
class QTableWidget;

class TDropDownGrid : public QFrame {
    Q_OBJECT

public:
    explicit TDropDownGrid(QWidget* dono);

    QTableWidget* Grade() const { return grade_; }

    // Whether a click on the cell may pick it (the box checks the item count and asks
    // OnClickItem); returns the item index picked or -1.
    std::function<int(int linha, int coluna)> PodeEscolher;
    // Called when the window closes: the item picked, or -1 when closed unchanged.
    std::function<void(int indice)> AoFechar;
    // The item under the grid's current cell, or -1.
    std::function<int()> IndiceAtual;
    // Any other key typed while open goes to the box; true when it took it.
    std::function<bool(QKeyEvent* e)> AoDigitar;

    // Opens under the box (its rectangle in screen coordinates), or above it when the screen
    // has no room below; never past the screen's edges.
    void Abrir(const QRect& caixa);
    void Fechar(int indice);

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QPoint Posicao(const QRect& caixa) const;

    QTableWidget* grade_;
    int escolhido_ = -1;
    int aceito_ = -1;
    bool fechando_ = false;
};
