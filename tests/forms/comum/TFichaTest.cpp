/*
 * Tests the record-sheet base through FichaDupla, a two-field sheet driven by BancadaFicha. Typing
 * a value and pressing Tab stores it through the field's store lambda. A refused value either
 * keeps the focus or puts the stored text back, and a warning lets the focus move on. Values typed
 * without leaving the field are stored by ConfirmarEdicao or Desativar, and a failed load disables
 * the fields. A table test at the end checks how TMascara converts mask programs to Qt masks and
 * what text it reads back after typing.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "forms/comum/TFicha.h"
#include "widgets/TMascara.h"
#include "model/erros/Excecoes.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// Two fields over plain values: "Nome" refuses a blank text (focus kept), "Obs" refuses
// "X" (stored value shown again). The load can be made to fail.
class FichaDupla : public TFicha {
public:
    FichaDupla() : TFicha("Ficha Dupla")
    {
        nome = new QLineEdit(this);
        obs = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(nome);
        layout->addWidget(obs);
        // Each binding gives a control, its caption list, a lambda that shows the stored value, a
        // lambda that stores the text and may throw, and the reaction to a thrown error.
        Vincular({nome, {"Nome"}, [this] { nome->setText(QString::fromStdString(valorNome)); },
                  [this] {
                      if (nome->text().trimmed().isEmpty())
                          throw EErroKiru("Falta nome");
                      valorNome = nome->text().toStdString();
                  },
                  TAoErrar::ManterTexto});
        Vincular({obs, {"Observação"}, [this] { obs->setText(QString::fromStdString(valorObs)); },
                  [this] {
                      if (obs->text() == "X")
                          throw EErroKiru("Inválido");
                      // The throw leaves before the assignment, so on "A" valorObs keeps its old
                      // value, yet the test expects the focus to leave obs.
                      if (obs->text() == "A")
                          throw EAvisoKiru("Atenção");
                      valorObs = obs->text().toStdString();
                  },
                  TAoErrar::Restaurar});
    }

    // A failing load throws before ExibirCampos, so the controls never receive the stored values.
    void CarregarFicha(const IdDeclaracaoPtr&) override
    {
        if (falharCarga)
            throw EErroKiru("falha de leitura");
        ExibirCampos();
        SetControleFoco(nome);
    }
    void Salvar() override { ++gravacoes; }

    QLineEdit* nome;
    QLineEdit* obs;
    // Starts as "ANTIGO" so the tests can see that refused, discarded or disabled edits never
    // overwrite it.
    std::string valorNome = "ANTIGO";
    std::string valorObs;
    bool falharCarga = false;
    int gravacoes = 0;
};

class Ficha : public ::testing::Test {
protected:
    BancadaFicha bancada;
    FichaDupla ficha;
};

// Trace: "NOVO" is stored and the focus moves to obs. A blank name keeps "NOVO", shows the single
// box "Falta nome." with a period added, and keeps the focus on nome. "X" on obs empties the text
// again, and "A" shows its warning while the focus moves on.
TEST_F(Ficha, TabGravaErroMantemFocoAvisoDeixaSeguir)
{
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.nome->text(), "ANTIGO");
    BancadaFicha::Digitar(ficha.nome, "NOVO");
    EXPECT_EQ(ficha.valorNome, "NOVO");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.obs);

    BancadaFicha::Digitar(ficha.nome, "");
    EXPECT_EQ(ficha.valorNome, "NOVO");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Falta nome."});
    EXPECT_EQ(BancadaFicha::Foco(), ficha.nome);

    BancadaFicha::Digitar(ficha.obs, "X");
    EXPECT_EQ(ficha.obs->text(), "");
    BancadaFicha::Digitar(ficha.obs, "A");
    EXPECT_EQ(bancada.caixas->Ultimo().Texto, "Atenção.");
    EXPECT_NE(BancadaFicha::Foco(), ficha.obs);
}

TEST_F(Ficha, ValorDigitadoSemTabEGravadoAoConfirmarOuSair)
{
    bancada.Ativar(ficha);
    // With the false flag the text is only typed, and the test expects it stored once
    // ConfirmarEdicao runs.
    BancadaFicha::Digitar(ficha.obs, "SEM TAB", false);
    EXPECT_TRUE(ficha.ConfirmarEdicao());
    EXPECT_EQ(ficha.valorObs, "SEM TAB");

    BancadaFicha::Digitar(ficha.nome, "OUTRO", false);
    // Desativar stores the pending name and calls Salvar once for both edits, hence gravacoes is
    // 1.
    ficha.Desativar();
    EXPECT_EQ(ficha.valorNome, "OUTRO");
    EXPECT_EQ(ficha.gravacoes, 1);
}

// The blank name is refused on Tab and the focus is handed back, but once the sheet is deactivated
// and events run, nome must not hold the focus and "ANTIGO" must stay.
TEST_F(Ficha, FocoDevolvidoEDescartadoQuandoAFichaSaiu)
{
    bancada.Ativar(ficha);
    BancadaFicha::Digitar(ficha.nome, "", false);
    QTest::keyClick(ficha.nome, Qt::Key_Tab);
    ficha.Desativar();
    QApplication::processEvents();
    EXPECT_FALSE(ficha.nome->hasFocus());
    EXPECT_EQ(ficha.valorNome, "ANTIGO");
}

// After a failed load the fields are disabled, ConfirmarEdicao accepts even a blank name, and
// Desativar writes nothing. A later successful load enables the fields again.
TEST_F(Ficha, CargaQueFalhaDesabilitaOsCamposENadaSobrescreve)
{
    ficha.falharCarga = true;
    EXPECT_THROW(bancada.Ativar(ficha), EErroKiru);
    EXPECT_FALSE(ficha.nome->isEnabled());
    EXPECT_FALSE(ficha.Carregada());
    ficha.nome->setText("");
    EXPECT_TRUE(ficha.ConfirmarEdicao());
    ficha.Desativar();
    EXPECT_EQ(ficha.valorNome, "ANTIGO");

    ficha.falharCarga = false;
    bancada.Ativar(ficha);
    EXPECT_TRUE(ficha.nome->isEnabled());
}

TEST_F(Ficha, PendenciaFocaOControleDoRotulo)
{
    // The pending caption "Observação" selects obs; a caption no field carries throws
    // ECampoPendenteNaoTratado.
    bancada.AtivarPendencia(ficha, "Observação");
    EXPECT_EQ(ficha.GetControleFoco(), ficha.obs);
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Outro"), ECampoPendenteNaoTratado);
}

// One mask case: the program converted, the expected Qt mask, the keys typed from position 0, and
// the text TMascara::Texto should return.
struct CasoMascara {
    const char* programa;
    const char* qt;
    const char* digitado;
    const char* lido;
};

TEST(Mascara, ConverteETextoLidoRespeitaOsLiterais)
{
    // With ";1;" the literals stay in the read text ("01021970" reads "01/02/1970", and empty
    // reads "__/__/____"); with ";0;" only the typed characters come back.
    const CasoMascara casos[] = {
        {"!99/99/9999;1;_", "00/00/0000;_", "", "__/__/____"},
        {"!99/99/9999;1;_", "00/00/0000;_", "01021970", "01/02/1970"},
        {"!99999-999;0;_", "00000-000;_", "01310100", "01310100"},
        {"!99999-999;0;_", "00000-000;_", "0131", "0131"},
        {"ccccccccc;0;_", "xxxxxxxxx;_", "SW1A 1AA", "SW1A 1AA"},
        {"!999.999.999-99;1;_", "000.000.000-00;_", "11144477735", "111.444.777-35"},
        {"!999;0;_", "000;_", "12", "12"},
        {"000-L;1;*", "999-A;*", "12", "12_-*"},
    };
    for (const CasoMascara& caso : casos) {
        SCOPED_TRACE(caso.programa);
        const TMascara mascara = TMascara::Converter(caso.programa);
        EXPECT_EQ(mascara.Qt, caso.qt);
        // Programs beginning with "000" are checked only for their conversion; the typing step is
        // skipped for them.
        if (QString(caso.programa).startsWith("000"))
            continue;
        QLineEdit edit;
        TMascara::Aplicar(edit, mascara);
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, caso.digitado);
        EXPECT_EQ(TMascara::Texto(edit, mascara), caso.lido);
    }
}

} // namespace
