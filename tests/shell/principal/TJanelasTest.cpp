/*
 * GoogleTest cases that drive the main window, its dialogs, the single-instance lock, the file
 * picker and the tool-bar icons through the shared ShellTeste fixture. Most cases build a
 * TFMPrincipal over the facade from FabricaKIRU. They register a QuandoModal handler before the
 * call that opens a modal dialog, then read back message-box texts from caixas, preferences from
 * the INI file or the lock file on disk. The lock cases share one pattern: a TInstanciaUnica over
 * the data folder calls VerificarInstanciaUnica, later instances over the same folder are expected
 * to be refused while it holds the lock, and Liberar or destruction lets a later start through.
 * Some cases change file permissions and, when run as root, run the start through SemPrivilegios.
 */
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLocalSocket>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

#include "model/erros/Excecoes.h"
#include "model/fachada/Conversao.h"
#include "model/rendpj/RendPJ.h"
#include "model/util/TIni.h"
#include "widgets/TAbridorEnderecos.h"
#include "widgets/TAjuda.h"
#include "widgets/TOpenDialogKIRU.h"
#include "shell/TFMPrincipal.h"
#include "shell/TInstanciaUnica.h"
#include "tests/apoio/TravaTomada.h"
#include "shell/TfmAvisoTeste.h"
#include "shell/TfmMostraQuadroAberturaFicha.h"
#include "shell/TfmTutorial.h"
#include "shell/TfrConfirmacaoConversao.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TTratadorExcecoes.h"
#include "tests/apoio/LimiteGravacao.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/SemPrivilegios.h"
#include "tests/apoio/TabAte.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

using ShellTeste::Clicar;
using ShellTeste::QuandoModal;

// Adds nothing to ShellTeste::Fixture, so every TEST_F below shares its setup and the pasta and
// caixas it uses.
class Janelas : public ShellTeste::Fixture {};

TEST_F(Janelas, RegraDaTelaPeloTamanhoLogico)
{
    struct Caso {
        QSize area;
        bool arvore, maximizar, avisar;
    };
    // Worked cases: 1024x768 shows the tree without maximizing. 800x600 and 1280x600 still show
    // the tree but maximize. 640x480 and 799x900 hide the tree, maximize and warn, so one pixel
    // under 800 in width is enough even with a tall area.
    const Caso casos[] = {{{1024, 768}, true, false, false}, {{800, 600}, true, true, false},
                          {{1280, 600}, true, true, false},  {{640, 480}, false, true, true},
                          {{799, 900}, false, true, true}};
    // Each expectation streams the area as "WxH", so a failing row is named in the output.
    for (const Caso& c : casos) {
        const auto regra = TFMPrincipal::RegraDaTela(c.area);
        EXPECT_EQ(regra.mostrarArvore, c.arvore) << c.area.width() << "x" << c.area.height();
        EXPECT_EQ(regra.maximizar, c.maximizar) << c.area.width() << "x" << c.area.height();
        EXPECT_EQ(regra.avisar, c.avisar) << c.area.width() << "x" << c.area.height();
    }
}

TEST_F(Janelas, ArquivoDeTabelaCorrompidoEncerraPeloLacoDeEventos)
{
    TFMPrincipal janela(FabricaKIRU::ObterFachada());
    // The corrupt-table error goes through the global exception handler with the window alive. The
    // expected outcome is one message box with a period appended to the file's message and
    // Terminando() turning true.
    TTratadorExcecoes::Tratar(EInOutBasesError("UF.txt"));
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"Arquivo corrompido: UF.txt."});
    EXPECT_TRUE(janela.Terminando());
}

// The value of a key of the settings file's preferences, as written on disk ("" when absent).
std::string PreferenciaNoArquivo(const std::string& pasta, const std::string& chave)
{
    // Lines are read one at a time and any trailing '\r' is dropped, so CRLF files match. A line
    // starting with "[" turns secao on only for "[Preferencias]". The first "chave=" line inside
    // that section wins. A missing file fails the first getline and gives "". Example:
    // "MostraTelasMensagens=1\r" under [Preferencias] returns "1".
    std::ifstream arquivo(pasta + "/KIRU2005.INI", std::ios::binary);
    std::string linha;
    bool secao = false;
    while (std::getline(arquivo, linha)) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (linha.starts_with("["))
            secao = linha == "[Preferencias]";
        else if (secao && linha.starts_with(chave + "="))
            return linha.substr(chave.size() + 1);
    }
    return "";
}

