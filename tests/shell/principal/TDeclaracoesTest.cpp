/*
 * Tests the declaration commands of the shell by driving real widgets: a new declaration made
 * through its chain of modal dialogs and checked on disk, the new-declaration dialog's CPF checks,
 * the list's column sorting and how it is remembered, each row's state and receipt text, deletion
 * answered box by box, and opening a declaration from the keyboard. Answers to real dialogs are
 * set up with QuandoModal before the call that opens them, because that call blocks in the
 * dialog's own loop until it closes. Every declaration lives in the fixture's data folder, and
 * Reiniciar drops the facade so the next read comes from the disk.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

#include "model/util/TIni.h"
#include "shell/TFMPrincipal.h"
#include "shell/TfmAbrirDeclaracao.h"
#include "shell/TfmConfirmarExcluir.h"
#include "shell/TfmNovaDeclaracao.h"
#include "shell/TfrExcluir.h"
#include "widgets/TfrListaIdDeclaracoes.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

using ShellTeste::Clicar;
using ShellTeste::QuandoModal;

// Three valid CPFs, and names that sort in another order.
const std::string kCpfs[] = {"11144477735", "52998224725", "39053344705"};
// Aligned with kCpfs by index. Sorted by name the order is indices 1, 2, 0 (ANA, BRUNO, CARLOS),
// which porNome below relies on.
const std::string kNomes[] = {"CARLOS SOUZA", "ANA LIMA", "BRUNO ALVES"};

class Declaracoes : public ShellTeste::Fixture {
protected:
    // Stores all three through the facade. The deletion test deletes the survivors of each case
    // before calling this again, so every case starts with the same three.
    void CriarTres()
    {
        for (int i = 0; i < 3; ++i)
            ShellTeste::CriarDeclaracao(kCpfs[i], kNomes[i]);
    }

    // True while the declaration's folder, named by its CPF, is in the data folder. The deletion
    // test uses it to see what was removed from the disk.
    bool Existe(const std::string& cpf) const { return std::filesystem::exists(pasta.Dados() + cpf); }

    // The texts of one column from top to bottom, in the order the list shows them. Comparing them
    // therefore checks the current sort order: column 1 holds the formatted CPF and column 2 the
    // name.
    static std::vector<std::string> Coluna(const TfrListaIdDeclaracoes& lista, int coluna)
    {
        std::vector<std::string> textos;
        for (int i = 0; i < lista.ListView()->topLevelItemCount(); ++i)
            textos.push_back(lista.ListView()->topLevelItem(i)->text(coluna).toStdString());
        return textos;
    }

    // Clicks 10 pixels into the section of `coluna`, half-way down, through the header's viewport,
    // so the list reacts as it does to a user's click. sectionViewportPosition already allows for
    // horizontal scrolling.
    static void ClicarColuna(TfrListaIdDeclaracoes& lista, int coluna)
    {
        QHeaderView* cabecalho = lista.ListView()->header();
        const QPoint ponto(cabecalho->sectionViewportPosition(coluna) + 10, cabecalho->height() / 2);
        QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, ponto);
    }
};

// Both handlers are registered before the trigger, since it blocks in one dialog after another.
// Choosing "btSimplificada" is why GetCompleta is false.
TEST_F(Declaracoes, NovaGravaODocumentoEOIndiceEAbre)
{
    TFMPrincipal janela(FabricaKIRU::ObterFachada());
    janela.show();
    // Last year's import is offered first.
    QuandoModal("frImpExercAnterior", [](QDialog* d) { Clicar(d, "bNao"); });
    QuandoModal("fmNovaDeclaracao", [](QDialog* d) {
        auto* dialogo = static_cast<TfmNovaDeclaracao*>(d);
        dialogo->EdCPF()->setFocus();
        QTest::keyClicks(dialogo->EdCPF(), "11144477735");
        QTest::keyClick(dialogo->EdCPF(), Qt::Key_Tab);
        QTest::keyClicks(dialogo->EdNome(), "MARIA DA SILVA");
        // Registered before OK because OK opens the option dialog modally and does not return
        // until that dialog is answered.
        QuandoModal("frOpcaoDeclaracao", [](QDialog* opcao) { Clicar(opcao, "btSimplificada"); });
        dialogo->BtOK()->click();
    });
    janela.Acao("acNova")->trigger();

    // gtest evaluates the streamed message only on failure, when the list is not empty, so front()
    // always has an element to read.
    EXPECT_TRUE(caixas->Pedidos().empty()) << caixas->Textos().front();
    ASSERT_NE(janela.GetDeclaracaoAberta(), nullptr);
    EXPECT_EQ(janela.GetDeclaracaoAberta()->GetCPF(), "11144477735");
    EXPECT_FALSE(janela.GetDeclaracaoAberta()->GetCompleta());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("KIRU 2005 - 111.444.777-35 - MARIA DA SILVA"));
    EXPECT_TRUE(pasta.Existe("11144477735/DEC11144477735.xml"));
    // The index file lists each stored declaration by its CPF.
    EXPECT_NE(pasta.Ler("declaracoes.xml").find("11144477735"), std::string::npos);
    // Open becomes available once a stored declaration exists.
    EXPECT_TRUE(janela.Acao("acAbrir")->isEnabled());

    // Read back from the disk by a new facade.
    Reiniciar();
    // A new facade reads the index from the disk, so the name and the simplified option must have
    // been stored and not only kept in memory.
    IdDeclaracaoPtr lida = FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao("11144477735");
    ASSERT_NE(lida, nullptr);
    EXPECT_EQ(lida->GetNome(), "MARIA DA SILVA");
    EXPECT_FALSE(lida->GetCompleta());
}

TEST_F(Declaracoes, CPFInvalidoOuJaUsadoMantemOFocoNoCPF)
{
    // A declaration in the index whose document can no longer be read still owns its CPF.
    ShellTeste::CriarDeclaracao(kCpfs[1], kNomes[1]);
    // The document is overwritten with text that cannot be parsed, and the facade is dropped so
    // the index is read again. The second case then shows that the duplicate check goes by the
    // index, not by the document.
    pasta.Gravar(kCpfs[1] + "/DEC" + kCpfs[1] + ".xml", "<quebrado");
    Reiniciar();
    const std::pair<const char*, std::string> casos[] = {
        {"11144477736", "Número de inscrição no CPF inválido."},
        {"52998224725", "Já existe Declaração para este CPF.\nUtilize a opção Abrir no Menu Declaração ou corrija o CPF."},
    };
    for (const auto& [cpf, mensagem] : casos) {
        SCOPED_TRACE(cpf);
        caixas->Limpar();
        TfmNovaDeclaracao dialogo(FabricaKIRU::ObterFachada());
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        dialogo.EdCPF()->setFocus();
        QTest::keyClicks(dialogo.EdCPF(), cpf);
        // Tab leaves the field and starts the check. The recorder takes the box in place of
        // showing it.
        QTest::keyClick(dialogo.EdCPF(), Qt::Key_Tab);
        ASSERT_EQ(caixas->Textos(), std::vector<std::string>{mensagem});
        // The focus may be put back by a later event, so it is polled until it returns rather than
        // checked once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dialogo.EdCPF(); }));
    }
}

TEST_F(Declaracoes, ListaOrdenaPorCPFOuNomeELembraNaProximaExecucao)
{
    CriarTres();
    QWidget painel;
    {
        // Destroyed at the end of the block, before Reiniciar, so the next list starts with
        // nothing carried over in memory.
        TfrListaIdDeclaracoes lista;
        lista.Ativar(&painel, [] { return FabricaKIRU::ObterFachada()->RecuperarIdDeclaracoes(); });
        EXPECT_EQ(Coluna(lista, 2), (std::vector<std::string>{"ANA LIMA", "BRUNO ALVES", "CARLOS SOUZA"}));
        // The first click sorts by CPF ascending and the second reverses it, as the two checks
        // below show.
        ClicarColuna(lista, 1);
        EXPECT_EQ(Coluna(lista, 1), (std::vector<std::string>{"111.444.777-35", "390.533.447-05", "529.982.247-25"}));
        ClicarColuna(lista, 1);
        EXPECT_EQ(Coluna(lista, 1), (std::vector<std::string>{"529.982.247-25", "390.533.447-05", "111.444.777-35"}));
    }
    // The order of the last click (CPF, descending) must still hold for a list built on a fresh
    // facade.
    Reiniciar();
    TfrListaIdDeclaracoes depois;
    depois.Ativar(&painel, [] { return FabricaKIRU::ObterFachada()->RecuperarIdDeclaracoes(); });
    EXPECT_EQ(Coluna(depois, 1), (std::vector<std::string>{"529.982.247-25", "390.533.447-05", "111.444.777-35"}));
    // A click on the receipt column sorts by name, ascending.
    ClicarColuna(depois, 0);
    EXPECT_EQ(Coluna(depois, 2), (std::vector<std::string>{"ANA LIMA", "BRUNO ALVES", "CARLOS SOUZA"}));
}

TEST_F(Declaracoes, EstadoEReciboDeCadaLinha)
{
    struct Caso {
        bool gerada;
        const char* recibo;
        bool completa;
        int codigo;
        int imagem;
    };
    // Each row gives gerada, recibo and completa, then the expected state code and image index.
    // Codes 2 to 5 map to the same image index, while 10 and 12 map to 7 and 8.
    const Caso casos[] = {{false, "", true, 2, 2},          {false, "", false, 4, 4},
                          {true, "", true, 3, 3},           {true, "", false, 5, 5},
                          {true, "1234567890", true, 10, 7}, {false, "1234567890", false, 12, 8}};
    for (const Caso& c : casos) {
        IdDeclaracao id(kCpfs[0]);
        id.SetGerada(c.gerada);
        id.SetRecibo(c.recibo);
        id.SetCompleta(c.completa);
        EXPECT_EQ(TfrListaIdDeclaracoes::CodigoEstado(id), c.codigo);
        EXPECT_EQ(TfrListaIdDeclaracoes::ImagemEstado(c.codigo), c.imagem);
    }
    // A non-empty receipt gets a hyphen and two more digits appended. An empty receipt stays
    // empty.
    EXPECT_EQ(TfrListaIdDeclaracoes::TextoRecibo("1234567890"), "1234567890-91");
    EXPECT_EQ(TfrListaIdDeclaracoes::TextoRecibo(""), "");
}

// Answers the confirmation box once per question, in order.
void Responder(std::vector<QString> botoes, size_t i = 0)
{
    // The recursion stops once every answer has been used.
    if (i >= botoes.size())
        return;
    // The handler for the next answer is registered before this click, so it is already polling
    // when the deletion shows its next box. `botoes` is copied into each lambda.
    QuandoModal("fmConfirmarExcluir", [botoes, i](QDialog* d) {
        Responder(botoes, i + 1);
        Clicar(d, botoes[i]);
    });
}

TEST_F(Declaracoes, ExcluirRemoveExatamenteAsEscolhidas)
{
    // Each button's object name is "bt" followed by the number of its modal result.
    const QString sim = QStringLiteral("bt%1").arg(mrYes), nao = QStringLiteral("bt%1").arg(mrNo),
                  todos = QStringLiteral("bt%1").arg(TfmConfirmarExcluir::mrAll),
                  cancelar = QStringLiteral("bt%1").arg(mrCancel);
    struct Caso {
        std::vector<QString> respostas;
        std::array<bool, 3> restam; // in list order: by name
    };
    const Caso casos[] = {
        {{sim, nao, sim}, {false, true, false}},
        {{todos}, {false, false, false}},
        {{sim, cancelar}, {false, true, true}},
    };
    // Listed by name: ANA LIMA, BRUNO ALVES, CARLOS SOUZA.
    const std::string porNome[] = {kCpfs[1], kCpfs[2], kCpfs[0]};
    for (const Caso& c : casos) {
        CriarTres();
        TfrExcluir dialogo(FabricaKIRU::ObterFachada());
        dialogo.show();
        QApplication::setActiveWindow(&dialogo);
        // Delete stays disabled until a row is selected.
        EXPECT_FALSE(dialogo.BtExcluir()->isEnabled());
        dialogo.Lista()->ListView()->setFocus();
        // Ctrl+A selects every row, so each case is asked about all three declarations in name
        // order.
        QTest::keyClick(dialogo.Lista()->ListView(), Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(dialogo.BtExcluir()->isEnabled());
        // Set before the click, which blocks while the confirmation boxes are answered. With "Sim"
        // then cancel, only the first row is deleted.
        Responder(c.respostas);
        dialogo.BtExcluir()->click();
        const std::string indice = pasta.Ler("declaracoes.xml");
        for (int i = 0; i < 3; ++i) {
            // Each declaration is checked both in its folder and in the index, so a deletion must
            // remove it from both.
            EXPECT_EQ(Existe(porNome[i]), c.restam[i]) << i;
            EXPECT_EQ(indice.find(porNome[i]) != std::string::npos, c.restam[i]) << i << " no índice";
        }
        // Deletes whatever is left, so the next CriarTres starts from an empty store.
        for (const std::string& cpf : porNome)
            if (Existe(cpf))
                FabricaKIRU::ObterFachada()->ExcluirDeclaracao(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(cpf));
    }
}

// The declaration list answers the keyboard as desktop lists do: an arrow selects the row it
// reaches, also the only row or the first one; with nothing chosen yet the first Down chooses
// the first row; Enter opens the row chosen.
TEST_F(Declaracoes, AbrirComSetasEEnter)
{
    struct Caso {
        int declaracoes;  // the first ones of kCpfs
        std::vector<Qt::Key> teclas;
        const char* aberta;
    };
    const Caso casos[] = {
        {1, {Qt::Key_Down}, "CARLOS SOUZA"},
        {3, {Qt::Key_Up}, "ANA LIMA"},
        {3, {Qt::Key_Down}, "ANA LIMA"},
        {3, {Qt::Key_Down, Qt::Key_Down}, "BRUNO ALVES"},
        {3, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "CARLOS SOUZA"},
        {3, {Qt::Key_Down, Qt::Key_Up}, "ANA LIMA"},
        {3, {Qt::Key_End}, "CARLOS SOUZA"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.aberta + std::string(" de ") + std::to_string(caso.declaracoes));
        // Only the missing declarations are created: the first case has one, and later cases add
        // the other two and keep them.
        for (int i = 0; i < caso.declaracoes; ++i)
            if (!Existe(kCpfs[i]))
                ShellTeste::CriarDeclaracao(kCpfs[i], kNomes[i]);
        bool okHabilitado = false;
        // Captures by reference. This is fine because Executar does not return until the dialog
        // closes.
        QuandoModal("fmAbrirDeclaracao", [&](QDialog* d) {
            auto* lista = d->findChild<QTreeWidget*>();
            ASSERT_NE(lista, nullptr);
            // The list must already have the keyboard when the dialog opens, before any key is
            // pressed.
            ASSERT_EQ(QApplication::focusWidget(), lista);
            for (const Qt::Key tecla : caso.teclas) QTest::keyClick(lista, tecla);
            // An enabled OK proves the keys alone selected a row.
            okHabilitado = d->findChild<QPushButton*>("btOK")->isEnabled();
            QTest::keyClick(lista, Qt::Key_Return);
            // Lets Return's accept take effect. A dialog still open is rejected so Executar
            // returns, and the null check below then fails.
            QApplication::processEvents();
            if (d->isVisible())
                d->reject();
        });
        // Returns the chosen declaration, or null when the dialog is rejected.
        const IdDeclaracaoPtr aberta = TfmAbrirDeclaracao::Executar(nullptr, FabricaKIRU::ObterFachada());
        EXPECT_TRUE(okHabilitado);
        ASSERT_NE(aberta, nullptr);
        EXPECT_EQ(aberta->GetNome(), caso.aberta);
    }
}

} // namespace
