#pragma once
// The one rule of where the focus is shown, for every window of the program:
// - what has the focus draws a dotted line around its caption or current item, whether the
//   keyboard or the mouse put it there (a button, a check, a list's current row);
// - a list, table or tree, or a text box of several lines, with the focus draws its frame in the
//   selection colour;
// - a chosen row is drawn in the selection colour while its list has the focus and in the
//   inactive selection colour (grey, distinct from the background) when the focus is elsewhere,
//   so the row a button will act on stays in sight.
// Lists that never take the focus (the open list of a drop-down) keep the selection colour.

#include <QPalette>

class QWidget;

class TMarcaFoco {
public:
    // Makes the rule the application's: a style over the current one and the inactive
    // selection colour in the application palette. Call once the QApplication exists.
    static void Instalar();
    // The colour group a list's chosen rows are painted in, for views that paint their own cells.
    static QPalette::ColorGroup GrupoSelecao(const QWidget& vista);
};
