#pragma once
// Lists that answer the keyboard as desktop lists do: an arrow or page key selects the row it
// lands on, also when there is no row further that way; with nothing chosen yet, the first arrow
// chooses the row the view is on; where several rows may be chosen, Shift extends the selection
// and Ctrl adds the row reached to it. Tab leaves the list.

#include <functional>

class QAbstractItemView;

class TSelecaoTeclado {
public:
    static void Instalar(QAbstractItemView* vista);
    // Runs `acao` with the row each time a row becomes chosen, by a click, the keyboard or code.
    static void AoEscolher(QAbstractItemView* vista, std::function<void(int linha)> acao);
};