TEST_F(Janelas, PreferenciasDeAberturaGravadasEMarcadasNoMenu)
{
    TFMPrincipal janela(FabricaKIRU::ObterFachada());
    QAction* quadro = janela.Acao("acMostrarQuadro");
    // Sim runs before Não, so the second pass proves that the file goes back to "0" and that the
    // menu check clears, not just that it was set once.
    for (const char* botao : {"btSim", "btNao"}) {
        // Each pass opens a new question box tied to the acMostrarQuadro action and answers it
        // with the named button.
        auto* caixa = TfmMostraQuadroAberturaFicha::Exibir(quadro);
        Clicar(caixa, botao);
        const bool sim = QString(botao) == "btSim";
        EXPECT_EQ(PreferenciaNoArquivo(pasta.Inicial(), "MostraTelasMensagens"), sim ? "1" : "0");
        EXPECT_EQ(quadro->isChecked(), sim);
    }
    QAction* animacao = janela.Acao("acMostrarAnimacao");
    // The first trigger is expected to write "1", so the animation option starts off. The second
    // trigger toggles it back and must write "0".
    animacao->trigger();
    EXPECT_EQ(PreferenciaNoArquivo(pasta.Inicial(), "MostraAnimacaoAbertura"), "1");
    EXPECT_TRUE(animacao->isChecked());
    animacao->trigger();
    EXPECT_EQ(PreferenciaNoArquivo(pasta.Inicial(), "MostraAnimacaoAbertura"), "0");
}

TEST_F(Janelas, AberturaLevaAoTutorialQueEhUmaSoJanela)
{
    // The page sits one folder above the fixture's data folder, and its text is what the tutorial
    // must show.
    pasta.Gravar("../Tutorial/index.html", "<p>Caminho principal</p>");
    // Registered before the animation opens: the handler checks the news label and clicks it, and
    // that click is what must open the tutorial.
    QuandoModal("fmAvisoTeste", [](QDialog* d) {
        auto* aviso = static_cast<TfmAvisoTeste*>(d);
        EXPECT_EQ(aviso->PanNovidades()->text(), QStringLiteral("Principais novidades do KIRU2005"));
        QTest::mouseClick(aviso->PanNovidades(), Qt::LeftButton);
    });
    TfmAvisoTeste::ExibirAnimacaoAbertura();
    TfmTutorial* tutorial = TfmTutorial::Atual();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->isVisible());
    EXPECT_TRUE(tutorial->Pagina()->toPlainText().contains("Caminho principal"));
    // A second request must reuse the open tutorial rather than create another window.
    ExibirTutorial();
    EXPECT_EQ(TfmTutorial::Atual(), tutorial);
    tutorial->close();
    // The close may take effect only after events are processed, so the test waits until Atual()
    // reports no window.
    EXPECT_TRUE(QTest::qWaitFor([] { return TfmTutorial::Atual() == nullptr; }));
    ExibirTutorial();
    EXPECT_NE(TfmTutorial::Atual(), nullptr);
    const QScreen* tela = QGuiApplication::primaryScreen();
    ASSERT_NE(tela, nullptr);
    // A reopened tutorial takes its height from Altura over the primary screen's available area.
    EXPECT_EQ(TfmTutorial::Atual()->height(), TfmTutorial::Altura(tela->availableGeometry().size()));
    // The window is deleted here so it does not survive into later tests.
    delete TfmTutorial::Atual();
}

TEST(Tutorial, AlturaPeloTamanhoDaTela)
{
    const struct {
        QSize tela;
        int altura;
    } casos[] = {{{800, 600}, 485}, {{1280, 1024}, 485}, {{640, 480}, 480}, {{799, 600}, 480}, {{800, 599}, 480}};
    for (const auto& c : casos)
        EXPECT_EQ(TfmTutorial::Altura(c.tela), c.altura) << c.tela.width() << "x" << c.tela.height();
}

TEST_F(Janelas, PumitoAbreOEnderecoPeloAbridor)
{
    std::vector<QUrl> abertos;
    // The recording opener stores every URL and reports success. Instalar returns the previous
    // opener so it can be put back.
    auto anterior = TAbridorEnderecos::Instalar([&abertos](const QUrl& url) {
        abertos.push_back(url);
        return true;
    });
    TFmPumito caixa;
    caixa.show();
    QTest::mouseClick(caixa.Link(), Qt::LeftButton);
    // The opener is restored before the ASSERT, because an early return from a failed ASSERT would
    // otherwise leave the recorder installed.
    TAbridorEnderecos::Instalar(anterior);
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].toString(), TFmPumito::Endereco());
    EXPECT_EQ(caixa.windowTitle(), QStringLiteral("KIRU 2005"));
}

TEST_F(Janelas, ConfirmacaoDaConversaoMostraOsQuatroValores)
{
    for (const char* botao : {"bGravar", "bCancelar"}) {
        // The handler checks the four labels formatted in Brazilian style: 1500.25 shows as
        // "1.500,25", 320.10 as "320,10" and zero as "0,00". It then clicks the button for this
        // pass.
        QuandoModal("frConfirmacaoConversao", [botao](QDialog* d) {
            auto* janela = static_cast<TfrConfirmacaoConversao*>(d);
            EXPECT_EQ(janela->bvPagarSimp->BLabel()->text(), QStringLiteral("0,00"));
            EXPECT_EQ(janela->bvRestituirSimp->BLabel()->text(), QStringLiteral("1.500,25"));
            EXPECT_EQ(janela->bvPagarCompleta->BLabel()->text(), QStringLiteral("320,10"));
            EXPECT_EQ(janela->bvRestituirCompleta->BLabel()->text(), QStringLiteral("0,00"));
            Clicar(d, botao);
        });
        // Perguntar returns true only for bGravar; bCancelar gives false.
        EXPECT_EQ(TfrConfirmacaoConversao::Perguntar(0, 1500.25, 320.10, 0), QString(botao) == "bGravar");
    }
}

