// The controls' tests drive real widgets: one QApplication for the whole program,
// on the offscreen platform unless the environment chose another.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/controls/TRegraLocalidade.h"

namespace {

// The offscreen platform reports every window feature it lacks; those lines are noise here.
void FiltrarMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensagem)
{
    if (mensagem.startsWith("This plugin does not support"))
        return;
    qt_message_output(tipo, contexto, mensagem);
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(FiltrarMensagens);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    TRegraLocalidade::Aplicar();
    return RUN_ALL_TESTS();
}
