// The yardstick of the start-up benchmark: a bare main window started the way the program is.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.resize(800, 526);
    janela.show();
    if (qEnvironmentVariableIsSet("KIRU2005_SAIR_APOS_EXIBIR"))
        QTimer::singleShot(0, &app, [] { std::_Exit(0); });
    return app.exec();
}
