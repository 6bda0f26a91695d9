// The layout and focus tests: the program's application (its translations and look) on an
// offscreen screen of the program's default size, 800x600 at 96 dots per inch (another platform
// chosen in the environment is kept, to look at the screens on a display).
#include <QFile>
#include <QTemporaryDir>

#include "shell/TAplicacaoKIRU.h"
#include "tests/apoio/ProgramaTesteQt.h"

int main(int argc, char** argv)
{
    QTemporaryDir pasta;
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen") {
        const QString arquivo = pasta.filePath("tela.json");
        QFile tela(arquivo);
        if (tela.open(QIODevice::WriteOnly))
            tela.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 800, "height": 600,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        tela.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + arquivo.toUtf8());
    }
    return ProgramaTesteQt::Executar<TAplicacaoKIRU>(argc, argv);
}