// The conversion offered with the program's own question: Enter on "Não" reached by Tab keeps
// the complete model, Enter on "Sim" converts.
TEST_F(Janelas, EnterNoBotaoFocadoDaConversaoRespondeComEle)
{
    const std::string cpf = "11144477735";
    // The final true argument makes the declaration start in the complete model, which the Cancel
    // pass expects to keep.
    ShellTeste::CriarDeclaracao(cpf, "MARIA DA SILVA", true);
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(cpf);
    // Full: 30,000 x 27.5% - 5,076.90 due; the simplified discount makes the simplified better.
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetRendimentoPJ(30000);
    rendimento->SetImpostoRetidoFonte(3000);
    fachada->IncluirRendimentoPJ(id, std::move(rendimento), false);
    fachada->SalvarRendimentosPJ(id, false);
    // The current confirmation is saved so the last line can restore it. Instalar then puts the
    // dialog-based confirmation in its place for this test.
    const auto anterior = Conversao::DefinirConfirmacao(nullptr);
    TfrConfirmacaoConversao::Instalar();
    // Cancel runs first: it leaves the declaration complete, so the offer still has something to
    // convert on the Gravar pass. Reversing the order would start the second pass from an already
    // simplified declaration.
    for (const auto& [botao, completa] : {std::pair{"bCancelar", true}, std::pair{"bGravar", false}}) {
        SCOPED_TRACE(botao);
        bool perguntou = false;
        // The init-capture copies the button name for this pass into the handler.
        QuandoModal("frConfirmacaoConversao", [&, botao = botao](QDialog* d) {
            perguntou = true;
            auto* alvo = d->findChild<QPushButton*>(botao);
            // TabAte must reach the button by Tab. If it cannot, the dialog is rejected so the
            // modal loop ends instead of hanging the test.
            if (!alvo || !TabAte(d, alvo)) {
                ADD_FAILURE() << "the button is not reached by Tab";
                d->reject();
                return;
            }
            // Return goes to the button that Tab focused, so the answer comes from focus, not from
            // a default button.
            QTest::keyClick(alvo, Qt::Key_Return);
        });
        // Only the converting pass shows an extra notice, and its answer is queued before the call
        // that shows it.
        if (!completa)
            caixas->Responder(mrOk); // the conversion's own notice
        EXPECT_EQ(Conversao::OferecerConversao(*fachada, id), !completa);
        EXPECT_TRUE(perguntou);
        // The declaration is read again from the facade, so the expectation checks the stored
        // model, not the local id.
        EXPECT_EQ(fachada->RecuperarIdDeclaracao(cpf)->GetCompleta(), completa);
    }
    Conversao::DefinirConfirmacao(anterior);
}

TEST_F(Janelas, SegundaInstanciaPedeAFrenteELiberarSoltaATrava)
{
    const QString dados = QString::fromStdString(pasta.Dados());
    TInstanciaUnica primeira(dados);
    int pedidos = 0;
    // The callback counts requests from later starts to bring this instance to the front.
    primeira.AoPedirFrente([&pedidos] { ++pedidos; });
    ASSERT_TRUE(primeira.VerificarInstanciaUnica());
    TInstanciaUnica segunda(dados);
    EXPECT_FALSE(segunda.VerificarInstanciaUnica());
    // The request from the refused second start arrives through events, so the count is awaited
    // rather than checked at once.
    EXPECT_TRUE(QTest::qWaitFor([&pedidos] { return pedidos == 1; })) << pedidos;
    // After Liberar, a new instance over the same folder must be able to take the lock.
    primeira.Liberar();
    TInstanciaUnica terceira(dados);
    EXPECT_TRUE(terceira.VerificarInstanciaUnica());
}

// Another start brings the program's minimized main window back in the state it had before it
// was minimized, in front of the window that had the keyboard.
TEST_F(Janelas, SegundaInstanciaDevolveAJanelaMinimizadaComoEstava)
{
    const QString dados = QString::fromStdString(pasta.Dados());
    TFMPrincipal janela(FabricaKIRU::ObterFachada());
    TInstanciaUnica primeira(dados);
    // The window is hooked to this instance, so a refused start is what must restore it.
    janela.AtenderOutrasPartidas(primeira);
    ASSERT_TRUE(primeira.VerificarInstanciaUnica());
    QWidget outra;
    // Both states are tried, so the restore must bring back maximized as maximized and normal as
    // normal.
    for (const bool maximizada : {true, false}) {
        SCOPED_TRACE(maximizada ? "maximizada" : "normal");
        janela.setWindowState(maximizada ? Qt::WindowMaximized : Qt::WindowNoState);
        janela.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return janela.isVisible() && janela.isMaximized() == maximizada; }));
        // Another window takes activation first, so the restore must also make the main window
        // active, not merely unminimize it.
        outra.show();
        outra.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return outra.isActiveWindow(); }));
        janela.showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return janela.isMinimized(); }));
        // A temporary second instance is refused, and that refusal is what brings the minimized
        // window back.
        EXPECT_FALSE(TInstanciaUnica(dados).VerificarInstanciaUnica());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.isMinimized() && janela.isActiveWindow(); }))
            << "minimized " << janela.isMinimized() << ", active " << janela.isActiveWindow();
        EXPECT_EQ(janela.isMaximized(), maximizada);
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &janela);
    }
}

