#pragma once
// The program's application object: Qt's own dialogs speak Brazilian Portuguese, the icon theme
// is chosen, every window shows where the focus is (TMarcaFoco), and an exception that escapes any event handler goes to the application-wide
// handler (TTratadorExcecoes) instead of ending the process.

#include <QApplication>

class TAplicacaoKIRU : public QApplication {
public:
    TAplicacaoKIRU(int& argc, char** argv);
    bool notify(QObject* destino, QEvent* evento) override;

private:
    // Qt's own Brazilian Portuguese texts (standard dialogs), whatever the user's locale.
    void CarregarTraducoesQt();
};
