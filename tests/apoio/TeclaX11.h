#pragma once
// Key presses as the X11 platform sends them: Delete, Escape, Backspace, Tab and Return carry
// a control character as their text (QTest::keyClick sends none for Delete).
//
//   TeclarX11(edit, Qt::Key_Delete);

#include <QString>
#include <QTest>
#include <QWidget>

inline QString TextoX11(Qt::Key tecla)
{
    switch (tecla) {
    case Qt::Key_Delete: return QString(QChar(0x7f));
    case Qt::Key_Escape: return QString(QChar(0x1b));
    case Qt::Key_Backspace: return QString(QChar(0x08));
    case Qt::Key_Tab: return QString(QChar('\t'));
    case Qt::Key_Return: return QString(QChar('\r'));
    default: return {};
    }
}

// Press and release of `tecla` on `widget`, with the text X11 gives it.
inline void TeclarX11(QWidget* widget, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Press, widget, tecla, TextoX11(tecla), modificadores);
    QTest::sendKeyEvent(QTest::Release, widget, tecla, TextoX11(tecla), modificadores);
}

