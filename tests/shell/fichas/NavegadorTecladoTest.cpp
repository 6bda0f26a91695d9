// The record navigator by keyboard, in the real main window: each record sheet has it at its
// own place in the tab order, and Left, Right and Space move through the records.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "forms/comum/TFichaRegistros.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "model/util/TIni.h"
#include "shell/TFMPrincipal.h"
#include "widgets/TKIRUNavigator.h"
#include "widgets/TNavButton.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

const char* const kCpf = "11144477735";

class Navegador : public ShellTeste::Fixture {
protected:
    Navegador()
    {
        ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
        TIni::Referencia()->SetMostraTelasMensagens(false);
        janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        janela->show();
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
        janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
    }
    ~Navegador() override
    {
        janela->SetDeclaracaoAberta(nullptr);
        janela.reset();
    }

    TFichaRegistros* Abrir(const char* no)
    {
        janela->Arvore()->IrParaFicha(no);
        QApplication::processEvents();
        return qobject_cast<TFichaRegistros*>(janela->FichaAtual());
    }

    // A key to the focused control, then what the main window defers (its Tab handling).
    static void Tecla(QKeyCombination tecla)
    {
        QTest::keyClick(QApplication::focusWidget(), tecla.key(), tecla.keyboardModifiers());
        QApplication::processEvents();
    }
    static void Teclas(std::initializer_list<QKeyCombination> teclas)
    {
        for (QKeyCombination t : teclas)
            Tecla(t);
    }
    static QWidget* Foco() { return QApplication::focusWidget(); }

    std::unique_ptr<TFMPrincipal> janela;
};

// The navigator's neighbours in the tab order ("" for a control outside the sheet). When the
// control before it is the record's last field, a Tab from there still goes on to the first
// field (`primeiro`) of the next record.
struct Vizinhos {
    const char* nome;
    const char* no;
    const char* antes;
    const char* depois;
    const char* primeiro = nullptr;
};

const Vizinhos kVizinhos[] = {
    {"Bens", "Bens e Direitos", "", "rbNroitem"},
    {"Dividas", "Dívidas e Ônus Reais", "rbCodigo", "gbTipoDivida"},
    {"Dependentes", "Dependentes", "", "gbTipoDep"},
    {"Pagamentos", "Pagamentos e Doações Efetuados", "", "rbNroitem"},
    {"RendPJ", "pelo Titular", "eDecimoTerceiro", "", "leNomeFonte"},
    {"ImoveisAR", "Dados e Identificação do Imóvel Explorado - Brasil", "", "rbNroitem"},
    {"BensAR", "Bens da Atividade Rural - Brasil", "", "rbNroitem"},
    {"DividasAR", "Dívidas Vinculadas à Atividade Rural - Brasil", "CEPagasAnoBase", "", "meDiscriminacao"},
    {"ReceitasExterior", "Receitas e Despesas - Exterior", "eResultadoDolar", "Button1", "gbPaisesExt"},
};

void PrintTo(const Vizinhos& caso, std::ostream* saida) { *saida << caso.nome; }

class OrdemDoTab : public Navegador, public ::testing::WithParamInterface<Vizinhos> {
protected:
    // The focus is on the named control of the sheet, or outside the sheet for "".
    static void ConferirFoco(TFichaRegistros* ficha, const char* nome)
    {
        ASSERT_NE(Foco(), nullptr);
        if (*nome)
            EXPECT_EQ(Foco()->objectName(), nome);
        else
            EXPECT_FALSE(ficha->isAncestorOf(Foco())) << Foco()->objectName().toStdString();
    }
};

