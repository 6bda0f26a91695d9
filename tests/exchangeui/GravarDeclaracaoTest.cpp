// The recording dialog over a temporary start-up folder: the list, the place, "&Gravar" and
// the windows of the chain, and what reaches the disk.

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <optional>

#include "exchange/records/SistemaOperacional.h"
#include "exchangeui/TfmGravarDeclaracao.h"
#include "forms/pendencias/TfmPendencia.h"
#include "model/declaracao/Declaracao.h"
#include "model/identificacao/Contribuinte.h"
#include "model/erros/TMsgErro.h"
#include "model/util/Datas.h"
#include "widgets/TApresentadorMensagensQt.h"
#include "widgets/TfrListaIdDeclaracoes.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/EsperarDialogo.h"
#include "tests/apoio/TabAte.h"
#include "tests/exchangeui/QuandoVisivel.h"

namespace fs = std::filesystem;

namespace {

class GravarDeclaracao : public ::testing::Test {
protected:
    GravarDeclaracao()
    {
        SistemaOperacional::Fixar("", "61");
        fs::create_directories(Gravadas());
    }
    ~GravarDeclaracao() override
    {
        FecharPendencias();
        SistemaOperacional::Fixar("", "");
    }

    std::string Gravadas() const { return bancada.pasta.Inicial() + "/GRAVADAS/"; }
    std::string Arquivo() const { return Gravadas() + "11144477735-KIRU-2005-2004-ORIGI.DEC"; }

    // Identification without errors; the voter's title left blank is a warning only.
    void SoAvisos()
    {
        Contribuinte& c = *bancada.fachada->RecuperarContribuinte(bancada.id);
        double nascimento = 0;
        Datas::Codificar(1960, 5, 17, nascimento);
        c.SetDataNascimento(nascimento);
        c.SetNaturezaOcupacao(ElementoTabela("11", "Empregado"));
        c.SetOcupacaoPrincipal(ElementoTabela("101", "Membro do Poder Executivo"));
        Endereco& e = c.GetEndereco();
        e.SetTipoLogradouro("RUA");
        e.SetLogradouro("DAS ACACIAS");
        e.SetNumero("1111");
        e.SetBairro("ASA SUL");
        e.SetUF(ElementoTabela("DF", "Distrito Federal"));
        e.SetMunicipio(ElementoTabela("0804", "Brasília"));
        e.SetCEP("70100000");
        bancada.fachada->SalvarContribuinte(bancada.id);
        bancada.Decl().SetDeclaracaoConjunta(0);
        bancada.fachada->SalvarDeclaracao(bancada.id);
        bancada.fachada->LimparCaches(0);
    }

