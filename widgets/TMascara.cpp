/*
 * Turns the program's mask notation into a Qt input mask and reads an edit's text back through
 * that mask. Converter builds TMascara::Qt with the blank character appended after ";". Texto,
 * PrimeiraPosicao and PrimeiraPosicaoVazia each re-scan that Qt mask through Posicoes, so that
 * each shown character can be matched to a literal or an input position. Aplicar only hands the Qt
 * mask to the edit.
 */
#include "widgets/TMascara.h"

#include <QLineEdit>

namespace {

// Characters Qt reads as mask characters, which must be escaped to stand as literals.
bool EspecialQt(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\").contains(c);
}

// Returns a null QChar for characters that are not input characters of the program's notation. The
// callers then treat such a character as a blank or a literal. For example, the program's '0'
// (required digit) becomes Qt's '9'.
QChar CaractereQt(QChar c)
{
    switch (c.unicode()) {
    case '0': return '9';
    case '9': return '0';
    case '#': return '#';
    case 'L': return 'A';
    case 'l': return 'a';
    case 'A': return 'N';
    case 'a': return 'n';
    case 'C': return 'X';
    case 'c': return 'x';
    default: return QChar();
    }
}

// One character per position of a Qt mask (without its ";c" part): 'L' literal, '_' input.
QString Posicoes(const QString& qt)
{
    QString posicoes;
    const int fim = qt.lastIndexOf(';');
    // The body ends at the last ';' because the blank character follows it. The case markers '<',
    // '>' and '!' take no position in the shown text.
    const QString corpo = fim >= 0 ? qt.left(fim) : qt;
    for (int i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo[i];
        if (c == '<' || c == '>' || c == '!')
            continue;
        // An escaped character is one literal position, and the skip steps over the escaped
        // character itself.
        if (c == '\\') {
            posicoes += 'L';
            ++i;
        } else {
            posicoes += EspecialQt(c) ? '_' : 'L';
        }
    }
    return posicoes;
}

} // namespace

TMascara TMascara::Converter(const QString& mascara)
{
    TMascara resultado;
    if (mascara.isEmpty())
        return resultado;
    const QStringList partes = mascara.split(';');
    const QString corpo = partes.value(0);
    // Any second part other than "0" turns literals on, after trimming spaces; "1" does, and so
    // does "x".
    if (partes.size() > 1)
        resultado.GravarLiterais = partes[1].trimmed() != "0";
    // Only the first character of the third part is used as the blank.
    if (partes.size() > 2 && !partes[2].isEmpty())
        resultado.Branco = partes[2][0];

    QString qt;
    for (int i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo[i];
        // Dropped because Qt reads '!' as switching case conversion off.
        if (c == '!')
            continue;
        // A lone backslash at the end falls through to the EspecialQt branch and becomes an
        // escaped literal backslash.
        if (c == '\\' && i + 1 < corpo.size()) {
            qt += '\\';
            qt += corpo[++i];
            continue;
        }
        // The pair "<>" becomes Qt's '!', which ends case conversion.
        if (c == '<' && i + 1 < corpo.size() && corpo[i + 1] == '>') {
            qt += '!';
            ++i;
            continue;
        }
        if (c == '>' || c == '<') {
            qt += c;
            continue;
        }
        // Example: "!99/99/9999;1;_" drops '!', maps each '9' to '0' and keeps '/'. This gives
        // "00/00/0000;_" with GravarLiterais set.
        const QChar q = CaractereQt(c);
        if (!q.isNull())
            qt += q;
        else if (c == '_')
            qt += ' ';
        else if (EspecialQt(c)) {
            // A plain character that Qt would take as a mask character, such as 'N' or 'H', is
            // escaped so it stays literal.
            qt += '\\';
            qt += c;
        } else
            qt += c;
    }
    resultado.Qt = qt + ';' + resultado.Branco;
    return resultado;
}

QString TMascara::Texto(const QLineEdit& edit, const TMascara& mascara)
{
    if (mascara.Qt.isEmpty())
        return edit.text();
    const QString exibido = edit.displayText();
    if (mascara.GravarLiterais)
        return exibido;
    // Example: for mask "00/00/0000;_" and shown text "12/0_/____", the positions are
    // "__L__L____". The result is "120".
    const QString posicoes = Posicoes(mascara.Qt);
    QString texto;
    for (int i = 0; i < exibido.size(); ++i) {
        const bool literal = i < posicoes.size() && posicoes[i] == 'L';
        if (!literal && exibido[i] != mascara.Branco)
            texto += exibido[i];
    }
    return texto;
}

int TMascara::PrimeiraPosicao(const TMascara& mascara)
{
    // This is also -1 when the mask has no input position. For "(00) 0000;_" the positions are
    // "L__LL____", which gives 1.
    return mascara.Qt.isEmpty() ? -1 : static_cast<int>(Posicoes(mascara.Qt).indexOf('_'));
}

int TMascara::PrimeiraPosicaoVazia(const QLineEdit& edit, const TMascara& mascara)
{
    if (mascara.Qt.isEmpty())
        return -1;
    const QString exibido = edit.displayText();
    const QString posicoes = Posicoes(mascara.Qt);
    int primeira = -1;
    for (int i = 0; i < exibido.size() && i < posicoes.size(); ++i) {
        if (posicoes[i] != '_')
            continue;
        // A space counts as empty as well as the blank character. Any filled input position ends
        // the scan with -1.
        if (exibido[i] != mascara.Branco && exibido[i] != ' ')
            return -1;
        if (primeira < 0)
            primeira = i;
    }
    return primeira;
}

void TMascara::Aplicar(QLineEdit& edit, const TMascara& mascara)
{
    edit.setInputMask(mascara.Qt);
}