// The lock file deleted while the first instance holds it: the next start makes a new one and
// locks it, yet does not run beside the first; it asks the first to come to the front.
TEST_F(Janelas, TravaApagadaEnquantoUsadaNaoDeixaOutraEntrar)
{
    const QString dados = QString::fromStdString(pasta.Dados());
    const std::string trava = pasta.Dados() + TInstanciaUnica::NomeArquivoTrava().toStdString();
    TInstanciaUnica primeira(dados);
    int pedidos = 0;
    primeira.AoPedirFrente([&pedidos] { ++pedidos; });
    ASSERT_TRUE(primeira.VerificarInstanciaUnica());
    // This confirms the lock is held before its file is removed out from under it.
    ASSERT_TRUE(TravaTomada(trava));
    // The first pass only deletes the file. The second also leaves a new file at the same path.
    for (const bool trocada : {false, true}) {
        SCOPED_TRACE(trocada ? "trocada por outro arquivo" : "apagada");
        ASSERT_TRUE(std::filesystem::remove(trava));
        if (trocada)
            std::ofstream(trava) << "1\n";
        TInstanciaUnica segunda(dados);
        EXPECT_FALSE(segunda.VerificarInstanciaUnica());
        // Even when the refused start has made and opened a new file at the path, no one holds a
        // lock on it afterwards.
        EXPECT_FALSE(TravaTomada(trava));
    }
    // One front request per pass gives two in all.
    EXPECT_TRUE(QTest::qWaitFor([&pedidos] { return pedidos == 2; })) << pedidos;
    primeira.Liberar();
    TInstanciaUnica terceira(dados);
    EXPECT_TRUE(terceira.VerificarInstanciaUnica());
    // After Liberar, a third start takes the lock at the same path again.
    EXPECT_TRUE(TravaTomada(trava));
}

// Only a running instance refuses a start: an empty, garbled or unreadable lock file, a missing
// data folder and a lock that cannot be written all let the program run.
TEST_F(Janelas, TravaQueNaoPertenceAQuemRodaNaoImpedeAPartida)
{
    const std::string dados = pasta.Dados();
    const std::string trava = dados + TInstanciaUnica::NomeArquivoTrava().toStdString();
    // A second start over the same folder is made, checked and destroyed within one call; true
    // means it was refused.
    const auto segundaRecusada = [&] { return !TInstanciaUnica(QString::fromStdString(dados)).VerificarInstanciaUnica(); };
    {
        // An empty file is accepted: the instance takes the lock and still refuses a second start.
        std::ofstream(trava, std::ios::binary).flush(); // a crash between creating and writing it
        TInstanciaUnica instancia(QString::fromStdString(dados));
        EXPECT_TRUE(instancia.VerificarInstanciaUnica());
        EXPECT_TRUE(TravaTomada(trava));
        EXPECT_TRUE(segundaRecusada());
    }
    {
        // A file naming another process is taken over and rewritten with this process id followed
        // by a newline.
        std::ofstream(trava, std::ios::binary) << "99999999\nkiru2005\n"; // an owner that died
        TInstanciaUnica instancia(QString::fromStdString(dados));
        EXPECT_TRUE(instancia.VerificarInstanciaUnica());
        EXPECT_EQ(pasta.Ler(TInstanciaUnica::NomeArquivoTrava().toStdString()), std::to_string(::getpid()) + "\n");
    }
    {
        // A full disk: the lock is still taken, and it still refuses a second start.
        LimiteGravacao cheio(0);
        // With LimiteGravacao(0) active and the old file removed, the lock still has to be taken
        // and still has to refuse a second start.
        std::filesystem::remove(trava);
        TInstanciaUnica instancia(QString::fromStdString(dados));
        EXPECT_TRUE(instancia.VerificarInstanciaUnica());
        EXPECT_TRUE(segundaRecusada());
    }
    {
        // Logging is turned on in the INI above the data folder, so the failed lock is written to
        // KIRU.TXT.
        pasta.Gravar("../KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=1\r\n");
        // This folder does not exist: the start must succeed without a lock and must not create
        // the folder.
        const std::string ausente = pasta.Inicial() + "/SemDados/";
        TInstanciaUnica instancia(QString::fromStdString(ausente));
        EXPECT_TRUE(instancia.VerificarInstanciaUnica());
        EXPECT_FALSE(TravaTomada(ausente + TInstanciaUnica::NomeArquivoTrava().toStdString()));
        EXPECT_FALSE(std::filesystem::exists(ausente)); // the program never makes its data folder
        std::ifstream log(pasta.Inicial() + "/KIRU.TXT", std::ios::binary);
        EXPECT_NE(std::string(std::istreambuf_iterator<char>(log), {}).find("A trava de execução única não pôde ser criada"),
                  std::string::npos);
    }
}

