// The backup dialog writing copies of the chosen declarations, and the previous-year question.

#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/records/SistemaOperacional.h"
#include "exchangeui/TfmGravarCopia.h"
#include "exchangeui/TfrImpExercAnterior.h"
#include "model/erros/TMsgErro.h"
#include "widgets/TfrListaIdDeclaracoes.h"
#include "widgets/TTratadorExcecoes.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/exchangeui/QuandoVisivel.h"

namespace fs = std::filesystem;

namespace {

// A backup copy as written: the header's CPF and name, the record types in order, and the name
// in record 16.
void ConferirCopia(const std::string& arquivo, const std::string& cpf, const std::string& nome, const std::string& tipos)
{
    SCOPED_TRACE(arquivo);
    std::ifstream entrada(arquivo, std::ios::binary);
    std::stringstream texto;
    texto << entrada.rdbuf();
    std::vector<std::string> linhas;
    std::string todos;
    const std::string conteudo = texto.str();
    for (size_t inicio = 0, fim; inicio < conteudo.size(); inicio = fim + 2) {
        fim = conteudo.find("\r\n", inicio);
        ASSERT_NE(fim, std::string::npos);
        linhas.push_back(conteudo.substr(inicio, fim - inicio));
        todos += (todos.empty() ? "" : " ") + linhas.back().substr(0, 2);
    }
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].substr(0, 8), "KIRU    ");
    EXPECT_EQ(linhas[0].substr(21, 11), cpf);
    EXPECT_EQ(linhas[0].substr(39, 60), nome + std::string(60 - nome.size(), ' '));
    EXPECT_EQ(linhas[0].substr(101, 10), "0000000000");  // a backup copy carries no hash
    EXPECT_EQ(todos, tipos);
    EXPECT_EQ(linhas[1].substr(0, 73), "16" + cpf + nome + std::string(60 - nome.size(), ' '));
}

// Shows the dialog, chooses the first declaration by a click and goes on to the folder tree.
QTreeView* PaginaDasPastas(TfmGravarCopia& dialogo)
{
    dialogo.show();
    QTreeWidget* lista = dialogo.Lista()->ListView();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->topLevelItem(0)).center());
    QTest::mouseClick(dialogo.bNavegar, Qt::LeftButton);
    return dialogo.Pastas();
}

// The home folder deep in the start-up folder, with 40 folders beside it and 40 beside the top
// one, so that the folder tree is longer than its view; HOME names it meanwhile.
class CasaFunda {
public:
    explicit CasaFunda(const std::string& inicial)
        : inicial(inicial), destino(inicial + "/um/dois/tres/casa"), casa_(qgetenv("HOME"))
    {
        fs::create_directories(destino);
        feitas_[inicial].push_back("um");
        feitas_[inicial + "/um/dois/tres"].push_back("casa");
        for (int i = 0; i < 40; ++i)
            for (const std::string& pai : {inicial + "/um/dois/tres", inicial})
                Criar(pai, "p" + std::to_string(100 + i));
        qputenv("HOME", QByteArray::fromStdString(destino));
    }
    ~CasaFunda() { qputenv("HOME", casa_); }
    CasaFunda(const CasaFunda&) = delete;
    CasaFunda& operator=(const CasaFunda&) = delete;

    void Criar(const std::string& pai, const std::string& nome)
    {
        fs::create_directory(pai + "/" + nome);
        feitas_[pai].push_back(QString::fromStdString(nome));
    }
    // Whether the model, which reads the folders in a thread of its own, has every folder made
    // here, sorted among the others.
    bool Lidas(const QFileSystemModel& modelo) const
    {
        for (const auto& [pai, feitas] : feitas_) {
            const QModelIndex indice = modelo.index(QString::fromStdString(pai));
            std::vector<QString> lidas;
            for (int linha = 0; linha < modelo.rowCount(indice); ++linha) {
                const QString nome = modelo.fileName(modelo.index(linha, 0, indice));
                if (std::find(feitas.begin(), feitas.end(), nome) != feitas.end())
                    lidas.push_back(nome);
            }
            if (lidas.size() != feitas.size() || !std::is_sorted(lidas.begin(), lidas.end()))
                return false;
        }
        return true;
    }

    const std::string inicial;
    const std::string destino;

private:
    QByteArray casa_;
    std::map<std::string, std::vector<QString>> feitas_;
};

// Whether the tree's current row is whole in its view.
bool AtualAVista(const QTreeView& arvore)
{
    const QRect linha = arvore.visualRect(arvore.currentIndex());
    return linha.height() > 0 && linha.top() >= 0 && linha.bottom() < arvore.viewport()->height() &&
           linha.left() < arvore.viewport()->width();
}

