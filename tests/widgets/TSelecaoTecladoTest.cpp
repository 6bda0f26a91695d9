/*
 * Tests the keyboard selection helper on item views. When Tab enters a view, its first row becomes
 * current without being selected. The first arrow key then selects that row, and later ones move
 * as usual. Every case runs on a tree, a list and a row-selecting grid.
 */
#include <gtest/gtest.h>

#include "JanelaTeste.h"
#include "widgets/TSelecaoTeclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>
#include <set>
#include <vector>

namespace {

// A key to press, with no modifier unless one is given.
struct Tecla {
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores = Qt::NoModifier;
};

std::set<int> LinhasEscolhidas(QAbstractItemView* vista)
{
    std::set<int> linhas;
    // Rows go into a set, so a grid row whose cells are all selected counts once.
    for (const QModelIndex& i : vista->selectionModel()->selectedIndexes()) linhas.insert(i.row());
    return linhas;
}

// Three rows of each kind of list the program shows.
QAbstractItemView* Arvore()
{
    auto* v = new QTreeWidget;
    for (const char* t : {"ANA", "BRUNO", "CARLOS"}) new QTreeWidgetItem(v, {t});
    return v;
}
QAbstractItemView* Lista()
{
    auto* v = new QListWidget;
    v->addItems({"ANA", "BRUNO", "CARLOS"});
    return v;
}
QAbstractItemView* Grade()
{
    auto* v = new QTableWidget(3, 2);
    // Whole rows are selected and no editor opens, so the grid's selection matches the tree and
    // list by row.
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < 3; ++r) v->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
    return v;
}

} // namespace

// Entered by Tab, a list makes its first row current without choosing it: the first arrow
// chooses that row instead of moving past it; the next ones move as usual.
TEST(TSelecaoTeclado, PrimeiraSetaEscolheALinhaAtual)
{
    const struct {
        const char* nome;
        std::function<QAbstractItemView*()> criar;
    } vistas[] = {{"árvore", Arvore}, {"lista", Lista}, {"grade", Grade}};
    const Tecla baixo{Qt::Key_Down}, cima{Qt::Key_Up};
    const struct {
        const char* nome;
        std::vector<Tecla> teclas;
        bool varias;
        std::set<int> escolhidas;
    } casos[] = {
        {"Down", {baixo}, false, {0}},
        {"Down Down", {baixo, baixo}, false, {1}},
        {"Up", {cima}, false, {0}},
        {"Down Up", {baixo, cima}, false, {0}},
        {"Down Down Down Down", {baixo, baixo, baixo, baixo}, false, {2}},
        {"Down Shift+Down", {baixo, {Qt::Key_Down, Qt::ShiftModifier}}, true, {0, 1}},
    };
    // Each view kind runs every case. "Up" also selects row 0, because the first arrow only
    // selects the current row. Four Downs stop at the last row, 2.
    for (const auto& v : vistas)
        for (const auto& caso : casos) {
            SCOPED_TRACE(std::string(v.nome) + ": " + caso.nome);
            // A fresh window and view for each pair, so no selection carries over.
            JanelaTeste j;
            QLineEdit* antes = j.Adicionar(new QLineEdit);
            QAbstractItemView* vista = j.Adicionar(v.criar());
            vista->setSelectionMode(caso.varias ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
            TSelecaoTeclado::Instalar(vista);
            j.Mostrar();
            antes->setFocus(Qt::OtherFocusReason);
            // A real Tab key, so the view gains focus the way a user gives it.
            QTest::keyClick(antes, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), vista);
            // Entering selects nothing yet.
            ASSERT_TRUE(LinhasEscolhidas(vista).empty());
            for (const Tecla& t : caso.teclas) QTest::keyClick(vista, t.tecla, t.modificadores);
            EXPECT_EQ(LinhasEscolhidas(vista), caso.escolhidas);
        }
}