// A data folder this user cannot write, without a lock file: the program runs without the lock
// and the log gives the reason of the first attempt (the folder refused), not of the read-only
// retry (no such file).
TEST_F(Janelas, PastaSemPermissaoDeEscritaRelataOPrimeiroMotivo)
{
    namespace fs = std::filesystem;
    const std::string dados = pasta.Dados();
    pasta.Gravar("../KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=1\r\n");
    pasta.Gravar("../KIRU.TXT", "");
    // The outer folder, the INI and the log are opened up so a run without privileges can still
    // read the settings and write the log.
    fs::permissions(pasta.Inicial(), fs::perms::all);
    fs::permissions(pasta.Inicial() + "/KIRU2005.INI", fs::perms::owner_all | fs::perms::others_read | fs::perms::group_read);
    fs::permissions(pasta.Inicial() + "/KIRU.TXT", fs::perms::all);
    // Others may read and enter the data folder but never write to it. When not root, even the
    // owner loses write, so only read and enter remain.
    fs::permissions(dados, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const bool comoRoot = ::geteuid() == 0;
    if (!comoRoot)
        fs::permissions(dados, fs::perms::owner_read | fs::perms::owner_exec);
    // This yields 1 only when the start succeeds and no lock is held, which is the expected
    // outcome of a folder that refuses writes.
    const auto partida = [&] {
        TInstanciaUnica instancia(QString::fromStdString(dados));
        return instancia.VerificarInstanciaUnica() && !TravaTomada(dados + TInstanciaUnica::NomeArquivoTrava().toStdString()) ? 1 : 0;
    };
    // As root, the check runs through SemPrivilegios, because root would otherwise write to the
    // folder anyway.
    EXPECT_EQ(comoRoot ? SemPrivilegios(partida) : partida(), 1);
    // Owner rights are restored so the existence check and the cleanup can reach the folder.
    fs::permissions(dados, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(dados + TInstanciaUnica::NomeArquivoTrava().toStdString()));
    std::ifstream arquivo(pasta.Inicial() + "/KIRU.TXT", std::ios::binary);
    const std::string log(std::istreambuf_iterator<char>(arquivo), {});
    // The log must carry the path and the EACCES text from the first attempt.
    EXPECT_NE(log.find(std::string("não pôde ser criada e o programa segue sem ela (") + dados +
                       TInstanciaUnica::NomeArquivoTrava().toStdString() + "): " + std::strerror(EACCES)),
              std::string::npos)
        << log;
    // No ENOENT text may appear, since that would be the reason given by the read-only retry.
    EXPECT_EQ(log.find(std::strerror(ENOENT)), std::string::npos) << log;
}

// The lock is never reached through a link nor made of what is not a regular file: the file a
// link (or a second name) names stays as it was, nothing is made where it points, and the program runs without the
// lock (logged); a second start is refused only while it runs (its socket answers).
TEST_F(Janelas, TravaNaoSegueVinculoNemUsaOQueNaoEhArquivo)
{
    namespace fs = std::filesystem;
    const std::string dados = pasta.Dados();
    const std::string trava = dados + TInstanciaUnica::NomeArquivoTrava().toStdString();
    const std::string alvo = pasta.Inicial() + "/alvo.txt";
    pasta.Gravar("../KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=1\r\n");
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        const char* relato;
    };
    const Caso casos[] = {
        {"vínculo para um arquivo", [&] { pasta.Gravar("../alvo.txt", "dados do usuário\n"); fs::create_symlink(alvo, trava); },
         "é um vínculo simbólico"},
        {"vínculo para nada", [&] { fs::create_symlink(alvo, trava); }, "é um vínculo simbólico"},
        {"pasta", [&] { fs::create_directory(trava); }, "não pôde ser criada"},
        {"fifo", [&] { ASSERT_EQ(::mkfifo(trava.c_str(), 0644), 0); }, "não é um arquivo comum"},
        {"segundo nome de um arquivo",
         [&] {
             pasta.Gravar("../alvo.txt", "dados do usuário\n");
             fs::create_hard_link(alvo, trava);
         },
         "tem mais de um nome"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The target and the log are reset for each case, so one case's file or log line cannot
        // satisfy the next.
        fs::remove(alvo);
        fs::remove(pasta.Inicial() + "/KIRU.TXT");
        caso.preparar();
        // This records whether the case made a target, so the check below knows whether its
        // content must stay or it must still be absent.
        const bool alvoExistia = fs::exists(alvo);
        {
            TInstanciaUnica instancia(QString::fromStdString(dados));
            // Each kind of path gives a start that runs without the lock.
            EXPECT_TRUE(instancia.VerificarInstanciaUnica());
            EXPECT_FALSE(TravaTomada(trava));
            TInstanciaUnica segunda(QString::fromStdString(dados));
            // While the first start lives, a second is still refused.
            EXPECT_FALSE(segunda.VerificarInstanciaUnica());
        }
        // Once the first is gone, nothing blocks a new start.
        EXPECT_TRUE(TInstanciaUnica(QString::fromStdString(dados)).VerificarInstanciaUnica());
        if (alvoExistia)
            EXPECT_EQ(pasta.Ler("../alvo.txt"), "dados do usuário\n");
        else
            EXPECT_FALSE(fs::exists(alvo));
        std::ifstream arquivo(pasta.Inicial() + "/KIRU.TXT", std::ios::binary);
        const std::string log(std::istreambuf_iterator<char>(arquivo), {});
        EXPECT_NE(log.find(std::string("A trava de execução única ") + caso.relato), std::string::npos) << log;
        // std::filesystem::remove deletes the link, the empty folder or the fifo itself, never the
        // file a link points to.
        fs::remove(trava);
    }
}

// Root only: another user's lock. One this user cannot open is left alone (its owner may hold
// it) and the program runs without a lock of its own; one it can open is used as a lock but
// never written.
TEST_F(Janelas, TravaDeOutroUsuario)
{
    // Only root can give a file to another user or strip its permissions and still open it, so
    // other users skip.
    if (::geteuid() != 0)
        GTEST_SKIP() << "Só como root: o teste faz arquivos de outro usuário.";
    namespace fs = std::filesystem;
    const std::string dados = pasta.Dados();
    const std::string trava = dados + TInstanciaUnica::NomeArquivoTrava().toStdString();
    // The outer and data folders are opened to everyone, so a run without privileges can reach the
    // lock path.
    fs::permissions(pasta.Inicial(), fs::perms::all);
    fs::permissions(dados, fs::perms::all);
    {
        // An empty file with no permissions at all, opened and locked by root, stands for a lock
        // held by its owner.
        std::ofstream(trava, std::ios::binary).flush();
        fs::permissions(trava, fs::perms::none);
        const int dono = ::open(trava.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(dono, 0);
        ASSERT_EQ(::flock(dono, LOCK_EX | LOCK_NB), 0);
        struct stat antes {};
        ASSERT_EQ(::fstat(dono, &antes), 0);
        // Without privileges, the start cannot open the file, yet it must run. It runs without a
        // lock of its own.
        EXPECT_EQ(SemPrivilegios([&] { return TInstanciaUnica(QString::fromStdString(dados)).VerificarInstanciaUnica() ? 1 : 0; }), 1);
        struct stat depois {};
        EXPECT_EQ(::stat(trava.c_str(), &depois), 0);
        // An unchanged inode shows the file was neither replaced nor recreated.
        EXPECT_EQ(depois.st_ino, antes.st_ino);
        ::close(dono);
        fs::remove(trava);
    }
    {
        std::ofstream(trava, std::ios::binary) << "12345\n";
        // The file is given to another user id while its content stays "12345\n".
        ASSERT_EQ(::chown(trava.c_str(), 65534, 65534), 0);
        TInstanciaUnica instancia(QString::fromStdString(dados));
        EXPECT_TRUE(instancia.VerificarInstanciaUnica());
        // Root can open it, so it serves as the lock and refuses a second start, while its content
        // is left as written.
        EXPECT_TRUE(TravaTomada(trava));
        EXPECT_FALSE(TInstanciaUnica(QString::fromStdString(dados)).VerificarInstanciaUnica());
        EXPECT_EQ(pasta.Ler(TInstanciaUnica::NomeArquivoTrava().toStdString()), "12345\n");
    }
}

} // namespace

namespace {

TEST_F(Janelas, OpenDialogComLegendasEmPortugues)
{
    TOpenDialogKIRU dialogo;
    // Clearing ofFileType is expected to hide the file-type combo while the name field stays
    // visible.
    dialogo.EnhancedOptions &= ~TOpenDialogKIRU::TEnhancedOptions(TOpenDialogKIRU::ofFileType);
    dialogo.show();
    // The dialog must use Qt's own widgets; the lookups of "fileTypeCombo" and "fileNameEdit"
    // below rely on those widgets being there.
    EXPECT_TRUE(dialogo.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialogo.labelText(QFileDialog::Accept), QStringLiteral("&Abrir"));
    EXPECT_EQ(dialogo.labelText(QFileDialog::Reject), QStringLiteral("&Cancelar"));
    EXPECT_EQ(dialogo.labelText(QFileDialog::LookIn), QStringLiteral("Procurar em"));
    EXPECT_EQ(dialogo.labelText(QFileDialog::FileName), QStringLiteral("Nome do Arquivo"));
    EXPECT_FALSE(dialogo.findChild<QWidget*>("fileTypeCombo")->isVisible());
    EXPECT_TRUE(dialogo.findChild<QWidget*>("fileNameEdit")->isVisible());
}

TEST_F(Janelas, FichaPedeAjudaEAcaoAdiadaAJanela)
{
    pasta.Gravar("../Ajuda/501.html", "<p>Conteúdo</p>");
    pasta.Gravar("../Ajuda/16020.html", "<p>Nova</p>");
    TFMPrincipal janela(FabricaKIRU::ObterFachada());
    IHospedeFicha& hospede = janela;
    // A help request made through the sheet's host interface must open the help window at that
    // context.
    hospede.MostrarAjuda(16020);
    ASSERT_NE(TAjuda::Janela(), nullptr);
    EXPECT_EQ(TAjuda::Janela()->Contexto(), 16020);
    delete TAjuda::Janela();
    bool executada = false;
    // The deferred action must not run at the call. It runs later from the event loop, and its
    // exception must reach the message box as "Falhou depois.".
    hospede.PedirAcaoAdiada([&executada] {
        executada = true;
        throw EErroKiru("Falhou depois");
    });
    EXPECT_FALSE(executada);
    EXPECT_TRUE(QTest::qWaitFor([&executada] { return executada; }));
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"Falhou depois."});
}

