#pragma once
// Whether the window system is asked to keep a window above the program's other windows, so
// that none of them can come in front of it: a window with an owner (a transient parent), one of
// a kind an X11 window manager keeps above its whole program (a dialog, a tool window, a pop-up,
// a splash screen), or one that stays on top. Read from the platform window, after it is shown.
#include <QWidget>
#include <QWindow>

inline bool JanelaMantidaAcima(const QWidget& janela)
{
    const QWindow* plataforma = janela.windowHandle();
    if (!plataforma)
        return false;
    if (plataforma->transientParent() || plataforma->flags().testFlag(Qt::WindowStaysOnTopHint))
        return true;
    switch (plataforma->type()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}
