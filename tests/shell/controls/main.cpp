// The controls' tests drive real widgets: one QApplication for the whole program,
// on the offscreen platform unless the environment chose another.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/controls/TRegraLocalidade.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    TRegraLocalidade::Aplicar();
    return RUN_ALL_TESTS();
}