TEST_P(OrdemDoTab, NavegadorEntreOsVizinhosDaFicha)
{
    const Vizinhos& caso = GetParam();
    TFichaRegistros* ficha = Abrir(caso.no);
    ASSERT_NE(ficha, nullptr) << caso.no;
    TKIRUNavigator* nav = ficha->KIRUNavigator1;
    nav->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(Foco(), nav);

    Tecla(Qt::Key_Tab);
    ConferirFoco(ficha, caso.depois);
    Tecla(Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(Foco(), nav);
    Tecla(Qt::SHIFT | Qt::Key_Backtab);
    ConferirFoco(ficha, caso.antes);
    Tecla(Qt::Key_Tab);
    if (caso.primeiro)
        ConferirFoco(ficha, caso.primeiro);
    else
        EXPECT_EQ(Foco(), nav);
}

INSTANTIATE_TEST_SUITE_P(Fichas, OrdemDoTab, ::testing::ValuesIn(kVizinhos),
                         [](const ::testing::TestParamInfo<Vizinhos>& info) { return std::string(info.param.nome); });

// A sheet whose records are told apart by a text field.
struct Registros {
    const char* nome;
    const char* no;
    const char* campo;
    const char* pergunta;  // the delete question
    const char* numeroNovo;  // the number a fourth, new record shows
};

const Registros kRegistros[] = {
    {"Dividas", "Dívidas e Ônus Reais", "meDiscriminacao", "Deseja excluir esta dívida?", "4"},
    {"Bens", "Bens e Direitos", "meDiscriminacao", "Deseja excluir este bem?", "4"},
    {"Dependentes", "Dependentes", "edNome", "Deseja excluir este dependente?", ""},
    {"DividasAR", "Dívidas Vinculadas à Atividade Rural - Brasil", "meDiscriminacao", "Deseja excluir esta dívida?",
     "4"},
};

void PrintTo(const Registros& caso, std::ostream* saida) { *saida << caso.nome; }

class TeclasDoNavegador : public Navegador, public ::testing::WithParamInterface<Registros> {
protected:
    static QString Texto(QWidget* campo)
    {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(campo))
            return memo->toPlainText();
        return static_cast<QLineEdit*>(campo)->text();
    }
};

// Three records typed; the keyboard goes back to them with the navigator's buttons, inserts
// and deletes, and the focus stays on the navigator.
TEST_P(TeclasDoNavegador, EsquerdaDireitaEEspacoPercorremOsRegistros)
{
    const Registros& caso = GetParam();
    TFichaRegistros* ficha = Abrir(caso.no);
    ASSERT_NE(ficha, nullptr) << caso.no;
    TKIRUNavigator* nav = ficha->KIRUNavigator1;
    auto* campo = ficha->findChild<QWidget*>(caso.campo);
    ASSERT_NE(campo, nullptr);
    for (int i = 1; i <= 3; ++i) {
        if (i > 1) {
            QTest::mouseClick(nav->Botao(TKIRUNavigator::nbInsert), Qt::LeftButton);
            QApplication::processEvents();
        }
        BancadaFicha::Digitar(campo, QString("REGISTRO ") + QChar('A' + i - 1));  // a name a dependant takes
    }
    ASSERT_EQ(ficha->lNumero->text(), "3");

    // Shift+Tab from the field reaches the navigator.
    campo->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 40 && Foco() != nav; ++i)
        Tecla(Qt::SHIFT | Qt::Key_Backtab);
    ASSERT_EQ(Foco(), nav);

    const auto exibido = [&](const char* numero, const QString& texto) {
        EXPECT_EQ(Foco(), nav);
        EXPECT_EQ(ficha->lNumero->text(), numero);
        EXPECT_EQ(Texto(campo), texto);
    };
    Teclas({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left});
    EXPECT_EQ(nav->BotaoFocado(), TKIRUNavigator::nbFirst);
    Teclas({Qt::Key_Right, Qt::Key_Space});
    exibido("2", "REGISTRO B");
    Teclas({Qt::Key_Left, Qt::Key_Space});
    exibido("1", "REGISTRO A");
    Teclas({Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
    exibido("2", "REGISTRO B");
    Teclas({Qt::Key_Right, Qt::Key_Space});
    exibido("3", "REGISTRO C");
    Teclas({Qt::Key_Right, Qt::Key_Space});
    exibido(caso.numeroNovo, "");

    // Delete on the first record: the question, then the next record in its place.
    Teclas({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Space});
    exibido("1", "REGISTRO A");
    caixas->Responder(mrYes);
    Teclas({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space});
    EXPECT_EQ(nav->BotaoFocado(), TKIRUNavigator::nbDelete);
    ASSERT_FALSE(caixas->Pedidos().empty());
    EXPECT_EQ(caixas->Ultimo().Texto, caso.pergunta);
    exibido("1", "REGISTRO B");
    Teclas({Qt::Key_Left, Qt::Key_Left, Qt::Key_Space});
    exibido("2", "REGISTRO C");
}

INSTANTIATE_TEST_SUITE_P(Fichas, TeclasDoNavegador, ::testing::ValuesIn(kRegistros),
                         [](const ::testing::TestParamInfo<Registros>& info) { return std::string(info.param.nome); });

} // namespace
