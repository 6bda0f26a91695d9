#pragma once
// What the program's own displays tell assistive technology: the text they show. A money box
// paints its value formatted while its edit text holds the plain number, a bevel shows its figure
// in a label inside, the seven-segment display draws its text: Qt's own interfaces would read the
// plain number or nothing. One factory gives each of them an interface that reads what is shown.

namespace TAcessibilidade {

// Installs the factory, once; the widgets it serves call it when they are built.
void Instalar();

} // namespace TAcessibilidade