// An exception that escapes an event handler reaches the main window's handler instead of
// ending the program: a store error closes the open declaration and says so.
TEST_F(Janelas, ExcecaoQueEscapaDeUmEventoChegaAoTratadorDaJanela)
{
    ShellTeste::CriarDeclaracao("11144477735", "FULANO DE TAL");
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    janela.show();
    janela.SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao("11144477735"));
    ASSERT_NE(janela.GetDeclaracaoAberta(), nullptr);
    // An object whose own event handler fails with a store error.
    class Falha : public QObject {
    public:
        bool event(QEvent* evento) override
        {
            if (evento->type() == QEvent::User)
                throw ERepositorioXMLError("Repositório XML - Erro gravando o documento da declaração");
            return QObject::event(evento);
        }
    } falha;
    QEvent evento(QEvent::User);
    // The exception leaves sendEvent's handler. The window must show its message plus the notice
    // of the closed declaration, and drop the open declaration.
    QCoreApplication::sendEvent(&falha, &evento);
    EXPECT_EQ(caixas->Textos(), (std::vector<std::string>{"Repositório XML - Erro gravando o documento da declaração.",
                                                          "A declaração atual foi fechada."}));
    EXPECT_EQ(janela.GetDeclaracaoAberta(), nullptr);
}