// One notch of the wheel down over the tree, as the user turns it.
void RodarParaBaixo(QTreeView& arvore)
{
    const QPointF meio = QRectF(arvore.viewport()->rect()).center();
    QWheelEvent roda(meio, arvore.viewport()->mapToGlobal(meio), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(arvore.viewport(), &roda);
}

// The folder page of a dialog over CasaFunda, once every folder made there is read and the
// current one is in view.
class CopiaSegurancaPastasLidas : public ::testing::Test {
protected:
    void SetUp() override
    {
        arvore = PaginaDasPastas(dialogo);
        modelo = static_cast<QFileSystemModel*>(arvore->model());
        ASSERT_TRUE(QTest::qWaitFor([&] { return casa.Lidas(*modelo); }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return AtualAVista(*arvore); }));
    }

    BancadaFicha bancada{false};
    CasaFunda casa{bancada.pasta.Inicial()};
    TfmGravarCopia dialogo{bancada.fachada};
    QTreeView* arvore = nullptr;
    QFileSystemModel* modelo = nullptr;
};

}  // namespace


TEST(CopiaSeguranca, DuasDeclaracoesCopiadasNaPastaEscolhida)
{
    SistemaOperacional::Fixar("", "61");
    BancadaFicha bancada(false);
    bancada.CriarOutra("52998224725", "MARIA SOUZA", true);
    const std::string destino = bancada.pasta.Inicial() + "/copias";
    fs::create_directories(destino);
    {
        TfmGravarCopia dialogo(bancada.fachada);
        dialogo.show();
        EXPECT_FALSE(dialogo.bNavegar->isEnabled());
        EXPECT_FALSE(dialogo.bGravar->isEnabled());
        QTreeWidget* lista = dialogo.Lista()->ListView();
        ASSERT_EQ(lista->topLevelItemCount(), 2);
        lista->setFocus();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->topLevelItem(0)).center());
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          lista->visualItemRect(lista->topLevelItem(1)).center());
        ASSERT_TRUE(dialogo.bNavegar->isEnabled());
        QTest::mouseClick(dialogo.bNavegar, Qt::LeftButton);
        EXPECT_EQ(dialogo.bNavegar->text(), "< &Voltar");
        dialogo.EscolherPasta(QString::fromStdString(destino));
        ASSERT_TRUE(dialogo.bGravar->isEnabled());
        QTest::mouseClick(dialogo.bGravar, Qt::LeftButton);
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Gravação concluída com sucesso."});
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    }
    ConferirCopia(destino + "/11144477735-KIRU-2005-2004-ORIGI.DBK", "11144477735", "FULANO DE TAL", "KI 16 17 18 T9");
    ConferirCopia(destino + "/52998224725-KIRU-2005-2004-ORIGI.DBK", "52998224725", "MARIA SOUZA", "KI 16 19 20 T9");
    SistemaOperacional::Fixar("", "");
}

// "&Cancelar" while the copies are written asks, and closes the dialog whatever the answer:
// Yes stops before the next copy, No lets them all finish.
TEST(CopiaSeguranca, CancelarDuranteAGravacaoFechaODialogo)
{
    SistemaOperacional::Fixar("", "61");
    for (const int resposta : {mrYes, mrNo}) {
        BancadaFicha bancada(false);
        bancada.CriarOutra("52998224725", "MARIA SOUZA", true);
        const std::string destino = bancada.pasta.Inicial() + "/copias";
        fs::create_directories(destino);
        TfmGravarCopia dialogo(bancada.fachada);
        dialogo.show();
        QTreeWidget* lista = dialogo.Lista()->ListView();
        lista->setFocus();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->topLevelItem(0)).center());
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          lista->visualItemRect(lista->topLevelItem(1)).center());
        QTest::mouseClick(dialogo.bNavegar, Qt::LeftButton);
        dialogo.EscolherPasta(QString::fromStdString(destino));
        bancada.caixas->Responder(resposta);
        // Pressed while the first copy is under way (the dialog lets messages run between copies).
        QTimer::singleShot(0, dialogo.bCancelar, [&dialogo] { QTest::mouseClick(dialogo.bCancelar, Qt::LeftButton); });
        QTest::mouseClick(dialogo.bGravar, Qt::LeftButton);

        const std::string fim = resposta == mrYes ? "Gravação cancelada pelo usuário." : "Gravação concluída com sucesso.";
        EXPECT_EQ(bancada.caixas->Textos(), (std::vector<std::string>{"Deseja cancelar a cópia de segurança?", fim}));
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(std::distance(fs::directory_iterator(destino), fs::directory_iterator()), resposta == mrYes ? 0 : 2);
    }
    SistemaOperacional::Fixar("", "");
}

