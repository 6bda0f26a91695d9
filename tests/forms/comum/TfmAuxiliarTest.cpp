/*
 * Drives the dialog that lists income lines under "RendIsenOutros" and carries their total and
 * names back to the caller, through a fixture that runs an action on the dialog and then reads the
 * stored lines again from the facade or from disk. Each add or edit goes through the line editor,
 * which Preencher prepares before the click that opens it. The tests check which inputs are
 * discarded, that lines are stored even when the dialog is cancelled, when a zero total is
 * confirmed, and how the carried description is cut.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "forms/comum/TFmEditarEspecificacaoRendimentos.h"
#include "forms/comum/TfmAuxiliarRendimentosTribExclusiva.h"
#include "model/erros/IApresentadorMensagens.h"
#include "model/fachada/IFachadaKIRU.h"
#include "widgets/TCurrencyEdit.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

using Dialogo = TfmAuxiliarRendimentosTribExclusiva;
using Editor = TFmEditarEspecificacaoRendimentos;

// How Preencher closes the editor: its Ok button, its Cancelar button, or Esc typed in the value
// box.
enum class Fecho { Ok, Cancelar, Esc };

// Fills the line editor that the next click opens and closes it.
void Preencher(const QString& nome, const QString& valor, Fecho fecho = Fecho::Ok)
{
    BancadaFicha::QuandoAbrir<Editor>([nome, valor, fecho](Editor& e) {
        e.eNome->selectAll();
        QTest::keyClicks(e.eNome, nome);
        e.ceValorPago->setFocus();
        // Selecting first makes the typed text replace what the editor opened with, so editing
        // line "A" into "X" yields "X", not "AX".
        e.ceValorPago->selectAll();
        QTest::keyClicks(e.ceValorPago, valor);
        if (fecho == Fecho::Esc)
            QTest::keyClick(e.ceValorPago, Qt::Key_Escape);
        else
            QTest::mouseClick(fecho == Fecho::Ok ? e.btOk : e.btCancelar, Qt::LeftButton);
        // An editor left open would leave the test waiting on it, so it is rejected after the
        // failure is recorded.
        if (e.isVisible()) {
            ADD_FAILURE() << "the editor stayed open";
            e.reject();
        }
    });
}

// Preencher must be registered before the click, because the click is what opens the editor.
void Adicionar(Dialogo& d, const QString& nome, const QString& valor)
{
    Preencher(nome, valor);
    QTest::mouseClick(d.btAdicionar, Qt::LeftButton);
}

class QuadroAuxiliar : public ::testing::Test {
protected:
    // Runs the dialog with `acao`; returns the value carried.
    double Transportar(std::function<void(Dialogo&)> acao, double valor = 0)
    {
        BancadaFicha::QuandoAbrir<Dialogo>(std::move(acao));
        return Dialogo::Transportar(*bancada.fachada, bancada.id, "RendIsenOutros", descricao, valor);
    }
    // Counts the lines the facade holds for this declaration under "RendIsenOutros", so after
    // ReabrirDoDisco it counts what reached the disk.
    int Linhas() { return bancada.fachada->RecuperarRendEspecificacoes(bancada.id, "RendIsenOutros")->Quantidade(); }

    BancadaFicha bancada;
    // A sentinel: a test that still reads "ANTES" shows that the dialog carried no description.
    std::string descricao = "ANTES";
};

TEST_F(QuadroAuxiliar, LinhasGravadasNaHoraETotalTransportadoComNomes)
{
    const double valor = Transportar([](Dialogo& d) {
        Adicionar(d, "BANCO A", "100,50");
        Adicionar(d, "BANCO B", "200");
        Adicionar(d, "   ", "50");       // no name: nothing added
        Adicionar(d, "SEM VALOR", "");  // no value: nothing added
        // Only the first two calls add a line: a blank name or an empty value is dropped, so the
        // total is 100,50 + 200 = 300,50.
        EXPECT_EQ(d.gridEspecificacao->rowCount(), 2);
        EXPECT_EQ(d.PanTotal->text(), "300,50");
        QTest::mouseClick(d.bOk, Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(valor, 300.5);
    EXPECT_EQ(descricao, "BANCO A, BANCO B");
    bancada.ReabrirDoDisco();
    EXPECT_EQ(Linhas(), 2);
}

// Cancelar drops the transport but not the changes: after the dialog closes, the disk holds the
// edited "X" with 5, and "B" is gone.
TEST_F(QuadroAuxiliar, EditarEExcluirAgemSobreALinhaDaChave)
{
    Transportar([](Dialogo& d) {
        Adicionar(d, "A", "10");
        Adicionar(d, "B", "20");
        d.gridEspecificacao->setCurrentCell(0, 1);
        Preencher("X", "5");
        QTest::mouseClick(d.btEditar, Qt::LeftButton);
        EXPECT_EQ(d.gridEspecificacao->item(0, 1)->text(), "X");
        // Row 0 now holds 5 and row 1 still holds 20, so the total is 25,00.
        EXPECT_EQ(d.PanTotal->text(), "25,00");
        d.gridEspecificacao->setCurrentCell(1, 1);
        QTest::mouseClick(d.btExcluir, Qt::LeftButton);
        EXPECT_EQ(d.gridEspecificacao->rowCount(), 1);
        QTest::mouseClick(d.btCancelar, Qt::LeftButton);
    });
    EXPECT_EQ(descricao, "ANTES");
    bancada.ReabrirDoDisco();
    ASSERT_EQ(Linhas(), 1);
    const RendEspecificacao* linha = bancada.fachada->RecuperarRendEspecificacoes(bancada.id, "RendIsenOutros")->Obter(0);
    EXPECT_EQ(linha->GetNome(), "X");
    EXPECT_DOUBLE_EQ(linha->GetValor(), 5);
}

// Esc in the value box cancels the editor as "&Cancelar" does: no line added, none changed.
TEST_F(QuadroAuxiliar, EscNaCaixaDeValorCancelaOEditor)
{
    Transportar([](Dialogo& d) {
        Adicionar(d, "A", "10");
        // Both ways of closing run in one dialog, each through an add and then an edit of row 0,
        // and after each the only line must still be "A" with 10.
        for (const Fecho fecho : {Fecho::Cancelar, Fecho::Esc}) {
            Preencher("B", "20", fecho);
            QTest::mouseClick(d.btAdicionar, Qt::LeftButton);
            d.gridEspecificacao->setCurrentCell(0, 1);
            Preencher("X", "5", fecho);
            QTest::mouseClick(d.btEditar, Qt::LeftButton);
            EXPECT_EQ(d.gridEspecificacao->rowCount(), 1);
            EXPECT_EQ(d.gridEspecificacao->item(0, 1)->text(), "A");
            EXPECT_EQ(d.PanTotal->text(), "10,00");
        }
        // Esc in the editor must not reach the outer dialog, which stays open.
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.bOk, Qt::LeftButton);
    });
    bancada.ReabrirDoDisco();
    ASSERT_EQ(Linhas(), 1);
    EXPECT_DOUBLE_EQ(bancada.fachada->RecuperarRendEspecificacoes(bancada.id, "RendIsenOutros")->Obter(0)->GetValor(), 10);
}

// An empty table enables Editar and Excluir after a discarded line; they do nothing then.
TEST_F(QuadroAuxiliar, SemLinhaComChaveEditarEExcluirNadaFazem)
{
    Transportar([](Dialogo& d) {
        EXPECT_FALSE(d.btEditar->isEnabled());
        Adicionar(d, "", "10");
        EXPECT_TRUE(d.btEditar->isEnabled());
        EXPECT_TRUE(d.btExcluir->isEnabled());
        QTest::mouseClick(d.btExcluir, Qt::LeftButton);
        QTest::mouseClick(d.btEditar, Qt::LeftButton);  // no editor opens
        EXPECT_EQ(d.gridEspecificacao->rowCount(), 0);
        QTest::mouseClick(d.bOk, Qt::LeftButton);
    });
    // The clicks on Excluir and Editar with no row raise no message box.
    EXPECT_TRUE(bancada.caixas->Textos().empty());
}

TEST_F(QuadroAuxiliar, TotalZeroSobreValorPedeConfirmacao)
{
    const auto apagarTudo = [](Dialogo& d) {
        Adicionar(d, "A", "10");
        QTest::mouseClick(d.btExcluir, Qt::LeftButton);
        QTest::mouseClick(d.bOk, Qt::LeftButton);
    };
    // The next question asked is answered No, so the prior 500 and "ANTES" survive a total of
    // zero.
    bancada.caixas->Responder(mrNo);
    EXPECT_DOUBLE_EQ(Transportar(apagarTudo, 500), 500);
    EXPECT_EQ(descricao, "ANTES");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Deseja que seja transportado valor ZERO?"});

    bancada.caixas->Responder(mrYes);
    // Answered Yes, zero is carried and the description is emptied.
    EXPECT_DOUBLE_EQ(Transportar(apagarTudo, 500), 0);
    EXPECT_EQ(descricao, "");

    bancada.caixas->Limpar();
    // Starting from zero, a zero total is carried without any question.
    EXPECT_DOUBLE_EQ(Transportar(apagarTudo, 0), 0);
    EXPECT_TRUE(bancada.caixas->Textos().empty());
}

TEST_F(QuadroAuxiliar, DescricaoCortadaEm60Caracteres)
{
    Transportar([](Dialogo& d) {
        Adicionar(d, QString(40, 'A'), "1");
        Adicionar(d, "ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ", "1");
        QTest::mouseClick(d.bOk, Qt::LeftButton);
    });
    // The joined text is cut at 60: 40 letters, plus ", ", plus 18 of the second name's letters
    // gives 40 + 2 + 18 = 60.
    EXPECT_EQ(descricao, std::string(40, 'A') + ", " + "ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ");
}

} // namespace
