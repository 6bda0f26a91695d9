// Start-up benchmark: process start until the main window is shown (the program then ends at
// once), for the program and for a bare main window, started alike in an empty start-up folder.
// Usage: kiru_bench_inicio [runs]   (both programs are looked for beside this one)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Medir(const QString& programa, const QString& pasta)
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("KIRU2005_SAIR_APOS_EXIBIR", "1");
    if (!ambiente.contains("QT_QPA_PLATFORM"))
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    processo.setProcessEnvironment(ambiente);
    processo.setWorkingDirectory(pasta);
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer relogio;
    relogio.start();
    processo.start(programa, {});
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(programa));
        return -1;
    }
    return relogio.nsecsElapsed() / 1e6;
}

double Mediana(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int execucoes = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const QString aqui = QCoreApplication::applicationDirPath();
    const QString programa = aqui + "/kiru2005";
    const QString vazia = aqui + "/kiru_janela_vazia";
    QTemporaryDir pasta;
    QDir(pasta.path()).mkpath("Dados");
    std::vector<double> tPrograma, tVazia;
    for (int i = 0; i < execucoes; ++i) { // alternated, so both see the same machine
        tPrograma.push_back(Medir(programa, pasta.path()));
        tVazia.push_back(Medir(vazia, pasta.path()));
    }
    if (std::count(tPrograma.begin(), tPrograma.end(), -1.0) || std::count(tVazia.begin(), tVazia.end(), -1.0))
        return 1;
    const double p = Mediana(tPrograma), v = Mediana(tVazia);
    std::printf("start to window shown, median of %d runs: KIRU2005 %.1f ms, bare QMainWindow %.1f ms, ratio %.2f\n",
                execucoes, p, v, p / v);
    return 0;
}
