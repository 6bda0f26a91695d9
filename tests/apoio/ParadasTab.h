#pragma once
// Walks Tab around a shown window, from the control with the focus until the focus comes back
// to it, and checks every stop the user lands on: it is visible and enabled, it is a control a
// user can act on (an edit, a button, a check, a combo, a list with a current item...; not a
// bare container, scroll area or caption), and it is drawn clearly otherwise with the focus
// than without (a grab of the stop with the focus and one after the focus left it differ in
// enough strongly changed pixels). Returns one line per fault, each naming the stop.
//
// A control that keeps Tab for itself (a value grid) is left for the next stop in the focus
// chain, as the keyboard's own way out would do; a dialog a field opens on entering is closed.
// A walk that comes round to a stop it has seen ends there (a record sheet's last field goes on
// to the next record's first).

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "tests/apoio/ConferirLayout.h"

namespace ParadasTab {

// Pixels whose colour moved by at least this much (sum over red, green and blue) count as marked.
constexpr int kDiferencaForte = 60;
// A focus mark changes at least this many pixels (fewer on a small button: a dotted line
// around its picture): a faint dot in a corner is no mark.
inline int PixelsMinimos(const QWidget& w)
{
    return std::min(40, (w.width() + w.height()) / 2);
}

inline std::string Nome(const QWidget* w)
{
    std::string nome = ConferirLayout::Nome(w);
    if (const auto* botao = qobject_cast<const QAbstractButton*>(w); botao && !botao->text().isEmpty())
        nome += " \"" + ConferirLayout::Visivel(botao->text()).toStdString() + "\"";
    return nome;
}

inline int PixelsMarcados(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int marcados = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) >=
                kDiferencaForte)
                ++marcados;
        }
    return marcados;
}

// Shown, and not cut away whole by a parent (a scroll area's view, a panel too small).
inline bool Visivel(const QWidget& w)
{
    if (!w.isVisible())
        return false;
    QRect area = w.rect();
    for (const QWidget* p = &w; !p->isWindow() && !area.isEmpty(); p = p->parentWidget())
        area = area.translated(p->pos()) & p->parentWidget()->rect();
    return !area.isEmpty();
}

// Empty when `w` is a control a user can act on; otherwise what it is instead.
inline std::string FaltaDeControle(const QWidget* w, const QWidget* janela)
{
    if (w == janela)
        return {};  // a window that takes the keys itself (the calculator)
    // Qt's file dialog keeps its places list with no current item until one is chosen, since
    // choosing one opens it; the list's frame still shows the focus.
    if (const auto* vista = qobject_cast<const QAbstractItemView*>(w))
        return vista->currentIndex().isValid() || !vista->model() ||
                       vista->model()->rowCount(vista->rootIndex()) == 0 || w->inherits("QSidebar")
                   ? std::string()
                   : "the focus is on a list with no current item";
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return {};
    // The program's own controls that take the keys themselves: the pending list, the record
    // navigator and a sheet with no field, which scrolls.
    if (w->inherits("TPanelLink") || w->inherits("TKIRUNavigator") || w->inherits("TFrameGenerico"))
        return {};
    return "the focus is on nothing a user can act on";
}

// Moves the focus on from a control that keeps Tab, as Tab does from one that does not: its
// parent's focusNextPrevChild (a scroll area on the way brings the new stop into view).
inline void Sair(QWidget* atual)
{
    struct Acesso : QWidget {
        using QWidget::focusNextPrevChild;
    };
    bool (QWidget::*seguinte)(bool) = &Acesso::focusNextPrevChild;
    if (QWidget* pai = atual->isWindow() ? nullptr : atual->parentWidget())
        (pai->*seguinte)(true);
}

// Closes the dialogs and lists that open while the walk goes on, counting them.
class Vigia {
public:
    Vigia(QWidget* janela, int& abertas)
    {
        relogio_.setInterval(5);
        QObject::connect(&relogio_, &QTimer::timeout, [janela = QPointer<QWidget>(janela), &abertas] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != janela && !modal->isAncestorOf(janela)) {
                ++abertas;
                if (auto* dialogo = qobject_cast<QDialog*>(modal))
                    dialogo->reject();
                else
                    modal->close();
            }
        });
        relogio_.start();
    }

private:
    QTimer relogio_;
};

struct Volta {
    std::vector<std::string> faltas;
    std::vector<QPointer<QWidget>> paradas;
};

inline Volta Percorrer(QWidget* janela, int limite = 300)
{
    Volta volta;
    int abertas = 0;
    Vigia vigia(janela, abertas);
    QApplication::setActiveWindow(janela);
    // As after the user's first Tab: styles hide some focus marks until the keyboard is used.
    janela->setAttribute(Qt::WA_KeyboardFocusChange);
    janela->update();
    QApplication::processEvents();
    QWidget* inicio = QApplication::focusWidget();
    if (!inicio || inicio->window() != janela) {
        QTest::keyClick(janela, Qt::Key_Tab);
        QApplication::processEvents();
        inicio = QApplication::focusWidget();
    }
    if (!inicio || inicio->window() != janela) {
        volta.faltas.push_back("no control of the window takes the focus");
        return volta;
    }
    QPointer<QWidget> atual = inicio;
    for (int passo = 0; passo < limite; ++passo) {
        volta.paradas.push_back(atual);
        const std::string nome = Nome(atual);
        if (!Visivel(*atual))
            volta.faltas.push_back(nome + ": the focus is on a control that cannot be seen");
        if (!atual->isEnabled())
            volta.faltas.push_back(nome + ": the focus is on a disabled control");
        if (const std::string falta = FaltaDeControle(atual, janela); !falta.empty())
            volta.faltas.push_back(nome + ": " + falta);
        const QImage comFoco = atual->grab().toImage();

        const int antes = abertas;
        QTest::keyClick(atual, Qt::Key_Tab);
        QApplication::processEvents();
        if (abertas != antes) {  // the focus comes back with the window
            QApplication::setActiveWindow(janela);
            QApplication::processEvents();
        }
        if (!atual)
            break;
        QWidget* seguinte = QApplication::focusWidget();
        if (seguinte == atual) {  // it keeps Tab
            Sair(atual);
            QApplication::processEvents();
            seguinte = QApplication::focusWidget();
        }
        if (seguinte != atual && atual != janela && !(seguinte && atual->isAncestorOf(seguinte)) &&
            PixelsMarcados(comFoco, atual->grab().toImage()) < PixelsMinimos(*atual))
            volta.faltas.push_back(nome + ": shows no mark of the focus");
        if (!seguinte || seguinte->window() != janela) {
            volta.faltas.push_back("Tab from " + nome + " leaves the window");
            break;
        }
        if (std::find(volta.paradas.begin(), volta.paradas.end(), seguinte) != volta.paradas.end())
            break;
        atual = seguinte;
        if (passo + 1 == limite)
            volta.faltas.push_back("Tab never comes round to a stop it has seen");
    }
    return volta;
}

} // namespace ParadasTab
