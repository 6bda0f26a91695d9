#pragma once
// The program's pictures: tool-bar buttons from the desktop's icon theme where it has one of that
// meaning, else drawn here; the declaration states of the list and the application icon when
// "klt.ico" is missing beside the program file, drawn here.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class TIcones {
public:
    // The theme's icon of that name; without one, a 24 x 24 face: a rounded square of the colour
    // with a short glyph. Looked up and drawn when first shown, not when made.
    static QIcon Botao(const QString& tema, const QString& glyph, const QColor& cor);
    // The list of sheets (no theme names it): a panel holding a small tree, drawn in the colour.
    static QIcon RelacaoFichas(const QColor& cor);
    // When the desktop names no icon theme, the one the install step brings stands in.
    static void EscolherTema();
    // The program's own drawn icon, `lado` pixels square.
    static QPixmap Programa(int lado);
    // "klt.ico" from the folder of the program file, or a drawn icon (16, 32 and 48 pixels, drawn
    // when first shown) when it cannot be read.
    static QIcon Aplicacao(const QString& pastaPrograma);
    // State images of the declaration list (0 to 8, see TfrListaIdDeclaracoes).
    static QPixmap Estado(int indice);
};