// Qt's own parts of the restore picker speak Portuguese (columns, side bar, tool tips, buttons),
// and its filter shows its name whole.
TEST_F(Janelas, SeletorDaRestauracaoSemLegendasEmIngles)
{
    // The texts counted as English: labels, buttons, tool tips, combo items, column headers and
    // first-column entries are all matched against this list.
    const QStringList ingles = {"Look in:", "File name:", "Files of type:", "Directory:", "Open", "Cancel", "Choose",
                                "Save", "Computer", "My Computer", "Name", "Size", "Type", "Kind", "Date Modified",
                                "Back", "Forward", "Parent Directory", "Create New Folder", "List View", "Detail View"};
    QStringList achadas;
    QString filtro;
    bool filtroCabe = false;
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    janela.show();
    QuandoModal("OpenDialogKIRU", [&](QDialog* dialogo) {
        QStringList textos;
        for (auto* rotulo : dialogo->findChildren<QLabel*>()) textos << rotulo->text();
        for (auto* botao : dialogo->findChildren<QAbstractButton*>()) textos << botao->text() << botao->toolTip();
        for (auto* caixa : dialogo->findChildren<QComboBox*>())
            for (int i = 0; i < caixa->count(); ++i) textos << caixa->itemText(i);
        for (auto* vista : dialogo->findChildren<QAbstractItemView*>()) {
            QAbstractItemModel* modelo = vista->model();
            for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
                textos << modelo->headerData(coluna, Qt::Horizontal).toString();
            for (int linha = 0; linha < modelo->rowCount(vista->rootIndex()); ++linha)
                textos << modelo->index(linha, 0, vista->rootIndex()).data().toString();
        }
        // The loop variable is a copy, so removing '&' mnemonics to compare does not change
        // textos.
        for (QString texto : textos)
            if (ingles.contains(texto.remove('&')))
                achadas << texto;
        auto* tipo = dialogo->findChild<QComboBox*>("fileTypeCombo");
        filtro = tipo->currentText();
        // The filter fits when its combo is at least as wide as its size hint, so the whole name
        // shows.
        filtroCabe = tipo->width() >= tipo->sizeHint().width();
        dialogo->reject();
    });
    // The restore command opens the picker that the handler above inspects and then rejects.
    janela.Acao("acRestaurarCopia")->trigger();
    EXPECT_TRUE(achadas.isEmpty()) << achadas.join(", ").toStdString();
    EXPECT_EQ(filtro, QStringLiteral("Arquivos KIRU-2005-2004"));
    EXPECT_TRUE(filtroCabe);
}