// The folder made current with the keyboard after a click is the one written to.
TEST(CopiaSeguranca, PastaEscolhidaComTecladoEhODestino)
{
    SistemaOperacional::Fixar("", "61");
    BancadaFicha bancada(false);
    const std::string destino = bancada.pasta.Inicial() + "/copias";
    for (const char* pasta : {"/a", "/b"})
        fs::create_directories(destino + pasta);
    {
        TfmGravarCopia dialogo(bancada.fachada);
        QTreeView* arvore = PaginaDasPastas(dialogo);
        auto* modelo = static_cast<QFileSystemModel*>(arvore->model());
        const QModelIndex pastaA = modelo->index(QString::fromStdString(destino + "/a"));
        arvore->scrollTo(pastaA);
        ASSERT_TRUE(QTest::qWaitFor([&] { return modelo->rowCount(pastaA.parent()) == 2; }));
        arvore->scrollTo(pastaA);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualRect(pastaA).center());
        ASSERT_EQ(modelo->filePath(arvore->currentIndex()), QString::fromStdString(destino + "/a"));
        QTest::keyClick(arvore, Qt::Key_Down);
        ASSERT_EQ(modelo->filePath(arvore->currentIndex()), QString::fromStdString(destino + "/b"));
        ASSERT_TRUE(dialogo.bGravar->isEnabled());
        QTest::mouseClick(dialogo.bGravar, Qt::LeftButton);
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Gravação concluída com sucesso."});
    }
    ConferirCopia(destino + "/b/11144477735-KIRU-2005-2004-ORIGI.DBK", "11144477735", "FULANO DE TAL", "KI 16 17 18 T9");
    EXPECT_TRUE(fs::is_empty(destino + "/a"));
    SistemaOperacional::Fixar("", "");
}

// The tree opens on the home folder, current but drawn as no choice while "&Gravar" waits;
// Space there chooses it.
TEST(CopiaSeguranca, PastaInicialEscolhidaComEspaco)
{
    SistemaOperacional::Fixar("", "61");
    BancadaFicha bancada(false);
    const std::string destino = bancada.pasta.Inicial() + "/casa";
    fs::create_directories(destino);
    const QByteArray casa = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(destino));
    {
        TfmGravarCopia dialogo(bancada.fachada);
        QTreeView* arvore = PaginaDasPastas(dialogo);
        auto* modelo = static_cast<QFileSystemModel*>(arvore->model());
        arvore->setFocus();
        EXPECT_EQ(modelo->filePath(arvore->currentIndex()), QString::fromStdString(destino));
        EXPECT_TRUE(arvore->selectionModel()->selectedIndexes().isEmpty());
        EXPECT_FALSE(dialogo.bGravar->isEnabled());
        QTest::keyClick(arvore, Qt::Key_Space);
        ASSERT_TRUE(dialogo.bGravar->isEnabled());
        QTest::mouseClick(dialogo.bGravar, Qt::LeftButton);
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Gravação concluída com sucesso."});
    }
    qputenv("HOME", casa);
    ConferirCopia(destino + "/11144477735-KIRU-2005-2004-ORIGI.DBK", "11144477735", "FULANO DE TAL", "KI 16 17 18 T9");
    SistemaOperacional::Fixar("", "");
}

// The folder page opens with the current folder in the tree's view, and keeps it there while
// the folders above it are read.
TEST(CopiaSeguranca, PastaInicialAVista)
{
    BancadaFicha bancada(false);
    const CasaFunda casa(bancada.pasta.Inicial());
    TfmGravarCopia dialogo(bancada.fachada);
    QTreeView* arvore = PaginaDasPastas(dialogo);
    auto* modelo = static_cast<QFileSystemModel*>(arvore->model());
    EXPECT_EQ(modelo->filePath(arvore->currentIndex()), QString::fromStdString(casa.destino));
    const auto aVista = [arvore] { return AtualAVista(*arvore); };
    const bool veio = QTest::qWaitFor(aVista, 3000);
    QTest::qWait(300);
    EXPECT_TRUE(veio && aVista()) << "row at " << arvore->visualRect(arvore->currentIndex()).y() << " of "
                                  << arvore->viewport()->height();
    // The folders above it are all read before the tree is scrolled away from it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return casa.Lidas(*modelo); }, 20000));
    EXPECT_TRUE(aVista());
    // Scrolled away, back to the list and on again: the page opens on the current folder.
    arvore->scrollToTop();
    ASSERT_FALSE(aVista());
    QTest::mouseClick(dialogo.bNavegar, Qt::LeftButton);
    QTest::mouseClick(dialogo.bNavegar, Qt::LeftButton);
    ASSERT_EQ(dialogo.Pastas(), arvore);
    EXPECT_TRUE(aVista());
}

