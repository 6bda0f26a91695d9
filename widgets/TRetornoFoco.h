#pragma once
// A window of the program that closes while it holds the keyboard hands it to the window it was
// raised over (the nearest visible one up its parents), so the keyboard is never left with no
// window: a window manager may give it to nobody when a dialog and the dialog under it close
// one after the other. A menu closed by Escape hands the keyboard back to the control it came
// from, rather than leaving it with the menu bar.

class TRetornoFoco {
public:
    // Makes the rule the application's. Call once the QApplication exists.
    static void Instalar();
};