// The picker's Type column names a folder and a file in Portuguese, as the rest of it.
TEST_F(Janelas, SeletorDizOTipoEmPortugues)
{
    // A local PastaTemporaria shadows the fixture's folder, so the picker lists exactly one folder
    // and two files.
    PastaTemporaria pasta;
    std::filesystem::create_directory(pasta.Arquivo("Copias"));
    std::ofstream(pasta.Arquivo("11144477735-KIRU-2005-2004-ORIGI.DBK")) << "IRPF\r\n";
    std::ofstream(pasta.Arquivo("leia.txt")) << "texto\n";
    TOpenDialogKIRU dialogo;
    dialogo.setDirectory(QString::fromStdString(pasta.Caminho()));
    dialogo.show();
    auto* vista = dialogo.findChild<QTreeView*>("treeView");
    ASSERT_NE(vista, nullptr);
    QAbstractItemModel* modelo = vista->model();
    // The picker's model fills its rows through events, so the test waits until all three entries
    // are listed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modelo->rowCount(vista->rootIndex()) == 3; }))
        << modelo->rowCount(vista->rootIndex());
    QStringList tipos;
    QString tipoDaPasta;
    for (int linha = 0; linha < 3; ++linha) {
        // Column 2 is read as the Type column and column 0 as the name.
        const QString tipo = modelo->index(linha, 2, vista->rootIndex()).data().toString();
        tipos << tipo;
        if (modelo->index(linha, 0, vista->rootIndex()).data().toString() == "Copias") tipoDaPasta = tipo;
    }
    EXPECT_EQ(tipoDaPasta, "Pasta");
    const QStringList ingles = {"folder", "file", "drive", "shortcut", "unknown", "document", "plain", "text", "binary", "data"};
    for (const QString& tipo : tipos)
        for (const QString& palavra : tipo.toLower().split(' ', Qt::SkipEmptyParts))
            EXPECT_FALSE(ingles.contains(palavra)) << tipos.join(" | ").toStdString();
}

// The tool-bar buttons take the icon theme's picture of their meaning; a button whose meaning
// the theme does not name keeps its drawn picture.
TEST_F(Janelas, BotoesComIconesDoTema)
{
    // The test needs an icon theme; without one, the named icons below cannot resolve.
    EXPECT_FALSE(QIcon::themeName().isEmpty());
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    janela.show();
    const std::pair<const char*, const char*> doTema[] = {
        {"acNova", "document-new"}, {"acAbrir", "document-open"}, {"acImprimir", "document-print"},
        {"acCalculadora", "accessories-calculator"}, {"acProximaFicha", "go-next"},
        {"acVerificarPendencias", "dialog-warning"}, {"acTutorial", "x-office-presentation"}, {"acPumito", "face-smile"},
        {"acGravarCopia", "edit-copy"}, {"acGravarEntrega", "document-save"}};
    for (const auto& [comando, tema] : doTema) {
        const QIcon icone = janela.Botao(comando)->icon();
        EXPECT_EQ(icone.name(), QString::fromLatin1(tema)) << comando;
        // A non-null 24-pixel picture shows the theme actually supplies the icon, not just its
        // name.
        EXPECT_FALSE(icone.pixmap(24).isNull()) << comando;
    }
    // acMostrarArvore has no theme name but still has a drawn picture.
    const QIcon desenhado = janela.Botao("acMostrarArvore")->icon();
    EXPECT_TRUE(desenhado.name().isEmpty());
    EXPECT_FALSE(desenhado.pixmap(24).isNull());
}

// Every tool-bar button has a picture, and no two look alike: over the pixels either one paints,
// at least a quarter differ.
TEST_F(Janelas, CadaBotaoDaBarraTemIconeProprio)
{
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    janela.show();
    std::vector<std::pair<QString, QImage>> imagens;
    for (QToolBar* barra : janela.findChildren<QToolBar*>())
        for (QAction* a : barra->actions()) {
            if (a->isSeparator()) continue;
            // Converting to ARGB32 gives every picture the same pixel format, so the colour and
            // alpha comparisons below are consistent.
            const QImage imagem = a->icon().pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32);
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
            ASSERT_EQ(imagem.size(), QSize(24, 24)) << a->objectName().toStdString();
            imagens.emplace_back(a->objectName(), imagem);
        }
    // At least 17 buttons are expected across all tool bars.
    EXPECT_GE(imagens.size(), 17u);
    // This returns the share of painted pixels that differ. Pixels nearly transparent in both
    // pictures (alpha under 32) are skipped so the background does not dilute it.
    auto diferenca = [](const QImage& a, const QImage& b) {
        int pintados = 0;
        int diferentes = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const QColor p = a.pixelColor(x, y);
                const QColor q = b.pixelColor(x, y);
                if (p.alpha() < 32 && q.alpha() < 32) continue;
                ++pintados;
                // The difference is the sum of the four channel gaps, from 0 to 1020, and more
                // than 96 counts as different. Example: 150 pixels painted by either picture with
                // 40 different gives 0.27, which passes.
                const int d = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                              std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
                if (d > 96) ++diferentes;
            }
        // When neither picture paints a pixel the result is 0.0, which fails the 0.25 check.
        return pintados ? double(diferentes) / pintados : 0.0;
    };
    // Every pair of buttons is compared once, with j starting after i.
    for (size_t i = 0; i < imagens.size(); ++i)
        for (size_t j = i + 1; j < imagens.size(); ++j)
            EXPECT_GE(diferenca(imagens[i].second, imagens[j].second), 0.25)
                << imagens[i].first.toStdString() << " e " << imagens[j].first.toStdString();
}

} // namespace
