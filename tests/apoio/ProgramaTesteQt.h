#pragma once
// The main of a Qt test program: one QApplication for the whole program, on the offscreen
// platform unless the environment chose another, numbers in the "C" locale.
#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/TRegraLocalidade.h"

namespace ProgramaTesteQt {

// The offscreen platform reports every window feature it lacks; those lines are noise here.
inline void FiltrarMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensagem)
{
    if (mensagem.startsWith("This plugin does not support"))
        return;
    qt_message_output(tipo, contexto, mensagem);
}

// `Aplicacao` is the application class: the program's own where a test needs what it adds.
template <class Aplicacao = QApplication>
int Executar(int argc, char** argv)
{
    qInstallMessageHandler(FiltrarMensagens);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    Aplicacao app(argc, argv);
    TRegraLocalidade::Aplicar();
    return RUN_ALL_TESTS();
}

} // namespace ProgramaTesteQt
