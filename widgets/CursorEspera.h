#pragma once
// The hourglass for as long as the object lives (a declaration opened, a file read, a
// transmission waited for).

#include <QApplication>

class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};
