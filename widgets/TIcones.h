#pragma once
// The program's pictures, drawn here: tool-bar buttons, the declaration states of the list and
// the application icon when "klt.ico" is missing beside the program file.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class TIcones {
public:
    // A 24 x 24 button face: a rounded square of the colour with a short glyph.
    static QIcon Botao(const QString& glyph, const QColor& cor);
    // "klt.ico" from the folder of the program file, or a drawn icon when it cannot be read.
    static QIcon Aplicacao(const QString& pastaPrograma);
    // State images of the declaration list (0 to 8, see TfrListaIdDeclaracoes).
    static QPixmap Estado(int indice);
};
