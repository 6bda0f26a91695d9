#pragma once
// Edit masks in the program's notation ("!99/99/9999;1;_": characters, then whether literals
// reach the handler, then the blank character) turned into Qt's input masks, where "0" and
// "9" swap meaning, and the text a handler reads from a masked edit.

#include <QString>

class QLineEdit;

struct TMascara {
    QString Qt;                  // Qt's input mask, with its blank character after ";"
    bool GravarLiterais = false; // ";1": the handler reads literals and blanks
    QChar Branco = '_';

    // Converts the program's notation: 0 digit, 9 optional digit, # optional digit or sign,
    // L/l letter, A/a letter or digit, C/c any character, > and < case, \ escapes, "!" and
    // "_" (leading blanks, a blank) carry no input; any other character is a literal.
    static TMascara Converter(const QString& mascara);
    // What the handler reads: with GravarLiterais the shown text with blanks as the blank
    // character ("__/__/____"), otherwise only the typed characters.
    static QString Texto(const QLineEdit& edit, const TMascara& mascara);
    // The first input position of the mask; -1 without a mask.
    static int PrimeiraPosicao(const TMascara& mascara);
    // The first input position of the edit when nothing is typed in it; -1 when something is.
    static int PrimeiraPosicaoVazia(const QLineEdit& edit, const TMascara& mascara);
    // Sets the mask on the edit (clears it for an empty one).
    static void Aplicar(QLineEdit& edit, const TMascara& mascara);
};