// A folder read after the user turned the wheel leaves the tree where the user left it.
TEST_F(CopiaSegurancaPastasLidas, RolagemDoUsuarioFicaEnquantoAsPastasSaoLidas)
{
    QScrollBar* barra = arvore->verticalScrollBar();
    const int centrada = barra->value();
    RodarParaBaixo(*arvore);
    const int rolada = barra->value();
    ASSERT_GT(rolada, centrada);
    ASSERT_TRUE(AtualAVista(*arvore));
    // A folder made above the current one is read and sorted in.
    casa.Criar(casa.inicial, "a100");
    ASSERT_TRUE(QTest::qWaitFor([&] { return casa.Lidas(*modelo); }, 20000));
    QApplication::processEvents();
    EXPECT_EQ(barra->value(), rolada);
}

// Until the user scrolls the tree, the page keeps the current folder in view as folders are
// read: its own scrolling to the folder is not the user's, and the user's scroll is forgotten
// once the page is left for the list and shown again.
TEST_F(CopiaSegurancaPastasLidas, PaginaSegueAPastaAtualEnquantoOUsuarioNaoRola)
{
    struct Caso {
        const char* nome;
        const char* prefixo;  // of the folders made above the current one
        std::function<void()> antes;
    };
    const Caso casos[] = {
        {"página aberta", "a", [] {}},
        {"rolada, de volta à lista e adiante", "b",
         [&] {
             RodarParaBaixo(*arvore);
             QTest::mouseClick(dialogo.bNavegar, Qt::LeftButton);
             QTest::mouseClick(dialogo.bNavegar, Qt::LeftButton);
         }},
    };
    for (const Caso& c : casos) {
        c.antes();
        ASSERT_TRUE(AtualAVista(*arvore)) << c.nome;
        // More folders than the view shows rows.
        for (int i = 0; i < 40; ++i)
            casa.Criar(casa.inicial, c.prefixo + std::to_string(100 + i));
        ASSERT_TRUE(QTest::qWaitFor([&] { return casa.Lidas(*modelo); }, 20000)) << c.nome;
        QApplication::processEvents();
        EXPECT_TRUE(AtualAVista(*arvore)) << c.nome;
    }
}

// The list answers the keyboard as desktop lists do: the arrows select (the first Down the first
// row), Shift and Ctrl extend the selection, Enter advances to the folder.
TEST(CopiaSeguranca, ListaPeloTeclado)
{
    BancadaFicha bancada(false);
    bancada.CriarOutra("52998224725", "MARIA SOUZA", true);
    bancada.CriarOutra("39053344705", "BRUNO ALVES", true);
    TfmGravarCopia dialogo(bancada.fachada);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    QTreeWidget* lista = dialogo.Lista()->ListView();
    ASSERT_EQ(QApplication::focusWidget(), lista);
    const auto nomes = [&] {
        std::vector<std::string> escolhidos;
        for (const IdDeclaracaoPtr& id : dialogo.Lista()->Selecionadas()) escolhidos.push_back(id->GetNome());
        return escolhidos;
    };
    using V = std::vector<std::string>;
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(nomes(), V{"BRUNO ALVES"});
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(nomes(), V{"FULANO DE TAL"});
    EXPECT_TRUE(dialogo.bNavegar->isEnabled());
    QTest::keyClick(lista, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(nomes(), (V{"FULANO DE TAL", "MARIA SOUZA"}));
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_EQ(nomes(), V{"FULANO DE TAL"});
    QTest::keyClick(lista, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(nomes(), (V{"BRUNO ALVES", "FULANO DE TAL"}));
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(dialogo.bNavegar->text(), "< &Voltar");
    EXPECT_EQ(nomes(), (V{"BRUNO ALVES", "FULANO DE TAL"}));
}

TEST(ImportacaoAnterior, PerguntaSimNaoOuCancelada)
{
    {
        QuandoVisivel sim("frImpExercAnterior", [](QWidget& d) { QTest::mouseClick(d.findChild<QPushButton*>("bSim"), Qt::LeftButton); });
        EXPECT_TRUE(TfrImpExercAnterior::Perguntar(nullptr));
    }
    {
        QuandoVisivel nao("frImpExercAnterior", [](QWidget& d) { QTest::mouseClick(d.findChild<QPushButton*>("bNao"), Qt::LeftButton); });
        EXPECT_FALSE(TfrImpExercAnterior::Perguntar(nullptr));
    }
    QuandoVisivel esc("frImpExercAnterior", [](QWidget& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_THROW(TfrImpExercAnterior::Perguntar(nullptr), EAbort);
}