    // Selects the declaration's row with a click, then presses "&Gravar".
    static void Gravar(TfmGravarDeclaracao& d)
    {
        QTreeWidget* lista = d.Lista()->ListView();
        ASSERT_EQ(lista->topLevelItemCount(), 1);
        const QRect linha = lista->visualItemRect(lista->topLevelItem(0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, linha.center());
        QApplication::processEvents();
        ASSERT_TRUE(d.bGravar->isEnabled());
        QTest::mouseClick(d.bGravar, Qt::LeftButton);
        QApplication::processEvents();
    }

    BancadaFicha bancada{false};
};

} // namespace

TEST_F(GravarDeclaracao, SoAvisosGravaAposGravarComErroNunca)
{
    // With errors: "Não" to the pendency question, nothing written, the dialog stays.
    {
        TfmGravarDeclaracao dialogo(bancada.fachada, nullptr);
        dialogo.show();
        EXPECT_FALSE(dialogo.bGravar->isEnabled());
        bancada.caixas->Responder(mrNo);
        Gravar(dialogo);
        EXPECT_EQ(bancada.caixas->Ultimo().Texto, "A declaração não será gravada por existirem erros impeditivos. Deseja "
                                                  "abrir a lista de pendências para verificação?");
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_FALSE(fs::exists(Arquivo()));
    }
    // Warnings only: the warnings box, "&Gravar", the file with the CPF's name in GRAVADAS.
    SoAvisos();
    bancada.caixas->Limpar();
    TfmGravarDeclaracao dialogo(bancada.fachada, nullptr);
    dialogo.show();
    QString titulo;
    QuandoVisivel pendencias("TMsgPendencia", [&](QWidget& caixa) {
        titulo = caixa.windowTitle();
        QTest::mouseClick(caixa.findChild<QPushButton*>("BtGerar"), Qt::LeftButton);
    });
    Gravar(dialogo);
    EXPECT_EQ(titulo, "Gravação da Declaração");
    ASSERT_TRUE(fs::is_regular_file(Arquivo()));
    EXPECT_EQ(fs::path(Arquivo()).filename().string().size(), 36u);
    EXPECT_EQ(bancada.caixas->Textos().front(), "A declaração será gravada na pasta " + Gravadas() + ".");
    // The row shows the recorded mark; the key on disk carries it.
    QTreeWidget* lista = dialogo.Lista()->ListView();
    EXPECT_TRUE(TfrListaIdDeclaracoes::Chave(lista->topLevelItem(0))->GetGerada());
    EXPECT_TRUE(lista->topLevelItem(0)->isSelected());
    bancada.ReabrirDoDisco();
    EXPECT_TRUE(bancada.id->GetGerada());
}

// The list answers the keyboard as desktop lists do: Down selects the row, Enter records it.
TEST_F(GravarDeclaracao, SetaEEnterGravam)
{
    SoAvisos();
    TfmGravarDeclaracao dialogo(bancada.fachada, nullptr);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    QTreeWidget* lista = dialogo.Lista()->ListView();
    ASSERT_EQ(QApplication::focusWidget(), lista);
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_TRUE(lista->topLevelItem(0)->isSelected());
    ASSERT_TRUE(dialogo.bGravar->isEnabled());
    QuandoVisivel pendencias("TMsgPendencia",
                             [](QWidget& caixa) { QTest::mouseClick(caixa.findChild<QPushButton*>("BtGerar"), Qt::LeftButton); });
    QTest::keyClick(lista, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(fs::is_regular_file(Arquivo()));
}

// Enter on a button reached by Tab answers with that button, not with the default one ("Gravar",
// "Sim"): "Cancelar" and "Corrigir" of the warnings' question record nothing, "Corrigir" opens
// the pending items, "Não" to the errors' question opens nothing.
TEST_F(GravarDeclaracao, EnterNoBotaoFocadoDasPerguntasRespondeComEle)
{
    struct Caso {
        const char* nome;
        bool soAvisos;      // the warnings' question; else the errors' message box
        const char* botao;  // the button's object name in the question, or its caption in the box
        bool lista;         // the pending items shown after
    };
    const Caso casos[] = {
        {"erros: Não", false, "&Não", false},
        {"avisos: Cancelar", true, "btnCancelar", false},
        {"avisos: Corrigir", true, "btnSim", true},
    };
    // Tab to the button, then Enter; a button never reached closes the window, as Esc would.
    auto teclar = [](QWidget& janela, QPushButton* botao) {
        if (!botao || !TabAte(&janela, botao)) {
            ADD_FAILURE() << "the button is not reached by Tab";
            janela.close();
            return;
        }
        QTest::keyClick(botao, Qt::Key_Return);
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.soAvisos)
            SoAvisos();
        std::shared_ptr<IApresentadorMensagens> anterior;
        std::optional<QuandoVisivel> pergunta;
        if (caso.soAvisos) {
            pergunta.emplace("TMsgPendencia", [&](QWidget& janela) {
                teclar(janela, janela.findChild<QPushButton*>(caso.botao));
            });
        } else {
            anterior = TMsgErro::DefinirApresentador(std::make_shared<TApresentadorMensagensQt>());
            EsperarDialogo<QMessageBox>([&](QMessageBox& caixa) {
                QPushButton* botao = nullptr;
                for (QAbstractButton* b : caixa.buttons())
                    if (b->text() == caso.botao)
                        botao = qobject_cast<QPushButton*>(b);
                teclar(caixa, botao);
            });
        }
        // The list is a window of the recording dialog: looked at while the dialog is there.
        TfmGravarDeclaracao dialogo(bancada.fachada, nullptr);
        dialogo.show();
        Gravar(dialogo);
        if (anterior)
            TMsgErro::DefinirApresentador(anterior);
        EXPECT_FALSE(fs::exists(Arquivo()));
        EXPECT_EQ(JanelaPendencias() && JanelaPendencias()->isVisible(), caso.lista);
        if (JanelaPendencias())
            JanelaPendencias()->hide();
    }
}

TEST_F(GravarDeclaracao, PastaAusenteDaAMensagemDaParteENaoECriada)
{
    SoAvisos();
    fs::remove(Gravadas());
    TfmGravarDeclaracao dialogo(bancada.fachada, nullptr);
    dialogo.show();
    QuandoVisivel pendencias("TMsgPendencia",
                             [](QWidget& caixa) { QTest::mouseClick(caixa.findChild<QPushButton*>("BtGerar"), Qt::LeftButton); });
    Gravar(dialogo);
    EXPECT_EQ(bancada.caixas->Ultimo().Texto, "Pasta de gravação não encontrada: " + Gravadas() + ".");
    EXPECT_EQ(bancada.caixas->Ultimo().Tipo, TipoDialogo::Erro);
    EXPECT_FALSE(fs::exists(Gravadas()));
    bancada.ReabrirDoDisco();
    EXPECT_FALSE(bancada.id->GetGerada());
}
