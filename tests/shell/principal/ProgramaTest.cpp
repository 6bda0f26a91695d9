// Starts the real program offscreen in a temporary start-up folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include "model/util/DonoProcesso.h"
#include "model/util/TravaArquivo.h"
#include "shell/TInstanciaUnica.h"
#include "tests/apoio/PastaTemporaria.h"

namespace {

class Programa : public ::testing::Test {
protected:
    Programa()
    {
        pasta.Gravar("KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=1\r\n");
        QDir().mkpath(QString::fromStdString(pasta.Arquivo("Dados")));
    }
    ~Programa() override
    {
        for (auto& p : processos)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        // A killed program leaves its socket file behind.
        QLocalServer::removeServer(TInstanciaUnica::NomeServidor(QString::fromStdString(pasta.Arquivo("Dados/"))));
    }

    // `sairAposExibir`: the program ends as soon as its window is on the screen.
    QProcess& Iniciar(bool sairAposExibir = false)
    {
        processos.push_back(std::make_unique<QProcess>());
        QProcess& p = *processos.back();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        if (sairAposExibir)
            ambiente.insert("KIRU2005_SAIR_APOS_EXIBIR", "1");
        p.setProcessEnvironment(ambiente);
        p.setWorkingDirectory(QString::fromStdString(pasta.Caminho()));
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationDirPath() + "/../shell/kiru2005", {});
        EXPECT_TRUE(p.waitForStarted(10000));
        return p;
    }

    // The running instance answers on its socket once it holds the data folder.
    bool Atende()
    {
        QLocalSocket socket;
        socket.connectToServer(TInstanciaUnica::NomeServidor(QString::fromStdString(pasta.Arquivo("Dados/"))));
        return socket.waitForConnected(200);
    }

    QString Log() const
    {
        QFile arquivo(QString::fromStdString(pasta.Arquivo("KIRU.TXT")));
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }

    PastaTemporaria pasta;
    std::vector<std::unique_ptr<QProcess>> processos;
};

TEST_F(Programa, SegundaExecucaoTrazAPrimeiraEAcabaETravaDeProcessoMortoEhRetomada)
{
    QProcess& primeira = Iniciar();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Atende(); }, 60000));

    QProcess& segunda = Iniciar();
    ASSERT_TRUE(segunda.waitForFinished(60000));
    EXPECT_EQ(segunda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Log().contains("Outra execução pediu a janela do programa"); }, 20000))
        << Log().toStdString();
    EXPECT_EQ(primeira.state(), QProcess::Running);

    primeira.kill();
    ASSERT_TRUE(primeira.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pasta.Arquivo("Dados/KIRU2005.lock"))));

    QProcess& terceira = Iniciar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Atende() || terceira.state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(terceira.state(), QProcess::Running);
}

// What an interrupted run left is settled by its owner's own lock, with or without the
// single-instance lock (its lock file is a folder in the first round): a temporary file of a save
// goes when no one holds it, whatever process its name names (here this running test), and stays
// while its writer (here this test) holds it; a kept state without an owner (only its marker
// here) holds nothing of a declaration and goes either way.
TEST_F(Programa, ArrumacaoDaPartidaComOuSemATrava)
{
    const QString trava = QString::fromStdString(pasta.Arquivo("Dados/KIRU2005.lock"));
    const std::string temporario = "Dados/declaracoes.xml.tmp" + DonoProcesso::Proprio().Texto() + "-1";
    const std::string emCurso = "Dados/GC1.xml.tmp" + DonoProcesso::Proprio().Texto() + "-2";
    TravaArquivo travaEmCurso;
    ASSERT_EQ(travaEmCurso.Criar(pasta.Arquivo(emCurso)), TravaArquivo::Resultado::Obtida);
    const std::string guardada = "Dados/11144477735.anterior";
    for (const bool comTrava : {false, true}) {
        SCOPED_TRACE(comTrava);
        if (comTrava)
            QDir().rmdir(trava);
        else
            QDir().mkpath(trava);
        pasta.Gravar(temporario, "meia gravação");
        QDir().mkpath(QString::fromStdString(pasta.Arquivo(guardada)));
        pasta.Gravar(guardada + "/guarda-completa", "");
        QFile::remove(QString::fromStdString(pasta.Arquivo("KIRU.TXT")));

        QProcess& programa = Iniciar(true);
        ASSERT_TRUE(programa.waitForFinished(120000));
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pasta.Arquivo(temporario))));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(pasta.Arquivo(emCurso))));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pasta.Arquivo(guardada))));
    }
}

// A declaration set aside by a program that has ended is put back by the next start, also by
// one that runs without the lock: where the lock can never be made, it would otherwise wait
// aside for ever.
TEST_F(Programa, CopiaDeProgramaEncerradoVoltaMesmoSemATrava)
{
    QDir().mkpath(QString::fromStdString(pasta.Arquivo("Dados/KIRU2005.lock")));
    const pid_t encerrado = ::fork();
    if (encerrado == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(encerrado, nullptr, 0), encerrado);
    const std::string guardada = "Dados/11144477735.anterior";
    QDir().mkpath(QString::fromStdString(pasta.Arquivo(guardada + "/declaracao")));
    pasta.Gravar(guardada + "/dono", std::to_string(encerrado) + ".1\n");
    pasta.Gravar(guardada + "/guarda-completa", "");
    // What the unfinished change wrote: the declaration did not exist before it.
    QDir().mkpath(QString::fromStdString(pasta.Arquivo("Dados/11144477735")));
    pasta.Gravar("Dados/11144477735/DEC11144477735.xml", "meia restauração");
    ASSERT_TRUE(QFile::exists(QString::fromStdString(pasta.Arquivo(guardada + "/dono"))));

    QProcess& programa = Iniciar(true);
    ASSERT_TRUE(programa.waitForFinished(120000));
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pasta.Arquivo(guardada))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pasta.Arquivo("Dados/11144477735"))));
    EXPECT_TRUE(Log().contains("Declaração 11144477735 reposta")) << Log().toStdString();
}

} // namespace
